// Plays a fight from its loading screen to its result pop-up: wave by wave, with talks and supplies between the waves
// of a campaign task, and again as a replay. It is shown with a FightViewData; see WarData.h.
#pragma once

#include "data/handover/FightViewData.h"
#include "features/war/WarSceneBase.h"

namespace vaq {

class FiveElementSp;
class VelocityBtn;

class WarScene : public WarSceneBase {
public:
    void showUI(const Ref<UI>& group) override;
    void onResize(double width, double height) override;
    void show(const ViewData& data) override;
    void onClose() override;

    /// From a wave's opening turns to its end.
    bool isExeRound() const { return isExeRound_; }

private:
    void stackLayers() override;
    void skinLoaderOK() override;
    void playHerosJumInMapAll() override;
    void showOKButton();
    void startWar();
    void call_startWar();
    void StartExeRound();
    void clickb(TouchEvent& event);
    void skipRund() { warD->RoundList.clear(); }
    void warEnd() override;
    std::string describe(Flaw flaw, int number) const override;
    void talk(int status, int wave, void (WarScene::*next)());

    void showNextWarPrepare();
    void nextWarStart();
    void call_nextWarStart(const std::string& reply);
    void offerRetry(const std::string& problem);
    void nextWarLoaderOK();
    void nextWarheroShow();
    void repeatNextWar();

    void call_warEnd();
    void winLoseViewCall(int type);
    /// `result` is null when the starter is not to be told.
    void leave(const char* result);

    FightViewData fightData_; // a copy, since the shared one is cleared by the next reader
    Ref<FiveElementSp> elements_;
    Ref<VelocityBtn> speedBar_;
    bool isExeRound_ = false;
    bool isAwaitingWave_ = false;
};

} // namespace vaq

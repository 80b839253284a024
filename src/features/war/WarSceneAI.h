// The prologue of the opening comic: a fixed record, played on the talk layer with a dialogue around every action.
// It is shown with a FightViewData, whose `AIWarCall` ends it.
#pragma once

#include "features/war/WarSceneBase.h"

namespace vaq {

class WarSceneAI : public WarSceneBase {
public:
    /// The record, as JSON.
    static std::string TestWarData();

    void show(const ViewData& data) override;
    void onClose() override;

private:
    void playHerosJumInMapAll() override;
    void beforeAction(const RoundM& action, const Callback& goOn) override;
    void afterAction(const RoundM& action, const Callback& goOn) override;
    void warEnd() override;
    std::string describe(Flaw flaw, int number) const override;

    Callback AIWarCall_;
};

} // namespace vaq

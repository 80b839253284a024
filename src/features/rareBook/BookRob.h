// The rob screen: the target's line-up faces the player's own, with the energy, a new-target button, the star
// count-down and the fight. The fight plays as a main screen and returns to the screen that started the rob.
#pragma once

#include "base/Value.h"
#include "data/handover/FightViewData.h"
#include "features/lineUp/ChangeHeroData.h"
#include "ui/SkinView.h"

namespace vaq {

class CountDown;
class GridHero;
class Progress;
class ToggleButtonEffect;

class BookRob : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    /// A target reply, a slot-picker record, or nothing.
    void show(const ViewData& data) override;
    void onResize(double, double) override;

    int propId = 0;
    int currentEP = 0;
    int currentMAX = 0;
    int hasStar = 0;
    double nextStar = 0;
    double target = 0;
    Screen backView = Screen::None;

private:
    void loadOwnLineUp();
    void fillTarget(const Value& reply);
    void writeEnergy();
    void newTarget();
    void changeLineUp();
    void onLineUpChanged(const std::string& text);
    void buyEnergy(bool isAdd);
    void fight();
    void onFight(const std::string& text);
    void goBack();

    std::vector<Ref<HeroItem>> ownCells_;
    std::vector<Ref<GridHero>> targetCells_;
    Ref<ChangeHeroData> change_ = make<ChangeHeroData>();
    Ref<FightViewData> fightView_ = make<FightViewData>();
    Ref<CountDown> starCount_;
    Ref<Progress> energyBar_;
    Ref<Node> energyButton_;
    Ref<ToggleButtonEffect> fightButton_;
};

/// The result of a rob fight: the book won, a win without it, or a loss.
class RobFightResult : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

    static bool isWon(const Value& result);

private:
    Ref<class GridStuff> cell_;
    Ref<class WarData> warData_;
};

} // namespace vaq

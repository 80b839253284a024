// The screen before a campaign fight: the player's line-up against the first wave of the current task.
// Shown with its ChangeHeroData it applies the picker's choice; shown with anything else it loads everything anew.
#pragma once

#include "data/manager/ManagerHero.h"
#include "ui/SkinView.h"

namespace vaq {

class BuySpiritWindow;
class FightHeroGrid;
class ToggleTextButton;
struct ChangeHeroData;

class AdventureTaskFight : public SkinView {
public:
    /// The heroes that the current story line-up requires.
    static inline std::vector<Ref<HeroData>> fightNeedHeros;
    static inline bool isFastFight = false;
    static inline Ref<BuySpiritWindow> buySpiritWindow;

    /// Asks the server for the current task's battle and plays it; needs no screen.
    static void startFight();
    /// The current task's fixed line-up as its table row tells it: a hero whom the player lacks is stood in for
    /// by a monster, and a closed slot adds nothing.
    static std::vector<Ref<HeroData>> getFightNeedHeros();

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;

    void refreshHeroList();
    void refreshEnemyList();

private:
    using Cells = std::array<Ref<FightHeroGrid>, ManagerHero::kSlotCount>;

    Cells makeCells(Sprite& column) const;
    void onLineUp();
    void showLineUp(const RecordTable<HeroData>& lineUp);
    void loadStoryLineUp();
    void onStoryConfig(const std::string& text);
    void fillLineUp();
    void onFilled(const std::string& text);
    void tapSlot(int slot);
    void onSlotChanged(const std::string& text);
    void fight();
    void fightFast();
    void checkAndStart();

    Ref<UI> view_;
    Ref<ToggleTextButton> fillButton_;
    Ref<Sprite> ownColumn_;
    Ref<Sprite> enemyColumn_;
    Cells ownCells_;
    static constexpr double kRowGap = 58; // as designed
    double rowGap_ = kRowGap;
    Ref<ChangeHeroData> change_;
};

} // namespace vaq

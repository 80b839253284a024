// The screen of one hero, with four tabs. Shown with a HeroData (the player's or another's), with the ChampionTemplate
// of a hero not owned, or with a GridHero cell that holds a hero; anything else shows the last one again.
#pragma once

#include "features/hero/HeroTab.h"

#include <array>

namespace vaq {

class PracticeControl;
class ToggleButton;

class Hero : public HeroTab {
public:
    /// Null before the screen was first asked for.
    static Ref<Hero> Instance() { return viewOf<Hero>(Screen::Hero); }

    /// Set it for the next showing to stay on the same tab.
    bool keepSub = false;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override;
    void onResize(double width, double height) override;
    HelpPoints getHelpPoints() override;
    bool isReadyForHint() const override { return isProperty(); }

    /// Shows the current tab again.
    void showSub();
    void showProperty() { showTab(kProperty); }
    void showSkill() { showTab(kSkill); }
    bool isProperty() const { return current_ == kProperty; }

private:
    enum Tab { kProperty, kSkill, kKi, kSkin, kTabCount };

    void chooseTab(Tab tab);
    void showTab(Tab tab);
    void showBars();
    void fitBackground();

    std::array<Ref<HeroTab>, kTabCount> tabs_;
    std::array<Ref<ToggleButton>, kTabCount> tabButtons_;
    std::optional<Tab> current_;
    Ref<PracticeControl> practice_;
    Ref<Node> backButton_;
    double backgroundHeight_ = 0; // as designed
};

} // namespace vaq

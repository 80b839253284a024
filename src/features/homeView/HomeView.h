// The landing screen: the player's panel, the ring of main features and the bottom row.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class HomeAnimation;
class HomeViewGridHero;
class Progress;
class ToggleButton;

class HomeView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double, double) override;
    void onClose() override;
    HelpPoints getHelpPoints() override;

    /// Fills the panel and the badges from the player's record.
    void realShow();

private:
    struct Meter {
        Ref<Progress> bar;
        Ref<TextField> text;

        void show(int amount, int most) const;
    };

    void buildPanel();
    void buildRing();
    Ref<ToggleButton> addRingButton(const char* normal, const char* pressed, Callback action);
    void buildBottomRow();
    void buildAnimation();
    void addUserCenter();
    void showBadges();
    void showMoney();
    void registerGuideTargets();

    Ref<UI> panel_;
    Ref<HomeViewGridHero> avatar_;
    Meter exp_;
    Meter stamina_;
    Meter energy_;
    Ref<ToggleButton> jobs_;
    Ref<ToggleButton> diceBoard_;
    Ref<ToggleButton> rareBooks_;
    Ref<HomeAnimation> animation_;
    Ref<Node> userCenter_;
};

} // namespace vaq

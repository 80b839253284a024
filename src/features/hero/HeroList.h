// Every hero of the game as a grid: the main character, the player's heroes, and dimmed those not owned yet.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class HeroGrid;
class MultiHeroUpgrade;

class HeroList : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onResize(double width, double height) override;
    HelpPoints getHelpPoints() override;

private:
    void build();
    void addMainCharacter();
    void addOwnedHeroes();
    void addOtherChains();
    void updateArrows();

    Ref<HeroGrid> grid_;
    Ref<MultiHeroUpgrade> levelUps_;
};

} // namespace vaq

// The pop-up in which a hero's stair is raised for cards and materials. Shown with a HeroData.
#pragma once

#include "data/player/HeroData.h"
#include "ui/SkinView.h"

namespace vaq {

class Scroller;
class ToggleTextButton;

class HeroStair : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void redraw();
    void showCost();
    void clearCost();
    void updateArrows();
    void rise();
    void onRisen(const Ref<HeroData>& hero, const Value& row);
    void goBack();

    /// Null at the top stair.
    Ref<StairTemplate> stairToLeave(const HeroData& hero) const;

    Ref<HeroData> hero_;
    Ref<Scroller> materials_;
    Ref<ToggleTextButton> riseButton_;
};

} // namespace vaq

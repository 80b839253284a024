// The slot picker, shown with a ChangeHeroData: the line-up's members first, then the player's other heroes.
#pragma once

#include "features/lineUp/ChangeHeroData.h"
#include "ui/SkinView.h"

namespace vaq {

class Scroller;
class SelectItem;
class ToggleTextButton;

class HeroSelectView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;

private:
    void build();
    std::vector<Ref<SelectItem>> memberCells() const;
    void select(const Ref<SelectItem>& cell);
    void showStats(const HeroData& hero);
    void showPlayerStats();
    void writeStats(const BaseProperty& stats);
    void confirm();
    void leave(bool isConfirmed);

    Ref<ChangeHeroData> record_;
    Ref<UI> lowerPart_;
    Ref<Scroller> list_;
    Ref<ToggleTextButton> confirmButton_;
    Ref<SelectItem> selected_;
};

} // namespace vaq

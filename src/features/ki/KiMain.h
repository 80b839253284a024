// The ki bag: the spare ki in two tabs, one for each channel's colours.
#pragma once

#include "features/ki/KiItem.h"
#include "ui/SkinView.h"
#include "ui/widgets/ToggleButton.h"

#include <array>

namespace vaq {

class KiMain : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override { refresh(); }
    void onResize(double width, double height) override;

    void refresh();

private:
    void fillTab(int tab);
    void choose(const Ref<KiData>& ki);
    void strengthen();

    std::array<Ref<ToggleButton>, 2> tabs_;
    Ref<KiList> list_;
    Ref<UI> details_;
    Ref<KiItem> chosenCell_;
    Ref<ToggleButton> btnStrong_;
    int currentIndex_ = 0;
    Ref<KiData> currentKi_;
};

} // namespace vaq

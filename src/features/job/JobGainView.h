// The items of a reward, three to a row and at least six cells. No screen opens it.
#pragma once

#include "ui/SkinView.h"
#include "ui/cells/GridStuff.h"

namespace vaq {

class Scroller;

class JobGainView : public SkinView {
public:
    static constexpr int kColumns = 3;
    static constexpr int kLeastCells = 6;

    void showUI(const Ref<UI>& group) override;
    /// An Income; anything else is refused with a message box.
    void show(const ViewData& data) override;

private:
    Ref<Scroller> grid_;
    std::vector<Ref<GridStuff>> cells_;
    std::vector<Ref<GridStuff>> pool_;
};

} // namespace vaq

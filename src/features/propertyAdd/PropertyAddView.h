// The team bonus: what the player's heroes add to each element. A tap on an element lists its heroes.
// The arena shows it with an object whose `fType` is the element to open, which also brings a button back to there.
#pragma once

#include "features/propertyAdd/TeamRows.h"

namespace vaq {

class Scroller;

class PropertyAddView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;

private:
    static constexpr int kNone = -1;

    void onTeamInfo(const std::string& text);
    /// An element without heroes, or kNone, closes the list.
    void open(int element);

    Ref<Scroller> scroller_;
    Ref<Node> backButton_;
    std::map<int, Ref<FiveItem>> elementRows_;
    std::vector<Ref<TeamAddItem>> heroRows_;
    std::map<int, Value> heroesByElement_;
    int currKey_ = kNone;
    Value cData_;
};

} // namespace vaq

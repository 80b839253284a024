// Asks how many of a stack to sell, and sells them. It lies over the bag, hidden until it is shown with the stack.
#pragma once

#include "ui/ViewBase.h"

namespace vaq {

class PropList;
class UI;
struct PropData;

class SellPropBox : public ViewBase {
public:
    SellPropBox(const Ref<UI>& view, const Ref<PropList>& propList);

    void show(const ViewData& data) override;
    /// Halfway down the room that a tall view adds; the bag fits it with itself.
    void onResize(double, double) override;

private:
    void setCount(int count);
    void sell();
    void onSold(int propId, const std::string& reply);

    Ref<UI> view_;
    Ref<PropList> propList_;
    Ref<PropData> stack_;
    int count_ = 1;
};

} // namespace vaq

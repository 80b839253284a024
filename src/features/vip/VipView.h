// The VIP screen: the bar, and one row for each level with its prize to collect.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class Scroller;
class ToggleTextButton;
class VipComponent;
class VipItem;

class VipView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;

private:
    void buildRows();
    void showList(const Value& flags);
    void collect(int vipLev);
    void onCollected(const std::string& reply);

    Ref<VipComponent> bar_;
    Ref<Scroller> list_;
    std::vector<Ref<VipItem>> rows_;
    Ref<Node> btnBack_;
    Ref<ToggleTextButton> btnCollectAll_;
};

} // namespace vaq

// The VIP screen: the bar, and one row for each level with its prize to collect.
#pragma once

#include "ui/SkinView.h"
#include "ui/widgets/PacedRows.h"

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
    PacedRows building_;
    std::vector<Ref<VipItem>> rows_;
    // By row, from the last list of prizes: a row built after it takes its own from here.
    std::vector<bool> collectable_;
    Ref<Node> btnBack_;
    Ref<ToggleTextButton> btnCollectAll_;
};

} // namespace vaq

// The shop: hero recruitment and three pages of goods. Shown with a tab's name, or with nothing for the last tab.
#pragma once

#include "features/goods/ManagerShop.h"
#include "ui/SkinView.h"

namespace vaq {

class HeroRecruitPanel;
class Scroller;
class TabGroup;
namespace shop {
class PropItem;
}

class ShopView : public SkinView {
public:
    static constexpr const char* kEmployTab = "tab_employ";
    static constexpr const char* kKiTab = "tab_ki";
    static constexpr const char* kPropTab = "tab_prop";
    static constexpr const char* kGiftTab = "tab_gift";

    static inline Ref<ShopView> instance;
    /// The highlighted row, which may have gone back to the pool since.
    static inline Ref<shop::PropItem> currentPropItem;

    ShopView() { instance = this; }

    void showUI(const Ref<UI>& group) override;
    /// Fetches the goods anew.
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;

    void refreshCash();
    void selectTab(const std::string& tabName);

private:
    void onGoodsArrived();
    void showPage(const std::string& tabName);
    void showRecruitment();
    void showGoods(const GoodsList& list);
    /// Its design height with the view's extra, less the room that the recruitment's bottom bar takes.
    void fitBackground();

    std::string currentTab_ = kEmployTab;
    Ref<TabGroup> tabs_;
    Ref<Node> background_;
    double designHeight_ = 0;
    double bottomRoom_ = 0;
    Ref<UI> rowModel_;
    Ref<Sprite> recruitPage_;
    Ref<HeroRecruitPanel> recruitPanel_;
    Ref<Scroller> goodsPage_;
    /// The goods are asked for and not yet come: a show meanwhile hears that reply.
    bool goodsAsked_ = false;
};

} // namespace vaq

// One row of goods in the shop, with its buy button. Rows are pooled.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {
class SaleGrid;
struct GoodsTemplate;
} // namespace vaq

namespace vaq::shop {

class PropItem : public Sprite {
public:
    /// Copies the row template on first use.
    void initItem(const Ref<UI>& view, const std::string& tab);
    void setTemplate(const Ref<GoodsTemplate>& goods);
    void setSelected(bool selected) { frame_->setVisible(selected); }

private:
    void highlight();
    void onBuyTapped();

    Ref<UI> view_;
    Ref<Node> frame_;
    Ref<SaleGrid> icon_;
    std::string tab_;
    Ref<GoodsTemplate> goods_;
};

} // namespace vaq::shop

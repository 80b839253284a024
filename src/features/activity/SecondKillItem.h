// One offer of the flash sale: its name, stock and price, a picture with a mark for a bought, sold-out or closed
// offer, and the buy mark, which checks the player's money, asks before a gold price and buys.
#pragma once

#include "data/reply/ActivityData.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/layout/UI.h"

namespace vaq {

class SecondKillGrid : public GridStuffQuality {
public:
    static constexpr const char* TYPE_NORMAL = "normal";
    static constexpr const char* TYPE_OBTAIN = "obtain";
    static constexpr const char* TYPE_EXPIRE = "expire";
    static constexpr const char* TYPE_SOLD_OUT = "soldout";

    SecondKillGrid();

    void setData(const Ref<SecondKillData>& offer);
    void updateState(std::string_view type = TYPE_NORMAL);
    const Ref<SecondKillData>& skData() const { return skData_; }

private:
    Ref<SecondKillData> skData_;
    Ref<Image> obtain_;
    Ref<Image> expire_;
    Ref<Image> soldOut_;
};

class SecondKillItem : public Object {
public:
    explicit SecondKillItem(const Ref<UI>& view);

    /// None clears the offer and leaves the drawing as it was.
    void setData(const Ref<SecondKillData>& offer);
    void setVisible(bool visible) { view_->setVisible(visible); }
    void setEnable(bool enable);
    void setIsCash(bool isCash);
    const Ref<SecondKillData>& offer() const { return skData_; }

private:
    void draw();
    void onBuyTapped();
    void buy();
    void onBought(const std::string& reply);

    Ref<UI> view_;
    Ref<SecondKillGrid> grid_;
    Ref<SecondKillData> skData_;
    std::string eventId_;
};

} // namespace vaq

// Buys ordinary and red dice at the board's prices; on success it closes and runs the callback it was opened with.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

/// A count with plus and minus; it never goes below 0.
class BuyItemControl : public Object {
public:
    BuyItemControl(const Ref<UI>& view, Callback changeCallback);

    int num() const;
    void setNum(int value);

private:
    Ref<UI> view_;
    Callback changed_;
};

class MeetBuy : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    /// A Callback becomes the success callback.
    void show(const ViewData& data) override;

    void close() { removePopUp(); }

private:
    void refreshPrice();
    void showGold();
    void buy();

    Ref<BuyItemControl> dice_;
    Ref<BuyItemControl> redDice_;
    Callback onBought_;
};

} // namespace vaq

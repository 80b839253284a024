// Eight quick-buy offers of dice; each closes the box at once and sends its offer.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class AddDiceBox : public SkinView {
public:
    static constexpr int kFirstOffer = 9;

    void showUI(const Ref<UI>& group) override;
    /// A Callback runs after a purchase.
    void show(const ViewData& data) override;

private:
    void buy(int offer);

    Callback callback_;
};

} // namespace vaq

// One offer of gold for money in the recharge pop-up.
#pragma once

#include "base/Value.h"
#include "ui/layout/UI.h"

namespace vaq {

class RechargeItem : public Sprite {
public:
    RechargeItem(const Ref<UI>& view, const Value& offer);

    /// Its pay button was tapped.
    Signal<> select;

    const double money;
    const int chip; ///< gold
    const int gift; ///< extra gold
    const std::string productID;
};

} // namespace vaq

// The one box that asks before something is spent: a message, a currency's icon and the price.
#pragma once

#include "ui/layout/Fitting.h"
#include "ui/layout/UI.h"

namespace vaq {

class AlertCost : public Sprite, public Fitted {
public:
    static constexpr int TYPE_HERO = 1;
    static constexpr int TYPE_CHIP = 2; ///< gold
    static constexpr int TYPE_COIN = 3;

    AlertCost();

    /// Without a container the box is only filled.
    static Ref<AlertCost> show(const Ref<Sprite>& container, const std::string& detail, int type, int cost,
        Callback confirmCallback, Callback cancelCallback = {});
    void close() { removeFromParent(); }
    void onResize(double, double height) override;

private:
    void answer(const Callback& function);

    Ref<UI> view_;
    Point size_; // as built
    Callback confirm_;
    Callback cancel_;
    int showings_ = 0;
};

} // namespace vaq

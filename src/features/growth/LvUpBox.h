// The box of a FeedView that offers an ordinary level-up and a likelier one for gold. A subclass sends the attempt.
#pragma once

#include "ui/SkinView.h"
#include "ui/widgets/ToggleTextButton.h"

namespace vaq {

class LvUpBox : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;

    /// At most two decimals, and never above 100: 0.125 gives "12.5%".
    static std::string percentText(double rate);

protected:
    /// Shows the box. The rates are fractions of 1, the cost is in gold.
    void offer(double rate, double paidBonus, int cost);
    /// Not called for a paid attempt that the player cannot afford.
    virtual void attempt(bool isPaid) = 0;

    Ref<ToggleTextButton> defLvUpBtn_;
    int cost_ = 0;

private:
    void attemptPaid();
};

} // namespace vaq

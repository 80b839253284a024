/*
 * Offers two ways to make an attempt, with their success rates and the price, and reports the one
 * chosen to the callback as a bool. The third button closes the pop-up without calling it.
 */
#include "ui/boxes/RateCost.h"

#include "base/Text.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
// Rounds to the nearest whole percent: 0.456 gives floor(45.6 + 0.5) = 46, shown as 46%.
std::string percent(double rate)
{
    return formatNumber(std::floor(rate * 100 + 0.5)) + "%";
}
} // namespace

void RateCost::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    makeTextButton(skin, "child_9", "child_5")->released.connect(this, [this] { choose(false); });
    btnSup_ = makeTextButton(skin, "child_10", "child_6");
    btnSup_->released.connect(this, [this] { choose(true); });
    makeTextButton(skin, "child_12", "child_11")->released.connect(this, &RateCost::close);
}

void RateCost::realShow(const RateChoice& choice)
{
    confirmHandler_ = choice.callback;
    skin->text("txtRate1")->setText(percent(choice.ordinaryRate));
    // A rate above 1 is shown as 100%.
    skin->text("txtRate2")->setText(percent(std::min(choice.superiorRate, 1.0)));
    skin->text("txt_price")->setText(std::to_string(choice.cost));
    // Once the ordinary attempt is certain, the superior one cannot be chosen.
    btnSup_->setEnabled(choice.ordinaryRate < 1);
}

void RateCost::choose(bool isSuperior)
{
    call(confirmHandler_, isSuperior);
    close();
}

} // namespace vaq

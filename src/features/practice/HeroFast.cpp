/*
 * Builds one row for each entry of the offer table; a row's button passes the entry's type to the
 * opener's callback and closes the pop-up. showUI has to run before show, because it gives the
 * count-down its text and handler. From then on onTick reprices the first row and enables the
 * buttons by the time left.
 */
#include "features/practice/HeroFast.h"

#include "core/Lang.h"
#include "data/PracticePrices.h"
#include "features/heroService/HeroService.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
// An offer's index in kOffers is also its Row value and the number in its skin group's name, so
// all three have to keep the same order.
struct Offer {
    int type;
    const char* labelKey;
    const char* time;
    int price;
};

// The first row's time and price follow the count-down.
constexpr Offer kOffers[] = {
    {HeroService::kFinishNow, "functions.hero.Herot_4", "", 0},
    {HeroService::kOneHourOff, "functions.hero.Herot_3", "- 01:00:00", PracticePrices::kOneHour},
    {HeroService::kTwoHoursOff, "functions.hero.Herot_2", "- 02:00:00", PracticePrices::kTwoHours},
    {HeroService::kFinishFree, "functions.hero.Herot_1", "< 00:30:00", 0},
};

constexpr Color kFreeColor = 0xFF0000;
} // namespace

void HeroFast::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    for (int i = 0; i < kRowCount; ++i) {
        row(i)->text("child_0")->setText(kOffers[i].time);
        row(i)->text("child_11")->setText(std::to_string(kOffers[i].price));
        buttons_[i] = makeTextButton(row(i), "child_13", "child_12");
        buttons_[i]->setText(getLang(kOffers[i].labelKey));
        // Captures the index by value, as the loop variable is gone by the time of a tap.
        // callback_ is read only then, so show can set it later.
        buttons_[i]->released.connect(this, [this, i] {
            call(callback_, kOffers[i].type);
            removePopUp();
        });
    }
    // Replaces the "0" that the loop wrote as the price of this row.
    row(kFree)->text("child_11")->setText(getLang("functions.hero.Herot_0"));
    row(kFree)->text("child_11")->setColor(kFreeColor);
    makeTextButton(skin, "txtCancel", "btnCancel")->released.connect(this, &ViewBase::removePopUp);

    countDown_.setText(row(kFinishAll)->text("child_0"));
    countDown_.setHandler(then(&HeroFast::onTick));
    HardGuideManager::registerTarget(16006, buttons_[kFree]->getGuidePatch());
}

void HeroFast::show(const ViewData& data)
{
    const auto& choice = data.get<SpeedUpChoice>();
    callback_ = choice.callback;
    // The choice brings milliseconds and the count takes seconds: 5400000 becomes 5400.
    countDown_.startCount(choice.remainingMs / 1000);
}

Ref<UI> HeroFast::row(int index) const
{
    return skin->group("child_" + std::to_string(index));
}

void HeroFast::onTick()
{
    const int64_t seconds = countDown_.getRemainTime();
    row(kFinishAll)->text("child_11")->setText(std::to_string(PracticePrices::finish(seconds)));
    // This test and the one for the free row are exact opposites, so just one of the two buttons
    // is enabled at any time.
    buttons_[kFinishAll]->setEnabled(seconds > PracticePrices::kFreeSeconds);
    buttons_[kOneHour]->setEnabled(seconds > PracticePrices::kHourSeconds);
    // The comparison is strict: with exactly two hours left this button is off, while the one-hour
    // button is still on.
    buttons_[kTwoHours]->setEnabled(seconds > 2 * PracticePrices::kHourSeconds);
    buttons_[kFree]->setEnabled(seconds <= PracticePrices::kFreeSeconds);
}

} // namespace vaq

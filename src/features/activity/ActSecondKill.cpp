/*
 * Turns the server's reply into sorted offers, hands them to fixed cells and runs the countdown
 * that flips the page to its expired state. show() and refreshStatus() share one request, and
 * onInfo rebuilds the offers from scratch. Expiry is held in one flag that setIsActExpire changes
 * together with the two views that show it.
 */
#include "features/activity/ActSecondKill.h"

#include "base/Durations.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "features/activity/ActivityView.h"
#include "ui/layout/Parts.h"

#include <algorithm>

namespace vaq {
namespace {
const ActivityPage<ActSecondKill> kPage(ActivityView::ACTIVITY_SECOND_KILL, "child_6");
} // namespace

ActSecondKill::ActSecondKill(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page, "child_2", "child_0")
{
    instance = this;
    // The layout's groups count from 1: cell 0 takes "item_1".
    for (int k = 0; k < kOfferCount; ++k)
        cells_[k] = make<SecondKillItem>(view->group("item_" + std::to_string(k + 1)));
    countDown_.setText(view->group("timeStrip")->text("txt_time"));
    setIsActExpire(false);
}

void ActSecondKill::show()
{
    refreshStatus();
    showBg();
}

void ActSecondKill::refreshStatus()
{
    Service::Instance().secondKill_getInfo(then(&ActSecondKill::onInfo));
}

void ActSecondKill::onInfo(const std::string& reply)
{
    const Value answer = Parser::parse(reply);
    // A time that is missing or not a number becomes 0, which shows the sale as expired.
    time_ = answer["time"].isNumber() ? answer["time"].toNumber() : 0;
    offers_.clear();
    for (const Value& entry : answer["props"].items()) {
        const auto offer = make<SecondKillData>();
        offer->importData(entry);
        offer->remainTime = time_;
        offers_.push_back(offer);
    }
    std::ranges::stable_sort(offers_, {}, [](const Ref<SecondKillData>& offer) { return offer->id; });
    // With two offers the third cell gets null, so no offer of an earlier reply stays in it;
    // offers beyond the third are not shown.
    for (int k = 0; k < kOfferCount; ++k)
        cells_[k]->setData(k < static_cast<int>(offers_.size()) ? offers_[k] : nullptr);
    if (time_ > 0) {
        setIsActExpire(false);
        countDown_.startCount(toInt64(time_ / kSecondMs), [this] { setIsActExpire(true); });
    } else {
        setIsActExpire(true);
    }
}

void ActSecondKill::setIsActExpire(bool expired)
{
    isActExpire_ = expired;
    view->child("txt_expire")->setVisible(expired);
    view->child("timeStrip")->setVisible(!expired);
}

void ActSecondKill::onResize(double width, double height)
{
    ActivityBody::onResize(width, height);
    const double d = height - Config::GameHeight;
    lengthen(bgImage, d);
    moveDown(view, {"timeStrip", "txt_expire"}, d);
}

} // namespace vaq

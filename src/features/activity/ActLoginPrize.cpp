/*
 * Builds the rows a single time in the constructor and refills them from the server's reply. A
 * showing sends the request and lays the background at once; onList later writes the login count,
 * hands prizes and claim state to the rows, and scrolls the list. The rows are indexed from 0
 * while days count from 1, so rewards[0] belongs to day 1.
 */
#include "features/activity/ActLoginPrize.h"

#include "core/Config.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "features/activity/ActivityView.h"
#include "features/activity/LoginPrizeItem.h"
#include "ui/layout/Parts.h"

namespace vaq {
namespace {
const ActivityPage<ActLoginPrize> kPage(ActivityView::ACTIVITY_LOGIN_PRIZE, "child_1");

constexpr Rect kList{140, 300, 600, 618};
constexpr int kPrizeList = 2001;
// Days from which the list starts further down, so that today's row is in view.
constexpr int kFourthDay = 4;
constexpr double kFourthDayScroll = 3 * ActLoginPrize::kRowPitch;
// From the fifth day on: 4 * 216 = 864, which brings the fifth row to the top of the list.
constexpr double kLaterDayScroll = 4 * ActLoginPrize::kRowPitch;
} // namespace

ActLoginPrize::ActLoginPrize(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page, "child_2", "child_0")
    , bottom_(view->group("bottom"))
{
    const auto pattern = takeTemplate(view, "item");
    list_ = addScroller(view, kList);
    for (int day = 1; day <= kDays; ++day) {
        rows_.push_back(list_->add<LoginPrizeItem>(pattern, day));
        rows_.back()->setY((day - 1) * kRowPitch);
    }
}

void ActLoginPrize::show()
{
    Service::Instance().login_getRewardList(then(&ActLoginPrize::onList));
    showBg();
}

void ActLoginPrize::onResize(double width, double height)
{
    ActivityBody::onResize(width, height);
    const double extra = height - Config::GameHeight;
    moveDown(bottom_, extra);
    lengthen(bgImage, extra);
    lengthen(list_, extra);
}

void ActLoginPrize::onList(const std::string& text)
{
    const MsgTable records = Parser::parseMsg(text);
    // Without the prize record the page keeps what it showed before.
    if (!records.containsKey(kPrizeList))
        return;
    const Value& record = records.at(kPrizeList);
    const int count = record["dailyLoginCount"].toInt();
    bottom_->text("txt_count")->setText(std::to_string(count));
    const Value& rewards = record["rewards"];
    for (int i = 0; i < kDays; ++i) {
        // A day that the reply leaves out shows no prizes, rather than those of an earlier reply.
        rows_[i]->setRewards(
            i < rewards.size() ? IncomeManager::getIncomeArray(rewards[i].toText()) : std::vector<ItemInfo>());
        if (i < rewards.size())
            rows_[i]->setReceive(record["received"][i].toInt(), count);
    }
    // A count of 1 to 3 leaves the scroll position alone, since those rows stand at the top of the
    // list. Day 4 scrolls by 3 * 216 = 648, which puts the fourth row first.
    if (count == kFourthDay)
        list_->setScrollY(kFourthDayScroll);
    else if (count > kFourthDay)
        list_->setScrollY(kLaterDayScroll);
}

} // namespace vaq

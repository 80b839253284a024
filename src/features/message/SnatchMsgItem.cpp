/*
 * Fills a row from one robbery record: an icon for the outcome, a sentence telling what happened
 * and the time since. The icon and the sentence both follow from two flags, whether the player was
 * the robber and whether the robber won.
 */
#include "features/message/SnatchMsgItem.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "data/IncomeManager.h"
#include "platform/Clock.h"
#include "ui/layout/Parts.h"

namespace vaq {
namespace {
constexpr double kMinute = 60'000;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

// Picks one of four sentences. A robbery that failed against the player names no book, so it
// returns before propId is looked up.
std::string storyOf(const Value& record, bool isRobber, bool robberWon)
{
    const std::string rival = record["name"].toText() + "(LV" + record["level"].toText();
    if (!isRobber && !robberWon)
        return rival + getLang("functions.message.SnatchMsgItem_3");
    const std::string book = IncomeManager::getInfoById(record["propId"].toInt()).name + "】";
    if (!isRobber)
        return rival + getLang("functions.message.SnatchMsgItem_4") + book;
    if (robberWon)
        return getLang("functions.message.SnatchMsgItem_7") + rival + getLang("functions.message.SnatchMsgItem_8")
            + book;
    return getLang("functions.message.SnatchMsgItem_5") + rival + getLang("functions.message.SnatchMsgItem_6") + book;
}
} // namespace

SnatchMsgItem::SnatchMsgItem(const Ref<UI>& pattern)
    : view_(addCopy(this, pattern))
{
}

void SnatchMsgItem::setData(const Value& record)
{
    const bool isRobber = record["isMaster"].toBool();
    const bool robberWon = record["isWin"].toInt() == 1;
    // Equal flags mean the player came off better, as a robber who won or as the target of one who
    // lost; child_3 shows in the two other cases.
    view_->child("child_4")->setVisible(isRobber == robberWon);
    view_->child("child_3")->setVisible(isRobber != robberWon);
    view_->text("child_0")->setText(storyOf(record, isRobber, robberWon));
    view_->text("child_1")->setText(ageText(static_cast<double>(Clock::epoch()) - record["time"].numberOr()));
}

std::string SnatchMsgItem::ageText(double elapsedMs)
{
    const auto inUnits = [elapsedMs](double unit, const char* key) {
        // Rounds to the nearest unit, halves upwards: 90 minutes are 1.5 hours and read as 2.
        return std::to_string(toInt64(std::floor(elapsedMs / unit + 0.5))) + getLang(key);
    };
    // The limits are exclusive, so exactly one day still reads as 24 hours.
    if (elapsedMs > kDay)
        return inUnits(kDay, "functions.message.SnatchMsgItem_2");
    if (elapsedMs > kHour)
        return inUnits(kHour, "functions.message.SnatchMsgItem_1");
    return inUnits(kMinute, "functions.message.SnatchMsgItem_0");
}

} // namespace vaq

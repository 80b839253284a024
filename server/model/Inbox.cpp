/*
 * Puts mail and rob records into the player's state, newest first. Mails are numbered from a
 * counter kept beside their list, while rob records carry no id and are cut to a fixed number.
 */
#include "server/model/Inbox.h"

#include <chrono>

namespace vaq::server {
namespace {
constexpr size_t kRobberiesKept = 30;

// Counts days from the epoch: day 0 gives "01/01/1970".
std::string dateOf(int64_t day)
{
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    return fmt::format("{:02}/{:02}/{}", unsigned{date.day()}, unsigned{date.month()}, int{date.year()});
}
} // namespace

void sendMail(Call& call, const std::string& title, const std::string& text, const std::string& income)
{
    Value& box = call.state("mail");
    // The counter is stored apart from the list, so a number does not come back when a mail is
    // removed.
    const int64_t id = box["lastId"].toInt64() + 1;
    box.set("lastId", id);
    Value::Items& mails = box.edit("list").editItems();
    mails.insert(mails.begin(),
        Value::object({{"mailId", id}, {"title", title}, {"sendtime", dateOf(call.day())}, {"text", text},
            {"status", 0}, {"income", income}}));
}

void addRobRecord(Call& call, const Robbery& robbery)
{
    Value::Items& records = call.state("robRecords").editItems();
    records.insert(records.begin(),
        Value::object({{"name", robbery.rivalName}, {"level", robbery.rivalLevel}, {"propId", robbery.propId},
            {"isWin", robbery.robberWon ? 1 : 0}, {"isMaster", robbery.isRobber}, {"time", call.now}}));
    // Drops the oldest, which stand at the end. Without the `min`, a shorter list would be padded
    // with empty records.
    records.resize(std::min(records.size(), kRobberiesKept));
}

} // namespace vaq::server

// The mail box and the rob records.
#include "base/Text.h"
#include "server/model/Inbox.h"
#include "server/model/NewPlayer.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"

namespace vaq::server {
namespace {

// Serves the player's mails from the list in the "mail" state and keeps their progress in the bits
// of each `status`. Handlers that change one mail get it from requestedMail and edit it in place,
// while deletion works on the whole list. The badge hook reads the same bits when the player's
// info is built, and the new-player hook sends the first mails.
constexpr int kAttachmentTaken = 1803;
constexpr int kDeleted = 1805;
constexpr int kMarkedRead = 1806;

// The bits of a mail's `status`.
constexpr int kTaken = 1;
// The bits add up: 0 is untouched, 2 is read with any attachment still waiting, 3 is read and
// taken.
constexpr int kRead = 2;

constexpr int kWelcomeGift = 4000; // of the table `reward`

// Reading does not use up an attachment: status 2 still has one, status 3 does not. An empty
// `income` means none, whatever the bits.
bool hasAttachment(const Value& mail)
{
    return !mail["income"].toText().empty() && (mail["status"].toInt() & kTaken) == 0;
}

// The reference points into the stored list, so what a caller sets on it changes the player's mail
// itself. An id that is not in the list is refused here, which spares the callers a check.
Value& requestedMail(Call& call)
{
    for (Value& mail : call.state("mail").edit("list").editItems()) {
        if (mail["mailId"].toInt64() == call.id("mailId"))
            return mail;
    }
    throw Refusal(kNotAllowed);
}

Value getList(Call& call)
{
    return Value::object({{"list", call.state("mail")["list"].items()}});
}

Value markRead(Call& call)
{
    Value& mail = requestedMail(call);
    mail.set("status", mail["status"].toInt() | kRead);
    return record(kMarkedRead);
}

Value takeAttachment(Call& call)
{
    Value& mail = requestedMail(call);
    if (!hasAttachment(mail))
        throw Refusal(kNotAllowed);
    // With the taken bit set, a repeated request fails the check above. The read bit goes with it,
    // or the badge would go on counting a mail whose gift is gone.
    mail.set("status", kTaken | kRead);
    const std::string income = mail["income"].toText();
    grant(call, income);
    return record(kAttachmentTaken, {{"income", income}});
}

Value deleteMails(Call& call)
{
    // Ids are compared as text, and those that match no mail are passed over without a refusal.
    const auto ids = split(call.text("mailIds"), ",");
    std::erase_if(call.state("mail").edit("list").editItems(),
        [&](const Value& mail) { return std::ranges::count(ids, mail["mailId"].toText()) > 0; });
    return record(kDeleted);
}

Value getRobRecords(Call& call)
{
    return call.state("robRecords").items();
}

const OnPlayerInfo kBadge([](Call& call, Value& info) {
    // A mail with a gift counts until the gift is taken, even once read; one without counts only
    // until it is read.
    const auto needsAttention = [](const Value& mail) {
        return (mail["status"].toInt() & kRead) == 0 || hasAttachment(mail);
    };
    info.edit("marker").set("mailCount", std::ranges::count_if(call.state("mail")["list"].items(), needsAttention));
});

const OnNewPlayer kWelcome([](Call& call) {
    sendMail(call, "จดหมายจากอาจารย์",
        "ศิษย์รัก ยุทธภพกว้างใหญ่นัก จงคบมิตรให้มาก ฝึกวิชาให้สม่ำเสมอ และอย่าลืมว่าธาตุทั้งห้าย่อมข่มกันเป็นวง "
        "เมื่อใดเหนื่อยล้าก็แวะพักที่โรงเตี๊ยมเถิด");
    sendMail(call, "ของขวัญต้อนรับ", "ยินดีต้อนรับสู่ยุทธภพ! โปรดรับเสบียงเล็กน้อยนี้ไว้ใช้ระหว่างทาง",
        call.tables.row("reward", kWelcomeGift)["income"].toText());
    if (call.isVeteran()) {
        addRobRecord(call, {"อินทรีทะเลทราย", 38, 201031, false, true});
        addRobRecord(call, {"เงาจันทร์", 41, 201012, false, false});
        addRobRecord(call, {"ดาบไร้ชื่อ", 43, 201042, true, false});
        addRobRecord(call, {"ขลุ่ยหยก", 36, 201021, true, true});
    }
});

const Method kGetList("mail_getList", {}, &getList);
const Method kMarkRead("mail_recordReaded", {"mailId"}, &markRead);
const Method kGetPrize("mail_getPrize", {"mailId"}, &takeAttachment);
const Method kDelete("mail_delete", {"mailIds"}, &deleteMails);
const Method kGetRobRecords("snatch_getRecords", {}, &getRobRecords);

} // namespace
} // namespace vaq::server

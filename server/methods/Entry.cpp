// A player's way in: the role's name, the notices, the unlocked features and the forced guide's record.
#include "server/frame/Names.h"
#include "server/model/Inbox.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {

constexpr int kNameRefused = 204;
constexpr int kLongestName = 18;
constexpr std::string_view kAvatars[] = {"boy_1.png", "boy_2.png", "girl_1.png", "girl_2.png"};
constexpr int kLastUnlockType = 100;
constexpr int kLastGuideStep = 19999;

constexpr std::pair<const char*, const char*> kNotices[] = {
    {"ยินดีต้อนรับสู่ยุทธภพ", "รวบรวมจอมยุทธ์ ฝึกวิชา แล้วออกผจญภัยด้วยกัน\\nของขวัญต้อนรับรอท่านอยู่ในกล่องจดหมาย"},
    {"โค้ดของขวัญผู้เล่นใหม่", "กรอกโค้ด WELCOME ที่หน้ากิจกรรม\\nรับทองและบัตรรับสมัครฟรี ได้คนละหนึ่งครั้ง"},
    {"แวะพักที่โรงเตี๊ยม", "นั่งคุยในห้องแชทครบทุก 5 นาที รับแรงกาย 5 แต้ม\\nรับได้วันละ 5 ครั้ง"},
};

/// What a guide series needs the player to own, given with its first step.
struct GuideGift {
    int step;
    int level;
    int rewardId;
};

// Recording step 3001 for the first time at role level 5 or above pays row 4022 of the reward
// table; at level 4 the step is recorded without a gift.
constexpr GuideGift kGuideGifts[] = {{2001, 12, 4021}, {3001, 5, 4022}, {16001, 1, 4023}};

void greet(Call& call)
{
    announce(call, fmt::format("ยินดีต้อนรับท่าน {} สู่ยุทธภพ", Role(call).name()));
}

Value nameRole(Call& call)
{
    Role role(call);
    // Asked again right after the naming, as when its reply was lost: the player is told who it is, with the name
    // it was given, so that it can go on.
    if (role.initState() == Role::kBeforeFirstFight)
        return playerRecord(call, call.now);
    // A role past kBeforeFirstFight is refused here, so this method names a role once. The
    // picture's file name comes from the client, and this list keeps it to the four known ones.
    if (role.initState() != Role::kUnnamed || std::ranges::count(kAvatars, call.text("avatar")) == 0)
        throw Refusal(kNotAllowed);
    const std::string& name = call.nameText("name", kLongestName, kNameRefused);
    if (const NameFault fault = nameFault(name); fault != NameFault::None)
        throw Refusal(nameRefusal(kNameRefused, fault));
    if (const NameFault clash = call.roleNameClash(name); clash != NameFault::None)
        throw Refusal(nameRefusal(kNameRefused, clash));
    role.setIdentity(name, call.text("avatar"));
    // The identity is stored before the state moves on, and greet() comes last because it reads
    // the name back through a Role of its own; greeting earlier would announce the role without
    // its new name.
    role.reachInitState(Role::kBeforeFirstFight);
    greet(call);
    return playerRecord(call, call.now);
}

Value status(Call& call)
{
    Value reply = Value::object({{"freeJob", 0}});
    // The hooks fill the reply through the reference. freeJob starts at 0 because the jobs hook
    // leaves it alone while the role is below the level of the first slot.
    OnPlayerStatus::run(call, reply);
    return reply;
}

Value notices(Call&)
{
    Value list;
    for (const auto& [title, text] : kNotices)
        list.push(Value::object({{"title", title}, {"text", text}, {"buttonGoto", ""}, {"systemNum", "0"}}));
    return Value::object({{"notice", list}});
}

Value unlockFeature(Call& call)
{
    Role(call).unlockFeature(call.quantity("guideNum", kLastUnlockType));
    return unlockRecord(call);
}

Value recordGuideStep(Call& call)
{
    const int step = call.quantity("guideId", kLastGuideStep);
    Role role(call);
    // Tells whether the step was new. A step sent again answers isRepeat 1 and pays nothing, so a
    // gift cannot be drawn twice.
    const bool isNew = role.recordGuideStep(step);
    Value records = Value::array({guideRecord(call).set("isRepeat", isNew ? 0 : 1)});
    const auto* gift = std::ranges::find(kGuideGifts, step, &GuideGift::step);
    if (isNew && gift != std::end(kGuideGifts) && role.level() >= gift->level) {
        const std::string income = call.tables.row("reward", gift->rewardId)["income"].toText();
        grant(call, income);
        // The balance is read after the grant and so includes the gift. The reply holds one record
        // without a gift and three with one.
        records.push(incomeRecord(income)).push(balanceRecord(call));
    }
    return records;
}

// An unnamed role has no name to greet yet; nameRole() greets it once it has one.
const OnLogin kGreet([](Call& call, Value&) {
    if (Role(call).initState() != Role::kUnnamed)
        greet(call);
});

const Method kNameRole("player_changeNameAvatar", {"name", "avatar", "sex"}, &nameRole);
const Method kStatus("player_status", {}, &status);
const Method kNoticeList("system_notice", {}, &notices);
const Method kUnlock("system_funcUnlock", {"guideNum"}, &unlockFeature);
const Method kRecordStep("guide_rigidRecord", {"guideId"}, &recordGuideStep);

} // namespace
} // namespace vaq::server

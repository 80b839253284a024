// The zone's one chat room. Lines are numbered, and each player's state says up to which one they have been delivered.
#include "server/model/Days.h"
#include "server/model/Deeds.h"
#include "server/model/Role.h"

namespace vaq::server {
namespace {

// Keeps one shared room of numbered lines and hands each player those not yet delivered. The room
// lives in the zone's shared state, while the player's own state holds "delivered" and "since",
// the latter set by joining and erased by leaving. Polling and sending both end in takeNewLines
// and withRest, which also rewards a player for staying. Talking costs a horn; when the room has
// been silent for long, a poll adds a line of small talk.
constexpr int kRoom = 1;
constexpr const char* kRoomName = "โรงเตี๊ยม";
constexpr int kRefused = 0;
constexpr int kDone = 1;
constexpr int kNoHorn = 2;

constexpr size_t kLinesKept = 50;
constexpr int kLongestLine = 256;
// In milliseconds, as is kRestTime: 45 seconds of silence, and five minutes for a rest.
constexpr int64_t kLongestSilence = 45'000;

constexpr const char* kRested = "chatRest";
constexpr int64_t kRestTime = 5 * 60'000;
constexpr int kRestStamina = 5;
constexpr int kRestsPerDay = 5;

// The speakers take the ids from here on in the order of the table, 9001 to 9005.
constexpr int kFirstRegularId = 9001;
constexpr std::pair<const char*, const char*> kSmallTalk[] = {
    {"เถ้าแก่หวัง", "เชิญนั่งก่อน จอมยุทธ์ น้ำชาร้อน ๆ กำลังมา"},
    {"ขลุ่ยหยก", "ใครมีคัมภีร์วารีเล่ม 2 บ้าง ข้าตามหามาสามวันแล้ว"},
    {"ดาบไร้ชื่อ", "เจอศัตรูธาตุไฟให้พาจอมยุทธ์ธาตุน้ำไป รับรองชนะ"},
    {"เงาจันทร์", "วันนี้ทอยเต๋าได้หกสามครั้งติด โชคดีจริง ๆ"},
    {"อินทรีทะเลทราย", "อย่าลืมส่งจอมยุทธ์ที่ว่างไปทำงาน ได้เหรียญไม่น้อยเลย"},
};

void post(Call& call, int64_t senderId, const std::string& name, const std::string& text)
{
    Value& room = call.shared("chat");
    // The count goes on rising when old lines are dropped, so a number is not used twice and
    // "delivered" stays comparable.
    const int64_t number = room["count"].toInt64() + 1;
    room.set("count", number).set("lastPost", call.now);
    Value::Items& lines = room.edit("lines").editItems();
    lines.push_back(Value::object({{"number", number}, {"playerId", senderId}, {"nickname", name}, {"msg", text}}));
    // One line comes in per call, so dropping one is enough to stay at 50.
    if (lines.size() > kLinesKept)
        lines.erase(lines.begin());
}

// The inn's regulars speak up when nobody else does.
void breakSilence(Call& call)
{
    Value& room = call.shared("chat");
    if (call.now - startNoLaterThanNow(call, room, "lastPost", {.owner = Whose::Zone, .within = "chat"})
        < kLongestSilence)
        return;
    // Goes round the table by the count of lines: after 7 lines, 7 % 5 = 2 picks the third
    // speaker, id 9003.
    const int64_t turn = room["count"].toInt64() % std::ssize(kSmallTalk);
    post(call, kFirstRegularId + turn, kSmallTalk[turn].first, kSmallTalk[turn].second);
}

Value takeNewLines(Call& call)
{
    Value& visit = call.state("chat");
    const Value& room = call.shared("chat");
    Value lines = Value::array();
    for (const Value& line : room["lines"].items()) {
        // Whoever has been away for long gets at most the 50 lines still kept.
        if (line["number"].toInt64() > visit["delivered"].toInt64())
            lines.push(line);
    }
    visit.set("delivered", room["count"].toInt64());
    return lines;
}

// Gives the stamina for having stayed, when that is due, and adds it to the reply.
Value withRest(Call& call, Value reply)
{
    Value& visit = call.state("chat");
    // Without "since" the player sits in no room and earns nothing, though polling still brings
    // the lines.
    const bool isDue = visit.has("since") && call.now - startNoLaterThanNow(call, visit, "since") >= kRestTime;
    if (isDue && deedsToday(call, kRested) < kRestsPerDay) {
        // The clock starts again at now, not five minutes on: a poll after twelve minutes gives
        // one rest, and the remaining time is lost.
        visit.set("since", call.now);
        did(call, {kRested});
        Role(call).give(Meter::Stamina, kRestStamina);
        reply.set("rSp", kRestStamina);
    }
    // Counted after the deed is noted, so the surplus already leaves out the rest just given.
    return reply.set("surplus", kRestsPerDay - deedsToday(call, kRested));
}

// The list of rooms, with the horns, and the room that the player sits in (0 for none).
Value rooms(Call& call)
{
    const Role role(call);
    const Value room = Value::object({{"roomId", kRoom}, {"name", kRoomName}});
    return Value::object({{"rooms", Value::array({room})}, {"horn", role.amount(Meter::Horns)},
        {"maxHorn", role.cap(Meter::Horns)}, {"lastHornRecover", role.recoveringSince(Meter::Horns)},
        {"recoverHornTime", Role::period(Meter::Horns)}, {"playerRoom", call.state("chat").has("since") ? kRoom : 0}});
}

Value join(Call& call)
{
    if (call.number("roomId") != kRoom)
        return Value::object({{"state", kRefused}});
    // Marks the player as seated and starts the rest clock, so joining again begins the wait anew.
    call.state("chat").set("since", call.now);
    return Value::object({{"state", kDone}, {"roomId", kRoom}});
}

Value leave(Call& call)
{
    call.state("chat").erase("since");
    return Value::object({{"state", kDone}});
}

Value poll(Call& call)
{
    // Comes before the lines are taken, so that a new line of small talk is already in this reply.
    breakSilence(call);
    return withRest(call, Value::object({{"msgs", takeNewLines(call)}}));
}

Value send(Call& call)
{
    const std::string& text = call.lineText("message", kLongestLine, kBadRequest);
    if (call.number("roomId") != kRoom || text.empty())
        throw Refusal(kBadRequest);
    Role role(call);
    // Lack of a horn is answered with a state of its own, which the client can show, rather than
    // with a refusal.
    if (role.amount(Meter::Horns) < 1)
        return Value::object({{"state", kNoHorn}});
    role.pay(Meter::Horns, 1, kNotAllowed);
    // Posted before the new lines are gathered, so the sender receives the message back with the
    // others.
    post(call, call.playerId(), role.name(), text);
    return withRest(call, Value::object({{"state", kDone}, {"msgs", Value::object({{"msgs", takeNewLines(call)}})}}));
}

// Ties the request names to the handlers. Leaving and polling require parameters that their
// handlers do not read, as there is one room.
const Method kRooms("chat_getRooms", {}, &rooms);
const Method kJoin("chat_joinRoom", {"roomId"}, &join);
const Method kExit("chat_exitRoom", {"roomId"}, &leave);
const Method kPoll("chat_getMsg", {"roomId", "message"}, &poll);
const Method kSend("chat_sendMsg", {"roomId", "message"}, &send);

} // namespace
} // namespace vaq::server

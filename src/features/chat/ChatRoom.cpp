/*
 * Runs the world chat room from joining to leaving. Showing the view asks to join, and only an
 * accepted join starts two timers: one polls for new lines, the other keeps the horn count and its
 * countdown current. Polled lines and the reply to a sent line both go through showNews, which
 * appends them to the list. Leaving is noticed by the poll timer, which finds the view off the
 * stage and calls exitRoom.
 */
#include "features/chat/ChatRoom.h"

#include "base/Durations.h"
#include "base/Saturating.h"
#include "base/Text.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/web/WebService.h"
#include "data/player/Player.h"
#include "features/chat/ChatItem.h"
#include "platform/Clock.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/StageTextInput.h"

namespace vaq {
namespace {
constexpr Rect kLines{146, 140, 595, 575};
constexpr Rect kInput{8, 746, 350, 45};
constexpr double kLineGap = 10;
// The lines out of view keep only their text: each is laid out as it first comes into view.
constexpr ListLayout kLineLayout{
    .width = ChatItem::kWidth, .height = ChatItem::kLineHeight, .gap = kLineGap, .measured = true};
// Counted by lengthOf, so 256 Latin letters or 128 ideographs still pass, and 129 ideographs,
// counted as 258, do not.
constexpr int kLongestLine = 256;
constexpr int kGrantsPerDay = 5;
constexpr const char* kPollMethod = "chat_getMsg";

// The values of a reply's `state`.
constexpr int kDone = 1;
constexpr int kNoHorn = 2;

// An ideograph counts twice.
int lengthOf(const std::string& text)
{
    // Both ends of the range are included; a character outside it counts once.
    const auto isIdeograph = [](char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; };
    return textLength(text) + static_cast<int>(std::ranges::count_if(decodeUtf8(text), isIdeograph));
}
} // namespace

// Accepts two forms of reply: a bare positive number, which is the room itself, or an object whose
// state tells whether its roomId holds. A refusal gives no value.
std::optional<int> ChatRoom::joinedRoom(const std::string& text)
{
    if (const int room = toInt(text); room > 0)
        return room;
    const Value reply = Parser::parse(text);
    return reply["state"].toInt() == kDone ? std::optional(reply["roomId"].toInt()) : std::nullopt;
}

void ChatRoom::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    lines_ = skin->add<List<ChatLine>>(kLines.width, kLines.height, kLineLayout, [] { return make<ChatItem>(); });
    // onResize finds the list by this name to lengthen it.
    lines_->setName("list");
    lines_->setPosition(kLines.x, kLines.y);
    bar_ = skin->group("child_0");
    makeTextButton(bar_, "child_11", "child_1")->released.connect(this, &ChatRoom::send);
    makeButton(bar_, "child_5")->released.connect(this, [] { Global::viewManager->addPopUp(Screen::AddHornBox); });
    input_ = bar_->add<StageTextInput>(kInput, 20, 0x000000);
    input_->setVAlign(VAlign::Bottom);
    input_->submitted.connect(this, &ChatRoom::send);
    pollTimer_.ticked.connect(this, &ChatRoom::poll);
    tickTimer_.ticked.connect(this, &ChatRoom::tick);
}

void ChatRoom::onResize(double, double)
{
    lengthen(skin, {"child_1", "child_4", "list"}, extraHeight());
    moveDown(bar_, extraHeight());
}

void ChatRoom::show(const ViewData&)
{
    Service::Instance().chat_joinRoom(then(&ChatRoom::onJoined), kWorldRoom);
}

void ChatRoom::onJoined(const std::string& text)
{
    // After a refusal no timer is started, so the room neither polls nor counts down.
    if (!joinedRoom(text)) {
        Global::viewManager->alert(getLang("functions.chat.ChatRoom_7"));
        return;
    }
    lines_->setItems({});
    // The flag is shared by all requests. It stays off while the room polls, and exitRoom has to
    // set it back.
    IOManager::isShowLoading = false;
    pollTimer_.start();
    tickTimer_.start();
    // Fills the horn count and the countdown at once instead of after the first tick.
    tick();
}

void ChatRoom::exitRoom()
{
    IOManager::isShowLoading = true;
    pollTimer_.stop();
    tickTimer_.stop();
    Service::Instance().chat_exitRoom({}, kWorldRoom);
}

void ChatRoom::tick()
{
    Player& player = *Global::player;
    // Comes first, since it may change the horn count and the recovery time that the lines below
    // read.
    player.recoverHorn();
    showHorns();
    // The time of the next horn less the present time, in whole seconds: 150 seconds left are
    // shown as 2:30. The saturating sums keep extreme times from overflowing. The result is shown
    // only while horns are below the maximum.
    const int64_t seconds = satSub(satAdd(player.lastHornRecover, player.recoverHornTime), Clock::epoch()) / kSecondMs;
    bar_->text("child_7")->setText(player.horn < player.maxHorn ? fmt::format("{}:{}", seconds / 60, seconds % 60)
                                                                : getLang("functions.chat.ChatRoom_6"));
}

void ChatRoom::showHorns()
{
    bar_->text("child_4")->setText(std::to_string(Global::player->horn));
}

void ChatRoom::poll()
{
    // Both timers run on after the view has left the stage, until this check stops them and leaves
    // the room.
    if (!isOnStage())
        return exitRoom();
    // A poll that is still unanswered brings the news this one would; joining it would show its lines twice.
    const WebService& web = *IOManager::http;
    if (!web.isWaiting(kPollMethod) && web.currentMethodName() != kPollMethod)
        Service::Instance().chat_getMsg(then(&ChatRoom::onPolled), kWorldRoom);
}

void ChatRoom::onPolled(const std::string& text)
{
    const Value reply = Parser::parse(text);
    showNews(reply["msgs"], reply);
    showHorns();
}

void ChatRoom::send()
{
    const std::string line = input_->text();
    // The horn is checked first, so a player without one is told so whatever was typed. An empty
    // line with a horn in hand does nothing.
    if (Global::player->horn < 1) {
        Global::viewManager->alert(getLang("functions.chat.ChatRoom_8"));
    } else if (lengthOf(line) > kLongestLine) {
        Global::viewManager->alert(getLang("functions.chat.ChatRoom_0"));
    } else if (!line.empty()) {
        input_->setText("");
        Service::Instance().chat_sendMsg(then(&ChatRoom::onSent), kWorldRoom, percentEncode(line, "~"));
    }
}

void ChatRoom::onSent(const std::string& text)
{
    const Value reply = Parser::parse(text);
    if (reply["state"].toInt() == kDone) {
        // The horn is taken off only once the server has accepted the line.
        Global::player->costHorn(1);
        // The lines lie one level deeper here than in the reply to a poll; the grant fields are at
        // the top in both.
        showNews(reply["msgs"]["msgs"], reply);
    } else if (reply["state"].toInt() == kNoHorn) {
        Global::viewManager->alert(getLang("functions.chat.ChatRoom_8"));
    }
}

void ChatRoom::showNews(const Value& lines, const Value& reply)
{
    const std::string mask = getLang("functions.chat.ChatItem_0");
    std::vector<ChatLine> news;
    // One more than the lines received, for the grant line that may follow.
    news.reserve(lines.items().size() + 1);
    for (const Value& line : lines.items())
        news.emplace_back(line["playerId"].toInt64(), line["nickname"].toText(), line["msg"].toText(), mask);

    const int grantsLeft = reply["surplus"].toInt();
    // The grant line needs a positive amount and a count left that is not negative. With 3 of the
    // 5 daily grants left it names 5 - 3 = 2.
    if (reply["rSp"].toInt() > 0 && grantsLeft >= 0) {
        news.emplace_back(ChatLine::kSystem, "",
            getLang("functions.chat.ChatRoom_3") + reply["rSp"].toText() + getLang("functions.chat.ChatRoom_4")
                + std::to_string(kGrantsPerDay - grantsLeft) + getLang("functions.chat.ChatRoom_5"),
            mask);
    }
    // Appending moves the list to the bottom, so a poll without news must not get there, or it
    // would pull the reader away from older lines.
    if (news.empty())
        return;
    // The newest line stands at the bottom, also when the player was reading older ones.
    lines_->append(std::move(news), true);
}

} // namespace vaq

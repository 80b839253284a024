/*
 * Fills four room entries from the server's reply and turns a tap on one into a join request. The
 * same reply refreshes the player's horn counters. Replies to a join go to the handler given at
 * construction.
 */
#include "features/chat/RoomList.h"

#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "ui/layout/Parts.h"
#include "ui/layout/UI.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr size_t kRoomsInRow = 2;
} // namespace

void RoomList::setView(const Ref<UI>& view)
{
    addChild(view);
    for (const char* name : {"child_9", "child_10", "child_11", "child_12"}) {
        rooms_.push_back(view->group(name));
        // The size is read after the push_back, so the first entry captures 1 and the last 4: room
        // numbers start at one.
        onTouchEnd(rooms_.back(), this,
            [this, room = std::ssize(rooms_)] { Service::Instance().chat_joinRoom(joinHandler_, room); });
    }
}

void RoomList::show(const ViewData&)
{
    Service::Instance().chat_getRooms(then(&RoomList::onRooms));
}

void RoomList::onResize(double, double)
{
    // Entries 0 and 1 are the upper row and move by half the extra height; 2 and 3 move by all of
    // it.
    for (size_t i = 0; i < rooms_.size(); ++i)
        moveDown(rooms_[i], i < kRoomsInRow ? extraHeight() / 2 : extraHeight());
}

void RoomList::onRooms(const std::string& text)
{
    const Value reply = Parser::parse(text);
    if (!reply.has("rooms"))
        return;
    for (size_t i = 0; i < rooms_.size(); ++i)
        rooms_[i]->text("child_0")->setText(reply["rooms"][i]["name"].toText());

    Player& player = *Global::player;
    player.horn = reply["horn"].toInt();
    player.maxHorn = reply["maxHorn"].toInt();
    player.lastHornRecover = reply["lastHornRecover"].toInt64();
    player.recoverHornTime = reply["recoverHornTime"].toInt64();
    // A player already in a room needs no join request; the handler gets that number directly.
    if (reply["playerRoom"].toInt() > 0)
        call(joinHandler_, reply["playerRoom"].toText());
}

} // namespace vaq

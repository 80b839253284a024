/*
 * Asks for the world room when shown and opens the chat only after a reply admits the player. A
 * refusal leaves nowRoom as it was and raises an alert. The room list is built but kept hidden,
 * and it shares joinRoomHandler, so a join from either place ends in showChatRoom.
 */
#include "features/chat/ChatView.h"

#include "core/Lang.h"
#include "core/Service.h"
#include "features/chat/ChatRoom.h"
#include "features/chat/RoomList.h"

namespace vaq {

void ChatView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    roomList_ = skin->add<RoomList>(then(&ChatView::joinRoomHandler));
    roomList_->setView(skin->group("child_0"));
    roomList_->setVisible(false);
    room_ = skin->add<ChatRoom>();
    room_->showUI(skin->group("child_8"));
}

void ChatView::show(const ViewData&)
{
    Service::Instance().chat_joinRoom(then(&ChatView::joinRoomHandler), ChatRoom::kWorldRoom);
}

void ChatView::onClose()
{
    // While no join has succeeded, this view has not shown the room, so there is nothing to leave.
    if (nowRoom != 0)
        room_->onClose();
}

void ChatView::onResize(double width, double height)
{
    roomList_->onResize(width, height);
    room_->onResize(width, height);
}

void ChatView::joinRoomHandler(const std::string& text)
{
    if (const auto room = ChatRoom::joinedRoom(text)) {
        nowRoom = *room;
        showChatRoom();
    } else {
        Global::viewManager->alert(getLang("functions.chat.ChatView_0"));
    }
}

void ChatView::showChatRoom()
{
    roomList_->setVisible(false);
    room_->show({});
}

} // namespace vaq

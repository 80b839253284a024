// The events hall's way into the chat: a shell with a chat room of its own.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class ChatRoom;
class RoomList;

class ChatView : public SkinView {
public:
    /// 0 until a join has succeeded.
    int nowRoom = 0;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onClose() override;
    void onResize(double width, double height) override;

    void joinRoomHandler(const std::string& text);
    void showChatRoom();

private:
    Ref<RoomList> roomList_;
    Ref<ChatRoom> room_;
};

} // namespace vaq

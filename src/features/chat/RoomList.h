// The choice between four chat rooms. This edition has one room, and keeps the list hidden.
#pragma once

#include "core/Reply.h"
#include "ui/ViewBase.h"

namespace vaq {

class UI;

class RoomList : public ViewBase {
public:
    /// `joinHandler` gets the reply to a join, or the bare number of the room that the player is in.
    explicit RoomList(Reply joinHandler)
        : joinHandler_(std::move(joinHandler))
    {
    }

    void setView(const Ref<UI>& view);
    void show(const ViewData&) override;
    void onResize(double, double) override;

private:
    void onRooms(const std::string& text);

    Reply joinHandler_;
    std::vector<Ref<UI>> rooms_;
};

} // namespace vaq

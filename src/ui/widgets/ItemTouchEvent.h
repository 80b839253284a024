// How the rows of a list tell their screen that one was tapped. It bubbles up from the tapped cell.
#pragma once

#include "core/ViewData.h"
#include "display/List.h"

namespace vaq {

struct ItemTouchEvent : Event {
    static constexpr const char* ITEM_TOUCH = "itemTouch";

    explicit ItemTouchEvent(ViewData record)
        : Event(ITEM_TOUCH)
        , data(std::move(record))
    {
    }

    ViewData data;

    /// For a row whose cell was tapped: selects the row and tells the screen.
    static void announce(ListRowBase& row, Node& cell, ViewData record)
    {
        const Ref<Node> held(&cell);
        row.select();
        ItemTouchEvent event(std::move(record));
        cell.dispatch(event);
    }

    /// For the screen: `listener` takes the event.
    template <class T, class F>
    static void listen(const Ref<Node>& list, T* owner, F listener)
    {
        list->received.connect(owner, [owner, listener](Event& event) mutable {
            if (auto* touch = dynamic_cast<ItemTouchEvent*>(&event))
                detail::callOn(listener, owner, *touch);
        });
    }
};

} // namespace vaq

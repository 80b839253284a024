// The events of the hall: which are open, how long the running round of each lasts, and the tag on its icon.
// An event is a row of the table `activ_status_config`, known by its id (the client's page id). It opens at its
// row's role `level`. An event with `days` runs in rounds from the zone's first day: it is open for `days` days,
// closed for `restDays`, and then the next round begins afresh, so each event keeps its state under its round.
//
// A feature reports its event's tag when the hall asks for the list:
//
//   const OnEventTags kWishTag([](Call& call, EventTags& tags) { tags[kWish] = wishesLeft(call); });
//
// A tag below 0 shows "!", 0 nothing, and a number above 0 itself.
#pragma once

#include "server/Call.h"
#include "server/model/Hook.h"

#include <algorithm>
#include <map>

namespace vaq::server {

using EventTags = std::map<int, int>;
using OnEventTags = Hook<struct EventTagsTag, EventTags&>;

struct EventRound {
    /// Counts from 0 at the zone's first day.
    int64_t number = 0;
    /// Whether the round is in its open days.
    bool running = true;
    /// Milliseconds since the epoch: the end of the open days, and the start of the next round; 0 for an event that
    /// never ends.
    int64_t endsAt = 0;
    int64_t nextStartsAt = 0;
    /// The length of a round, its open and its closed days; 0 for an event that never ends.
    int64_t days = 0;
    int64_t msLeft(const Call& call) const { return endsAt == 0 ? 0 : std::max<int64_t>(0, endsAt - call.now); }
};

bool isEventOpen(Call& call, int event);
/// Refuses the request, with a message that the event is over, when the event is not open.
void requireEventOpen(Call& call, int event);
EventRound eventRound(Call& call, int event);
/// The part of the player's state of this event's running round; a new round starts it empty.
Value& eventState(Call& call, int event);

/// Record 2501: every event's status and tag, and the lobby's badge.
Value eventListRecord(Call& call);

} // namespace vaq::server

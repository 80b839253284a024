// The runs of the hall's events on the server's clock: each event comes back in runs of whole days, back to back,
// and keeps its per-player state for one run only. These events stay open in the hall's list all the time
// (server/model/Events.h); a run only says when their counts, claims and offers start afresh, and each event
// splits its run into phases of its own, such as a last day that only pays.
#pragma once

#include "base/Durations.h"
#include "server/Call.h"

namespace vaq::server {

struct EventRun {
    int64_t number = 0; ///< counts the runs since the epoch
    int64_t end = 0; ///< milliseconds since the epoch
    int64_t days = 1; ///< the length of a run

    int64_t msLeft(const Call& call) const { return std::max<int64_t>(0, end - call.now); }
};

/// The run of `days` days that holds the present moment; runs start at the edition's midnight.
EventRun currentRun(const Call& call, int days);

/// The player's state of an event for the present run, emptied when a new run has begun.
Value& runState(Call& call, const std::string& part, const EventRun& run);

} // namespace vaq::server

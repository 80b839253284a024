// Days and waits on a clock that may be moved back. Days only go forward: a day that the clock goes back to is not
// new again, so a daily count, prize or reset is neither paid twice nor taken away, and it goes on from where it
// stood once the clock passes the stored day. The same holds for anything counted in whole periods (a run of an
// event, a round, a renewal slot). A stored moment that the clock went back before never makes a wait longer.
#pragma once

#include "server/Call.h"

namespace vaq::server {

/// Whether `day` is later than the stored one. Nothing stored, or what is no number, is earlier than every day; a
/// number stored as text counts as that number.
bool isLaterDay(int64_t day, const Value& stored);
/// Whether the call's day is a new one for a daily count that stored `stored`.
bool isNewDay(const Call& call, const Value& stored);

/// Milliseconds left, from 0 to `longest`, of a wait that ends at the moment stored under `key`. An end that a clock
/// moved back has put further off is brought in to `longest` from now, and stored, so that the wait runs down.
int64_t waitLeft(Call& call, Value& holder, std::string_view key, int64_t longest);
/// The moment stored under `key`, which a wait or a count starts from; one later than now (the clock went back) is
/// stored as now, so that what is counted from it neither goes negative nor waits for the clock to come back.
int64_t startNoLaterThanNow(Call& call, Value& holder, std::string_view key);

} // namespace vaq::server

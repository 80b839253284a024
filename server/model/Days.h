// Days and waits on a clock that may be moved back. Days only go forward: a day that the clock goes back to is not
// new again, so a daily count, prize or reset is neither paid twice nor taken away, and it goes on from where it
// stood once the clock passes the stored day. The same holds for anything counted in whole periods (a run of an
// event, a round, a renewal slot). A stored moment that the clock went back before never makes a wait longer.
//
// That holds within a margin: a day, period or moment stored further ahead than `kAheadAllowedMs` can only have been
// stored while the clock was far off. It is a clock error, logged once a request with whose it is, and brought back
// to now, so that the next real day pays and counts as usual.
#pragma once

#include "base/Durations.h"
#include "server/Call.h"
#include "server/model/Hook.h"

namespace vaq::server {

/// How far after now a stored day or moment may stand and still count as it is: a clock a day or two fast, or one
/// moved back that far, pays nothing twice.
constexpr int64_t kAheadAllowedDays = 2;
constexpr int64_t kAheadAllowedMs = kAheadAllowedDays * kDayMs;

/// Whose stored value it is, for the line in the log: the call's player (as `asPlayer` may make it) or the zone,
/// and what holds it when the key alone does not say.
struct Whose {
    enum Owner { Player, Zone };
    Owner owner = Player;
    std::string_view within = {};
};

/// Runs once a request, when a clock error of the call's player is first met, for what keeps days of that player
/// beyond the feature that met it (the deeds' daily counts, the meters): each brings back its own values then, so
/// that all that the visit far ahead stored count from the same real day.
using OnClockError = Hook<struct ClockErrorTag>;

/// Whether the stored day, or moment, stands so far after the call's that it is a clock error: for a caller that
/// looks before it brings the value back.
bool isDayFarAhead(const Call& call, const Value& stored);
bool isMomentFarAhead(const Value& stored, int64_t latest);

/// Whether `day` is later than the stored one. Nothing stored, or what is no number, is earlier than every day; a
/// number stored as text counts as that number.
bool isLaterDay(int64_t day, const Value& stored);

/// Whether the period `current`, of `periodMs` each, is later than the one stored under `key`. A stored period that
/// can only have begun more than the margin after now is a clock error: it is logged and brought back to `current`,
/// and counts as this one, so what it holds is neither paid again nor lost.
bool isLaterPeriod(
    Call& call, Value& holder, std::string_view key, int64_t current, int64_t periodMs, Whose whose = {});
/// Whether the call's day is a new one for a daily count that stored its day under `key`.
bool isNewDay(Call& call, Value& holder, std::string_view key, Whose whose = {});

/// Milliseconds left, from 0 to `longest`, of a wait that ends at the moment stored under `key`. An end that a clock
/// moved back has put further off is brought in to `longest` from now, and stored, so that the wait runs down.
int64_t waitLeft(Call& call, Value& holder, std::string_view key, int64_t longest, Whose whose = {});
/// The moment stored under `key`, which a wait or a count starts from; one later than now (the clock went back) is
/// stored as now, so that what is counted from it neither goes negative nor waits for the clock to come back.
int64_t startNoLaterThanNow(Call& call, Value& holder, std::string_view key, Whose whose = {});
/// A moment stored under `key` that stands further than the margin beyond `latest` (now, or the furthest a wait may
/// end) is a clock error: it is logged, stored as `latest`, and true is answered.
bool bringBackFromFarAhead(Call& call, Value& holder, std::string_view key, int64_t latest, Whose whose = {});

} // namespace vaq::server

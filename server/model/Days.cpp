/*
 * Compares stored days, periods and moments with the call's clock and repairs those that stand too
 * far ahead. Days and periods go through isLaterPeriod, which treats a repaired value as the
 * present one; moments go through bringBackFromFarAhead, which waitLeft and startNoLaterThanNow
 * call before their own, stricter limit. Both paths log through logClockError before they
 * overwrite the value. Differences are taken with saturating arithmetic, so extreme stored numbers
 * cannot overflow.
 */
#include "server/model/Days.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "server/frame/Log.h"

#include <cmath>
#include <fmt/format.h>

namespace vaq::server {
namespace {

std::string ownerText(const Call& call, Whose whose)
{
    return whose.owner == Whose::Zone ? fmt::format("zone {}", call.zone()) : fmt::format("player {}", call.playerId());
}

// One line a request for each owner, naming the first value met: what else of the owner stood so far ahead comes
// back with it.
void logClockError(Call& call, Whose whose, std::string_view key, int64_t stored, std::string_view broughtTo)
{
    const std::string owner = ownerText(call, whose);
    if (!call.isFirst("clock error of " + owner))
        return;
    const std::string name = whose.within.empty() ? std::string(key) : fmt::format("{}.{}", whose.within, key);
    writeLog("a clock error: \"{}\" of {} was stored as {}, further ahead than the clock allows; it, and what else "
             "of it the request meets so far ahead, is brought back to {}",
        name, owner, stored, broughtTo);
    // Stands behind the isFirst check on purpose: the hooks repair further values and come back
    // into this function, where that check ends the chain.
    if (whose.owner == Whose::Player)
        OnClockError::run(call);
}

// The stored period begins at least (stored - current - 1) whole periods after now, since the current one ends after
// now.
bool isPeriodFarAhead(int64_t current, double stored, int64_t periodMs)
{
    // Nothing stored is not an error; isLaterPeriod then takes the current period as new.
    if (std::isnan(stored))
        return false;
    // With days, today 100 and 103 stored, two whole days lie between, which reaches the margin
    // and is an error. With 102 stored just one does, and the value stands.
    const int64_t periodsBetween = satSub(satSub(toInt64(stored), current), int64_t{1});
    return periodsBetween > 0 && satMul(periodsBetween, std::max<int64_t>(1, periodMs)) >= kAheadAllowedMs;
}

} // namespace

bool isDayFarAhead(const Call& call, const Value& stored)
{
    return isPeriodFarAhead(call.day(), stored.toNumber(), kDayMs);
}

bool isMomentFarAhead(const Value& stored, int64_t latest)
{
    return satSub(stored.toInt64(), latest) > kAheadAllowedMs;
}

bool isLaterDay(int64_t day, const Value& stored)
{
    const double known = stored.toNumber();
    return std::isnan(known) || day > toInt64(known);
}

bool isLaterPeriod(Call& call, Value& holder, std::string_view key, int64_t current, int64_t periodMs, Whose whose)
{
    const double stored = holder[key].toNumber();
    if (isPeriodFarAhead(current, stored, periodMs)) {
        logClockError(call, whose, key, toInt64(stored), fmt::format("the present one, {}", current));
        call.setThroughRefusal(holder, key, current);
        // The repaired period counts as already begun, so a daily prize taken under the wrong
        // clock is not paid again today.
        return false;
    }
    return std::isnan(stored) || current > toInt64(stored);
}

bool isNewDay(Call& call, Value& holder, std::string_view key, Whose whose)
{
    return isLaterPeriod(call, holder, key, call.day(), kDayMs, whose);
}

bool bringBackFromFarAhead(Call& call, Value& holder, std::string_view key, int64_t latest, Whose whose)
{
    if (!isMomentFarAhead(holder[key], latest))
        return false;
    logClockError(call, whose, key, holder[key].toInt64(), fmt::format("{}", latest));
    call.setThroughRefusal(holder, key, latest);
    return true;
}

int64_t waitLeft(Call& call, Value& holder, std::string_view key, int64_t longest, Whose whose)
{
    longest = std::max<int64_t>(0, longest);
    const int64_t latest = satAdd(call.now, longest);
    bringBackFromFarAhead(call, holder, key, latest, whose);
    const int64_t left = satSub(holder[key].toInt64(), call.now);
    // An end within the margin but beyond the longest wait is shortened without a log line. With a
    // longest wait of 60000 and an end 90000 ahead, the end is stored as now plus 60000; unless
    // stored, the wait would stay at 60000 on each call until the clock caught up.
    if (left > longest) {
        holder.set(key, latest);
        return longest;
    }
    // An end already past gives 0, not a negative wait.
    return std::max<int64_t>(0, left);
}

int64_t startNoLaterThanNow(Call& call, Value& holder, std::string_view key, Whose whose)
{
    bringBackFromFarAhead(call, holder, key, call.now, whose);
    const int64_t start = holder[key].toInt64();
    if (start <= call.now)
        return start;
    holder.set(key, call.now);
    return call.now;
}

} // namespace vaq::server

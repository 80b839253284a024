/*
 * Plays a knockout of bots by the clock, working out each step when it is asked for. round() holds
 * the shared state; when the cycle has changed it closes the stored round and draws a new one.
 * slotOfFinished() works back from a slot to the entrants, fighting and storing what is missing
 * whatever the time, and fighterAt() puts the clock in front of it so that no outcome shows early.
 */
#include "server/pvp/Tournament.h"

#include "server/fight/Fight.h"

namespace vaq::server {
namespace {
constexpr int kEntrants = 16;
constexpr int kKeptResults = 12; // an hour of rounds: a player away longer loses the bets
constexpr std::pair<int, int> kFights[] = {{1, 2}, {3, 4}, {5, 6}}; // feeding slots 5, 6 and 7

// The smaller id comes first, so 7 and 3 give "3-7" whichever way round they are passed.
std::string keyOf(int64_t a, int64_t b)
{
    return std::to_string(std::min(a, b)) + "-" + std::to_string(std::max(a, b));
}
} // namespace

Tournament::Tournament(Call& call)
    : call_(call)
{
}

Tournament::Stage Tournament::stage() const
{
    const int64_t t = elapsed();
    if (t < kBettingEnds)
        return kBetting;
    if (t < kWinnerKnown)
        return kFighting;
    return t < kOver ? kDecided : kFinished;
}

int64_t Tournament::leftInStage() const
{
    const int64_t t = elapsed();
    // At 90 s the fights have 50 s left; at 10 s, before the start, the answer is already the 70 s
    // to the end of betting.
    const int64_t end = t < kBettingEnds ? kBettingEnds : t < kWinnerKnown ? kWinnerKnown : t < kOver ? kOver : kCycle;
    return end - t;
}

Value& Tournament::round()
{
    Value& stored = call_.shared("tournament");
    // Closing comes before the draw because it still needs the old entrants and fights. close()
    // calls round() in turn, and isClosing_ makes that call answer the old round instead of
    // closing it again.
    if (!isClosing_ && stored["cycle"].toInt64() != cycle() && stored.has("entrants"))
        close(stored);
    if (!isClosing_ && stored["cycle"].toInt64() != cycle()) {
        // Draw the sixteen entrants of this round from the cast, the same for every player of the zone.
        std::vector<int64_t> cast = botIds(call_.tables);
        Chance draw(static_cast<uint64_t>(cycle()) * 7919 + 17);
        for (size_t i = cast.size(); i > 1; --i)
            std::swap(cast[i - 1], cast[draw.below(static_cast<int>(i))]);
        cast.resize(std::min<size_t>(kEntrants, cast.size()));
        Value entrants = Value::array();
        for (const int64_t id : cast)
            entrants.push(id);
        // Moved before the erase below, so that lastChampion() has an answer while the new round
        // is undecided.
        if (stored.has("champion"))
            stored.set("lastChampion", stored["champion"]);
        stored.set("cycle", cycle());
        stored.set("entrants", entrants);
        stored.set("fights", Value::object());
        stored.erase("champion");
    }
    return stored;
}

int64_t Tournament::winnerOf(int64_t a, int64_t b)
{
    // 0 is nobody: the other fighter goes through without a fight or a record.
    if (a == 0 || b == 0)
        return a != 0 ? a : b;
    const std::string key = keyOf(a, b);
    Value& fights = round().edit("fights");
    if (!fights.has(key)) {
        // The stored cycle and not the clock's, which is already ahead when close() fights the
        // rest of an old round.
        const auto round = static_cast<uint64_t>(call_.shared("tournament")["cycle"].toInt64());
        Chance dice(round * 104729 + static_cast<uint64_t>(a * 31 + b));
        const Rival left = botRival(call_.tables, call_.now, std::min(a, b));
        const Rival right = botRival(call_.tables, call_.now, std::max(a, b));
        Fight result = fight(call_.tables, dice, left.team, right.team, {.scenery = Scenery::kArena});
        result.record.set("winner", result.isAWin ? left.id : right.id);
        fights.set(key, result.record);
    }
    return fights[key]["winner"].toInt64();
}

int64_t Tournament::slotOfFinished(int group, int slot)
{
    if (slot <= 4) {
        // Group 2's slot 3 is entrant 6, counted from 0; the final group's slot 3 is the winner of
        // group 3.
        if (group != kFinalGroup)
            return round()["entrants"][(group - 1) * 4 + slot - 1].toInt64();
        return slotOfFinished(slot, kSlots);
    }
    const auto [a, b] = kFights[slot - 5];
    return winnerOf(slotOfFinished(group, a), slotOfFinished(group, b));
}

int64_t Tournament::fighterAt(int group, int slot)
{
    if (group < 1 || group > kGroups || slot < 1 || slot > kSlots || !hasStarted())
        return 0;
    const int64_t t = elapsed();
    const bool isFinal = group == kFinalGroup;
    // Groups 1 to 4 show slots 1 to 4 from 20 s, 5 and 6 from 80 s and 7 from 100 s; the final
    // group shows them from 100, 120 and 140 s.
    const int64_t shownFrom = slot <= 4 ? (isFinal ? kGroupFinals : kStart)
        : slot <= 6                     ? (isFinal ? kFinalSemis : kGroupSemis)
                                        : (isFinal ? kWinnerKnown : kGroupFinals);
    if (t < shownFrom)
        return 0;
    const int64_t fighter = slotOfFinished(group, slot);
    if (isFinal && slot == kSlots)
        round().set("champion", fighter);
    return fighter;
}

std::optional<Value> Tournament::fightOf(int64_t a, int64_t b)
{
    for (int group = 1; group <= kGroups; ++group) {
        for (const auto& [first, second] : kFights) {
            const int64_t x = fighterAt(group, first);
            const int64_t y = fighterAt(group, second);
            // The slot that the winner moves to: 5, 6 or 7. Once it is filled, the fight has been
            // decided and may be shown.
            const int64_t fed = fighterAt(group, first == 5 ? 7 : first == 1 ? 5 : 6);
            if (fed != 0 && ((x == a && y == b) || (x == b && y == a)))
                return round()["fights"][keyOf(a, b)];
        }
    }
    return std::nullopt;
}

int Tournament::groupOf(int64_t fighter)
{
    const auto& entrants = round()["entrants"].items();
    for (size_t i = 0; i < entrants.size(); ++i) {
        if (entrants[i].toInt64() == fighter)
            return static_cast<int>(i / 4) + 1;
    }
    return 0;
}

void Tournament::close(Value& stored)
{
    // Whether or not anybody watched the last round to its end, it has its champion and its result.
    isClosing_ = true;
    Value winners = Value::array();
    for (int group = 1; group <= kGroups; ++group)
        winners.push(slotOfFinished(group, kSlots));
    // The draw that follows in round() moves this to "lastChampion".
    stored.set("champion", winners[kFinalGroup - 1]);
    Value result = Value::object({{"winners", winners}, {"finalistA", slotOfFinished(kFinalGroup, 5)},
        {"finalistB", slotOfFinished(kFinalGroup, 6)}});
    isClosing_ = false;

    Value& results = stored.edit("results");
    if (!results.isObject())
        results = Value::object();
    results.set(std::to_string(stored["cycle"].toInt64()), result);
    while (results.size() > kKeptResults) {
        const std::string oldest = results.fields().begin()->first;
        results.erase(oldest);
    }
}

Tournament::Result Tournament::result()
{
    Result result;
    // Asked through fighterAt(), so a slot that the clock has not reached stays 0.
    for (int group = 1; group <= kGroups; ++group)
        result.winners[group] = fighterAt(group, kSlots);
    result.finalistA = fighterAt(kFinalGroup, 5);
    result.finalistB = fighterAt(kFinalGroup, 6);
    return result;
}

std::optional<Tournament::Result> Tournament::resultOf(int64_t closed)
{
    // round() first closes a stored round whose cycle has passed, so its result is already there
    // to find.
    const Value& stored = round()["results"][std::to_string(closed)];
    if (!stored.isObject())
        return std::nullopt;
    Result result;
    for (int group = 1; group <= kGroups; ++group)
        result.winners[group] = stored["winners"][group - 1].toInt64();
    result.finalistA = stored["finalistA"].toInt64();
    result.finalistB = stored["finalistB"].toInt64();
    return result;
}

std::optional<int64_t> Tournament::lastChampion()
{
    Value& stored = round();
    // Called for its side effect: fighterAt() stores "champion" when the final's last slot is
    // asked for, and the loop below prefers that to the round before.
    if (stage() >= kDecided)
        fighterAt(kFinalGroup, kSlots);
    for (const char* key : {"champion", "lastChampion"}) {
        if (stored.has(key))
            return stored[key].toInt64();
    }
    return std::nullopt;
}

} // namespace vaq::server

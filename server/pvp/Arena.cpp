/*
 * Ranks fighters on the zone's ladder and keeps a player's line-up, score and history in the
 * "arena" part of that player's state. Asking for a fighter's rank can itself enter it at the foot
 * of the ladder. The line-up starts as a copy of the campaign's, is filtered when read and is
 * rewritten by a placement; a rival who is a player is built from the same reading.
 */
#include "server/pvp/Arena.h"

#include <fmt/format.h>

namespace vaq::server {

Arena::Arena(Call& call)
    : call_(call)
    , ladder_(call)
{
}

int Arena::rankOf(int64_t id)
{
    const int rank = ladder_.rankOf(id);
    return rank > 0 ? rank : ladder_.append(id);
}

int64_t Arena::idAt(int rank)
{
    return ladder_.idAt(rank);
}

int Arena::size()
{
    return ladder_.size();
}

std::vector<int64_t> Arena::fighters(int64_t id)
{
    const int rank = rankOf(id);
    std::vector<int64_t> ids;
    // Rank 8 looks at 3 to 7; rank 3 finds only 1 and 2, and the next loop fills up from 4 on. A
    // place passed over here is also made up from below.
    for (int above = std::max(1, rank - kFighterCount); above < rank; ++above) {
        if (const int64_t other = idAt(above); isFighter(other))
            ids.push_back(other);
    }
    for (int below = rank + 1; ids.size() < kFighterCount && below <= size(); ++below) {
        if (const int64_t other = idAt(below); isFighter(other))
            ids.push_back(other);
    }
    return ids;
}

bool Arena::isFighter(int64_t id)
{
    if (isBot(id) ? !call_.tables.find("bot", id).isMissing() : call_.isPlayer(id))
        return true;
    call_.logOnce(fmt::format("the arena's ladder of zone {} holds {}, which is no player or bot of the zone; it is "
                              "left out of what is shown",
        call_.zone(), id));
    return false;
}

void Arena::settle(int64_t winner, int64_t loser)
{
    const int winnerRank = rankOf(winner);
    const int loserRank = rankOf(loser);
    // A winner at 9 who beats 4 trades places with it; a winner at 4 who beats 9 moves nobody.
    if (loserRank < winnerRank)
        ladder_.swap(winnerRank, loserRank);
}

Heroes::LineUp Arena::lineUp()
{
    const Heroes heroes(call_);
    if (!own().has("lineUp")) {
        const Heroes::LineUp campaign = heroes.lineUp();
        own().set("lineUp", Value::Items(campaign.begin(), campaign.end()));
    }
    Heroes::LineUp units{};
    const auto& stored = own()["lineUp"].items();
    for (size_t slot = 0; slot < units.size() && slot < stored.size(); ++slot) {
        const int unit = stored[slot].toInt();
        // Only the answer is filtered: a hero who is gone stays in the stored list until place()
        // writes the line-up back.
        units[slot] = unit == Heroes::kPlayer || heroes.find(unit) ? unit : Heroes::kNobody;
    }
    return units;
}

bool Arena::place(int unit, int slot)
{
    if (slot < 1 || slot > Heroes::kSlotCount)
        return false;
    if (unit != Heroes::kPlayer) {
        const auto hero = Heroes(call_).find(unit);
        if (!hero)
            return false;
        unit = hero->skinId;
    }
    Heroes::LineUp units = lineUp();
    // A unit already in the line-up trades slots, so A, B, C with C put in slot 1 becomes C, B, A;
    // a newcomer replaces whoever stands there.
    const auto from = std::ranges::find(units, unit);
    if (from != units.end())
        *from = units[slot - 1];
    else if (units[slot - 1] == Heroes::kPlayer)
        return false;
    units[slot - 1] = unit;
    own().set("lineUp", Value::Items(units.begin(), units.end()));
    return true;
}

Rival Arena::rival(int64_t id)
{
    if (isBot(id))
        return botRival(call_.tables, call_.now, id);
    Rival found;
    // lineUp() has to run inside asPlayer, because own() looks up the state of whoever the call
    // stands for at that moment.
    call_.asPlayer(id, [&] { found = playerRival(call_, lineUp()); });
    return found;
}

int Arena::score()
{
    return own()["score"].toInt();
}

void Arena::addScore(int amount)
{
    own().set("score", std::max(0, score() + amount));
    own().set("lastUpdateTime", call_.now);
}

void Arena::addHistory(const Battle& battle)
{
    const int64_t historyId = own()["nextHistoryId"].toInt64() + 1;
    own().set("nextHistoryId", historyId);
    Value entry = Value::object({{"historyId", historyId}, {"fightType", battle.isAttack ? 1 : 2},
        {"isWin", battle.isWin ? 1 : 0}, {"reward", battle.rankAfter}, {"createdTime", call_.now},
        {"otherId", battle.otherId}, {"name", battle.otherName}, {"fight", battle.record}});
    auto& list = own().edit("history").editItems();
    // Newest first, so that cutting the list to length drops the oldest.
    list.insert(list.begin(), std::move(entry));
    if (list.size() > kHistoryKept)
        list.resize(kHistoryKept);
}

int Arena::bonusOf(int rank)
{
    // Places 1, 2 and 3 earn 100, 90 and 80.
    if (rank <= 3)
        return 110 - 10 * rank;
    if (rank <= Arena::kTopCount)
        return 60;
    return rank <= 50 ? 40 : 20;
}

} // namespace vaq::server

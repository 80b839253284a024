#include "server/pvp/Ladder.h"

#include "server/frame/Database.h"
#include "server/frame/Log.h"
#include "server/pvp/Rivals.h"

namespace vaq::server {
namespace {
// Ranks run from 1 without a gap: a fighter enters at the foot, and a win swaps two places. The same fighter twice,
// which only a ladder of the build before could hold, counts at its first place.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS arena_ladder (zone INTEGER NOT NULL, rank INTEGER NOT NULL, "
    "player_id INTEGER NOT NULL, PRIMARY KEY (zone, rank)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS arena_ranks ON arena_ladder (zone, player_id, rank)",
};

// The build before kept the whole ladder as this part of the zone's state, {"ranks": [id, ...]}.
constexpr const char* kOldPart = "arenaLadder";

enum class OldPart { None, Empty, Readable, Unreadable };

// Read by the database in place, since the part grows with the players. An empty text is how a part that became
// missing was kept, and a part without "ranks" was a ladder not made yet. An entry that is no whole number ("100002",
// 1.0, null) is an id of nobody, as the move leaves it out.
OldPart lookAtOldPart(Database& database, int zone)
{
    const std::string sql = fmt::format(
        "SELECT CASE WHEN state.json = '' THEN {empty} "
        "WHEN NOT json_valid(state.json) OR json_type(state.json) != 'object' THEN {unreadable} "
        "WHEN json_type(state.json, '$.ranks') IS NULL THEN {empty} "
        "WHEN json_type(state.json, '$.ranks') != 'array' THEN {unreadable} "
        "ELSE {readable} END FROM state WHERE owner = ? AND part = ?",
        fmt::arg("empty", static_cast<int>(OldPart::Empty)), fmt::arg("readable", static_cast<int>(OldPart::Readable)),
        fmt::arg("unreadable", static_cast<int>(OldPart::Unreadable)));
    const Value found = database.query(sql.c_str(), {-zone, kOldPart});
    return found.size() == 0 ? OldPart::None : static_cast<OldPart>(found[0][0].toInt());
}

// The rank after the last, 1 on an empty ladder.
int footOf(Database& database, int zone)
{
    return static_cast<int>(
        database.query("SELECT max(rank) FROM arena_ladder WHERE zone = ?", {zone})[0][0].toInt64() + 1);
}

std::string unreadable(int zone)
{
    return fmt::format("the stored part \"{}\" of zone {} cannot be read", kOldPart, zone);
}

// The fixed cast, as a JSON list for the database.
std::string botList(const Tables& tables)
{
    Value ids = Value::array();
    for (const int64_t id : botIds(tables))
        ids.push(id);
    return ids.json();
}

// Into an empty ladder, in the old order, and the part dropped; false, with nothing changed, for a part that cannot be
// read. Each fighter keeps its first place, and an id that is no player or bot of the zone is left out; the ranks
// close up behind them.
bool takeOldPart(Database& database, const Tables& tables, int zone)
{
    const OldPart old = lookAtOldPart(database, zone);
    if (old == OldPart::Unreadable)
        return false;
    if (old == OldPart::Readable) {
        database.query(
            "INSERT INTO arena_ladder (zone, rank, player_id) "
            "SELECT ?1, row_number() OVER (ORDER BY first), fighter FROM ("
            "SELECT ranks.value AS fighter, min(ranks.key) AS first "
            "FROM state, json_each(state.json, '$.ranks') AS ranks WHERE state.owner = -?1 AND state.part = ?2 "
            "AND ranks.type = 'integer' GROUP BY ranks.value) "
            "WHERE fighter IN (SELECT value FROM json_each(?3)) "
            "OR EXISTS (SELECT 1 FROM accounts WHERE accounts.id = fighter AND accounts.zone = ?1)",
            {zone, kOldPart, botList(tables)});
        const int64_t places = database
                                   .query("SELECT json_array_length(json, '$.ranks') FROM state WHERE owner = ? AND "
                                          "part = ?",
                                       {-zone, kOldPart})[0][0]
                                   .toInt64();
        const int64_t leftOut = places - (footOf(database, zone) - 1);
        if (leftOut > 0) {
            writeLog("the arena's ladder of zone {} is moved into rows without {} of its {} places, which held a "
                     "fighter a second time or an id that is no player or bot of the zone",
                zone, leftOut, places);
        }
    }
    if (old != OldPart::None)
        database.query("DELETE FROM state WHERE owner = ? AND part = ?", {-zone, kOldPart});
    return true;
}
} // namespace

Ladder::Ladder(Call& call)
    : call_(call)
    , database_(call.database_)
{
}

void Ladder::open()
{
    if (isOpen_)
        return;
    const int zone = call_.zone_;
    if (footOf(database_, zone) > 1) {
        isOpen_ = true;
        return;
    }
    if (!takeOldPart(database_, call_.tables, zone))
        throw std::runtime_error(unreadable(zone));
    isOpen_ = true;
    if (footOf(database_, zone) == 1) {
        for (const int64_t id : botIds(call_.tables))
            append(id);
    }
}

int Ladder::rankOf(int64_t id)
{
    open();
    return static_cast<int>(
        database_.query("SELECT min(rank) FROM arena_ladder WHERE zone = ? AND player_id = ?", {call_.zone_, id})[0][0]
            .toInt64());
}

int64_t Ladder::idAt(int rank)
{
    open();
    const Value found =
        database_.query("SELECT player_id FROM arena_ladder WHERE zone = ? AND rank = ?", {call_.zone_, rank});
    return found.size() == 0 ? 0 : found[0][0].toInt64();
}

int Ladder::size()
{
    open();
    return footOf(database_, call_.zone_) - 1;
}

int Ladder::append(int64_t id)
{
    open();
    const int rank = footOf(database_, call_.zone_);
    database_.query("INSERT INTO arena_ladder (zone, rank, player_id) VALUES (?, ?, ?)", {call_.zone_, rank, id});
    return rank;
}

void Ladder::swap(int rank, int otherRank)
{
    const int64_t id = idAt(rank);
    const int64_t otherId = idAt(otherRank);
    const char* place = "UPDATE arena_ladder SET player_id = ? WHERE zone = ? AND rank = ?";
    database_.query(place, {otherId, call_.zone_, rank});
    database_.query(place, {id, call_.zone_, otherRank});
}

void Ladder::keepAll(Database& database, const Tables& tables)
{
    for (const char* statement : kSchema)
        database.query(statement);
    const Value zones = database.query("SELECT -owner FROM state WHERE part = ? AND owner < 0", {kOldPart});
    for (const Value& row : zones.items()) {
        const int zone = static_cast<int>(row[0].toInt64());
        if (footOf(database, zone) > 1)
            writeLog(
                "the arena's ladder of zone {} is kept in rows; the stored part \"{}\" is left unread", zone, kOldPart);
        else if (!takeOldPart(database, tables, zone))
            writeLog("{}; it is kept as it is, and the arena waits for it to be mended", unreadable(zone));
    }
}

} // namespace vaq::server

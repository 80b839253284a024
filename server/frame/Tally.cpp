#include "server/Tally.h"

#include "server/frame/Database.h"

#include <algorithm>
#include <bit>
#include <fmt/format.h>
#include <span>
#include <unordered_set>

namespace vaq::server {
namespace {
// Each group also keeps a tree of counts over its members' ids (a Fenwick tree): node i counts the members from
// i - lowBit(i) + 1 to i. A member's place and the n-th member then take one node for each bit of an id, and a change
// of a member one node for each bit above its lowest. Ids stay below the span, as every id that a request names does.
constexpr int64_t kSpan = int64_t{1} << 53;
constexpr size_t kRowsAStatement = 500;
constexpr int64_t kPlayersARead = 5000;

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS tallies (name TEXT PRIMARY KEY, basis TEXT NOT NULL) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS tally_members (tally TEXT NOT NULL, zone INTEGER NOT NULL, grp INTEGER NOT NULL, "
    "player_id INTEGER NOT NULL, PRIMARY KEY (tally, zone, grp, player_id)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS tally_groups_of ON tally_members (tally, player_id)",
    "CREATE TABLE IF NOT EXISTS tally_sizes (tally TEXT NOT NULL, zone INTEGER NOT NULL, grp INTEGER NOT NULL, "
    "size INTEGER NOT NULL, PRIMARY KEY (tally, zone, grp)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS tally_counts (tally TEXT NOT NULL, zone INTEGER NOT NULL, grp INTEGER NOT NULL, "
    "node INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (tally, zone, grp, node)) WITHOUT ROWID",
    // Parts that no tally could read, which the tallies' answers wait for.
    "CREATE INDEX IF NOT EXISTS unreadable_parts ON state (part, owner) WHERE NOT json_valid(json)",
};

std::vector<const Tally*>& registry()
{
    static std::vector<const Tally*> tallies;
    return tallies;
}

int64_t lowBit(int64_t i)
{
    return i & -i;
}

void requireInSpan(int64_t playerId)
{
    if (playerId < 1 || playerId >= kSpan)
        throw std::logic_error(fmt::format("player id {} is beyond what the tallies count", playerId));
}

/// "(?1, 2, 7, 10000101, 1), ..." for rows of numbers after the tally's name.
std::string rowsText(std::span<const std::vector<int64_t>> rows)
{
    std::string text;
    for (const std::vector<int64_t>& row : rows) {
        text += text.empty() ? "(?1" : ", (?1";
        for (const int64_t number : row)
            fmt::format_to(std::back_inserter(text), ", {}", number);
        text += ")";
    }
    return text;
}

void insertRows(
    Database& database, const std::string& name, const char* head, const std::vector<std::vector<int64_t>>& rows)
{
    for (size_t first = 0; first < rows.size(); first += kRowsAStatement) {
        const size_t count = std::min(kRowsAStatement, rows.size() - first);
        const std::string sql = head + rowsText(std::span(rows).subspan(first, count));
        database.query(sql.c_str(), {name});
    }
}

/// The part as a request would read it; nothing when it cannot be read.
std::optional<Value> readPart(const Value& stored)
{
    const std::string text = stored.toText();
    if (text.empty())
        return Value();
    return Value::parse(text);
}

Tally::Groups sorted(Tally::Groups groups)
{
    std::ranges::sort(groups);
    groups.erase(std::ranges::unique(groups).begin(), groups.end());
    return groups;
}
} // namespace

struct Tally::Key {
    Database& database;
    const std::string& name;
    int zone;
    int64_t group;

    /// Adds or takes away one member.
    void change(int64_t playerId, int delta) const
    {
        requireInSpan(playerId);
        if (delta > 0) {
            database.query("INSERT INTO tally_members (tally, zone, grp, player_id) VALUES (?, ?, ?, ?)",
                {name, zone, group, playerId});
        } else {
            database.query("DELETE FROM tally_members WHERE tally = ? AND zone = ? AND grp = ? AND player_id = ?",
                {name, zone, group, playerId});
        }
        database.query("INSERT INTO tally_sizes (tally, zone, grp, size) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT (tally, zone, grp) DO UPDATE SET size = size + excluded.size",
            {name, zone, group, delta});
        std::vector<std::vector<int64_t>> nodes;
        for (int64_t node = playerId; node <= kSpan; node += lowBit(node))
            nodes.push_back({zone, group, node, delta});
        const std::string sql = "INSERT INTO tally_counts (tally, zone, grp, node, count) VALUES " + rowsText(nodes)
            + " ON CONFLICT (tally, zone, grp, node) DO UPDATE SET count = count + excluded.count";
        database.query(sql.c_str(), {name});
    }

    int64_t countAt(int64_t node) const
    {
        return database
            .query("SELECT count FROM tally_counts WHERE tally = ? AND zone = ? AND grp = ? AND node = ?",
                {name, zone, group, node})[0][0]
            .toInt64();
    }

    /// Members from 1 to `last`.
    int64_t countTo(int64_t last) const
    {
        std::string nodes;
        for (int64_t node = last; node > 0; node -= lowBit(node))
            fmt::format_to(std::back_inserter(nodes), "{}{}", nodes.empty() ? "" : ", ", node);
        if (nodes.empty())
            return 0;
        const std::string sql = "SELECT coalesce(sum(count), 0) FROM tally_counts WHERE tally = ? AND zone = ? "
                                "AND grp = ? AND node IN ("
            + nodes + ")";
        return database.query(sql.c_str(), {name, zone, group})[0][0].toInt64();
    }
};

Tally::Tally(std::string name, std::string part, Grouping grouping, Basis basis)
    : name_(std::move(name))
    , part_(std::move(part))
    , grouping_(std::move(grouping))
    , basis_(std::move(basis))
{
    registry().push_back(this);
}

Tally::Key Tally::keyOf(Call& call, int64_t group) const
{
    return {call.database_, name_, call.zone_, group};
}

int64_t Tally::size(Call& call, int64_t group) const
{
    return call.database_
        .query(
            "SELECT size FROM tally_sizes WHERE tally = ? AND zone = ? AND grp = ?", {name_, call.zone_, group})[0][0]
        .toInt64();
}

int64_t Tally::sizeAbove(Call& call, int64_t group) const
{
    return call.database_
        .query("SELECT coalesce(sum(size), 0) FROM tally_sizes WHERE tally = ? AND zone = ? AND grp > ?",
            {name_, call.zone_, group})[0][0]
        .toInt64();
}

bool Tally::holds(Call& call, int64_t group, int64_t playerId) const
{
    return call.database_
               .query("SELECT 1 FROM tally_members WHERE tally = ? AND zone = ? AND grp = ? AND player_id = ?",
                   {name_, call.zone_, group, playerId})
               .size()
        > 0;
}

int64_t Tally::countBefore(Call& call, int64_t group, int64_t playerId) const
{
    return keyOf(call, group).countTo(std::clamp<int64_t>(playerId - 1, 0, kSpan));
}

// From the highest node down, each node taken whose count still fits: the nodes above the largest member each hold
// the whole group, so the walk starts below it.
int64_t Tally::memberAt(Call& call, int64_t group, int64_t index) const
{
    const Key key = keyOf(call, group);
    const int64_t largest = call.database_
                                .query("SELECT max(player_id) FROM tally_members WHERE tally = ? AND zone = ? "
                                       "AND grp = ?",
                                    {name_, call.zone_, group})[0][0]
                                .toInt64();
    if (index < 0 || largest < 1)
        throw std::logic_error(fmt::format("no member {} in group {} of the tally {}", index, group, name_));
    int64_t position = 0;
    int64_t left = index;
    for (int64_t bit = std::bit_floor(static_cast<uint64_t>(largest)); bit > 0; bit >>= 1) {
        const int64_t count = key.countAt(position + bit);
        if (count <= left) {
            position += bit;
            left -= count;
        }
    }
    return position + 1;
}

std::vector<int64_t> Tally::firstFromTop(Call& call, int count) const
{
    std::vector<int64_t> ids;
    const Value groups = call.database_.query(
        "SELECT grp FROM tally_sizes WHERE tally = ? AND zone = ? AND size > 0 ORDER BY grp DESC LIMIT ?",
        {name_, call.zone_, count});
    for (const Value& group : groups.items()) {
        if (std::ssize(ids) >= count)
            break;
        const Value members = call.database_.query(
            "SELECT player_id FROM tally_members WHERE tally = ? AND zone = ? AND grp = ? ORDER BY player_id LIMIT ?",
            {name_, call.zone_, group[0], count - std::ssize(ids)});
        for (const Value& member : members.items())
            ids.push_back(member[0].toInt64());
    }
    return ids;
}

void Tally::requireReadable(Call& call, std::initializer_list<int64_t> besides) const
{
    const Value unreadable = call.database_.query(
        "SELECT owner FROM state WHERE part = ? AND NOT json_valid(json) AND owner > 0 ORDER BY owner", {part_});
    for (const Value& row : unreadable.items()) {
        const int64_t owner = row[0].toInt64();
        if (std::ranges::find(besides, owner) == besides.end()
            && call.database_.query("SELECT id FROM accounts WHERE id = ? AND zone = ?", {owner, call.zone_}).size()
                > 0)
            call.load(owner, part_); // throws, but for a part that became missing
    }
}

void Tally::keepAll(Database& database, const Tables& tables)
{
    for (const char* statement : kSchema)
        database.query(statement);
    for (const Tally* tally : registry()) {
        const std::string basis = tally->basis_(tables);
        const Value built = database.query("SELECT basis FROM tallies WHERE name = ?", {tally->name_});
        if (built.size() == 0 || built[0][0].toText() != basis)
            tally->build(database, tables);
    }
}

// Reads every player's part once, a few thousand at a time. A part that cannot be read leaves its player out, and
// the basis unwritten, so that the next start builds the tally again; until then every answer waits for it.
void Tally::build(Database& database, const Tables& tables) const
{
    for (const char* table : {"tally_members", "tally_sizes", "tally_counts"})
        database.query(fmt::format("DELETE FROM {} WHERE tally = ?", table).c_str(), {name_});

    std::map<std::pair<int, int64_t>, std::vector<int64_t>> members; // ids in order, by zone and group
    bool isWhole = true;
    for (int64_t after = 0;;) {
        const Value rows = database.query(
            "SELECT accounts.id, accounts.zone, state.json FROM accounts LEFT JOIN state "
            "ON state.owner = accounts.id AND state.part = ? WHERE accounts.id > ? ORDER BY accounts.id LIMIT ?",
            {part_, after, kPlayersARead});
        if (rows.size() == 0)
            break;
        for (const Value& row : rows.items()) {
            const int64_t id = row[0].toInt64();
            after = id;
            const std::optional<Value> part = readPart(row[2]);
            if (!part) {
                fmt::print(stderr,
                    "vaq-server: the stored part \"{}\" of player {} cannot be read, so the tally {} "
                    "leaves it out\n",
                    part_, id, name_);
                isWhole = false;
                continue;
            }
            for (const int64_t group : sorted(grouping_(tables, *part))) {
                requireInSpan(id);
                members[{static_cast<int>(row[1].toInt64()), group}].push_back(id);
            }
        }
    }

    std::vector<std::vector<int64_t>> memberRows;
    std::vector<std::vector<int64_t>> sizeRows;
    std::vector<std::vector<int64_t>> countRows;
    for (const auto& [key, ids] : members) {
        const auto [zone, group] = key;
        sizeRows.push_back({zone, group, std::ssize(ids)});
        // Only the nodes that some member's chain reaches; the chains join soon, and each is walked until it does.
        std::unordered_set<int64_t> nodes;
        for (const int64_t id : ids) {
            memberRows.push_back({zone, group, id});
            for (int64_t node = id; node <= kSpan && nodes.insert(node).second; node += lowBit(node)) {
            }
        }
        const auto upTo = [&ids](int64_t last) { return std::ranges::upper_bound(ids, last) - ids.begin(); };
        for (const int64_t node : nodes)
            countRows.push_back({zone, group, node, upTo(node) - upTo(node - lowBit(node))});
    }
    insertRows(database, name_, "INSERT INTO tally_members (tally, zone, grp, player_id) VALUES ", memberRows);
    insertRows(database, name_, "INSERT INTO tally_sizes (tally, zone, grp, size) VALUES ", sizeRows);
    insertRows(database, name_, "INSERT INTO tally_counts (tally, zone, grp, node, count) VALUES ", countRows);

    database.query("DELETE FROM tallies WHERE name = ?", {name_});
    if (isWhole)
        database.query("INSERT INTO tallies (name, basis) VALUES (?, ?)", {name_, basis_(tables)});
}

void Tally::follow(
    Database& database, const Tables& tables, int zone, int64_t playerId, const std::string& part, const Value& value)
{
    for (const Tally* tally : registry()) {
        if (tally->part_ != part)
            continue;
        const Groups now = sorted(tally->grouping_(tables, value));
        const Value rows =
            database.query("SELECT grp FROM tally_members WHERE tally = ? AND player_id = ?", {tally->name_, playerId});
        Groups before;
        for (const Value& row : rows.items())
            before.push_back(row[0].toInt64());
        before = sorted(before);
        for (const int64_t group : before) {
            if (!std::ranges::binary_search(now, group))
                Key{database, tally->name_, zone, group}.change(playerId, -1);
        }
        for (const int64_t group : now) {
            if (!std::ranges::binary_search(before, group))
                Key{database, tally->name_, zone, group}.change(playerId, 1);
        }
    }
}

} // namespace vaq::server

#include "server/Tally.h"

#include "server/frame/Database.h"

#include <algorithm>
#include <bit>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unordered_set>

namespace vaq::server {
namespace {
// Beside its members, each group keeps a tree of counts (a Fenwick tree) over buckets of ids that follow each other:
// node i counts the members in buckets i - lowBit(i) + 1 to i, the first bucket being 1. A member's place and the
// n-th member then take one node for each bit of a bucket, and a bucket's few members; a change of a member takes one
// node for each bit above the bucket's lowest. Ids stay below 2 to the 53, as every id that a request names does.
constexpr int kBucketBits = 8;
constexpr int64_t kBuckets = int64_t{1} << (53 - kBucketBits);

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS tallies (name TEXT PRIMARY KEY, basis TEXT NOT NULL) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS tally_members (tally TEXT NOT NULL, zone INTEGER NOT NULL, grp INTEGER NOT NULL, "
    "player_id INTEGER NOT NULL, PRIMARY KEY (tally, zone, grp, player_id)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS tally_groups_of ON tally_members (tally, player_id)",
    "CREATE TABLE IF NOT EXISTS tally_sizes (tally TEXT NOT NULL, zone INTEGER NOT NULL, grp INTEGER NOT NULL, "
    "size INTEGER NOT NULL, PRIMARY KEY (tally, zone, grp)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS tally_counts (tally TEXT NOT NULL, zone INTEGER NOT NULL, grp INTEGER NOT NULL, "
    "node INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (tally, zone, grp, node)) WITHOUT ROWID",
    // The parts that a tally cannot read, which its answers leave out.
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

/// The tree's node of the bucket that holds the id.
int64_t bucketOf(int64_t playerId)
{
    if (playerId < 1 || playerId >= kBuckets << kBucketBits)
        throw std::logic_error(fmt::format("player id {} is beyond what the tallies count", playerId));
    return (playerId >> kBucketBits) + 1;
}

/// The first id of the bucket.
int64_t firstIdOf(int64_t bucket)
{
    return (bucket - 1) << kBucketBits;
}

// The stored parts of the tally, with one that is no JSON read as none, so that the grouping never reads it.
constexpr const char* kParts = "SELECT owner, CASE WHEN json_valid(json) THEN json END AS json FROM state";

std::string basisOf(const Tally::Grouping& grouping)
{
    return fmt::format("SELECT {} FROM part{} WHERE {}", grouping.group, grouping.from, grouping.where);
}

/// The nodes of a group's tree with their counts, from its buckets in order with the members of each. Only the nodes
/// that some bucket's chain reaches: the chains join soon, and each is walked until it does.
std::vector<std::pair<int64_t, int64_t>> treeOf(const std::vector<std::pair<int64_t, int64_t>>& buckets)
{
    std::vector<int64_t> upTo; // the members of the buckets up to each
    std::unordered_set<int64_t> reached;
    for (const auto& [bucket, members] : buckets) {
        upTo.push_back((upTo.empty() ? 0 : upTo.back()) + members);
        for (int64_t node = bucket; node <= kBuckets && reached.insert(node).second; node += lowBit(node)) {
        }
    }
    const auto countTo = [&](int64_t bucket) {
        const auto after = std::ranges::upper_bound(buckets, bucket, {}, &std::pair<int64_t, int64_t>::first);
        return after == buckets.begin() ? 0 : upTo[after - buckets.begin() - 1];
    };
    std::vector<std::pair<int64_t, int64_t>> tree;
    for (const int64_t node : reached)
        tree.emplace_back(node, countTo(node) - countTo(node - lowBit(node)));
    std::ranges::sort(tree);
    return tree;
}

std::vector<int64_t> sorted(std::vector<int64_t> groups)
{
    std::ranges::sort(groups);
    // Clang 14 cannot take the subrange that std::ranges::unique returns from libstdc++ 12.
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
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
        std::string nodes;
        for (int64_t node = bucketOf(playerId); node <= kBuckets; node += lowBit(node))
            fmt::format_to(std::back_inserter(nodes), "{}(?1, ?2, ?3, {}, ?4)", nodes.empty() ? "" : ", ", node);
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
        const std::string sql = "INSERT INTO tally_counts (tally, zone, grp, node, count) VALUES " + nodes
            + " ON CONFLICT (tally, zone, grp, node) DO UPDATE SET count = count + excluded.count";
        database.query(sql.c_str(), {name, zone, group, delta});
    }

    int64_t countAt(int64_t node) const
    {
        return database
            .query("SELECT count FROM tally_counts WHERE tally = ? AND zone = ? AND grp = ? AND node = ?",
                {name, zone, group, node})[0][0]
            .toInt64();
    }

    /// Members in the buckets up to this one.
    int64_t countTo(int64_t bucket) const
    {
        std::string nodes;
        for (int64_t node = bucket; node > 0; node -= lowBit(node))
            fmt::format_to(std::back_inserter(nodes), "{}{}", nodes.empty() ? "" : ",", node);
        if (nodes.empty())
            return 0;
        // Joined rather than "node IN (...)", which would fill a temporary table.
        return database
            .query("SELECT coalesce(sum(count), 0) FROM json_each(?4) AS chain JOIN tally_counts "
                   "ON tally = ?1 AND zone = ?2 AND grp = ?3 AND node = chain.value",
                {name, zone, group, "[" + nodes + "]"})[0][0]
            .toInt64();
    }
};

Tally::Tally(std::string name, std::string part, std::function<Grouping(const Tables&)> grouping)
    : name_(std::move(name))
    , part_(std::move(part))
    , grouping_(std::move(grouping))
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
    const int64_t bucket = bucketOf(playerId);
    const int64_t inBucket = call.database_
                                 .query("SELECT count(*) FROM tally_members WHERE tally = ? AND zone = ? AND grp = ? "
                                        "AND player_id >= ? AND player_id < ?",
                                     {name_, call.zone_, group, firstIdOf(bucket), playerId})[0][0]
                                 .toInt64();
    return keyOf(call, group).countTo(bucket - 1) + inBucket;
}

// From the highest node down, each node taken whose count still fits finds the bucket; the buckets above the largest
// member's each hold the whole group, so the walk starts below it.
int64_t Tally::memberAt(Call& call, int64_t group, int64_t index) const
{
    const int64_t largest = call.database_
                                .query("SELECT max(player_id) FROM tally_members WHERE tally = ? AND zone = ? "
                                       "AND grp = ?",
                                    {name_, call.zone_, group})[0][0]
                                .toInt64();
    if (index < 0 || largest < 1)
        throw std::logic_error(fmt::format("no member {} in group {} of the tally {}", index, group, name_));
    const Key key = keyOf(call, group);
    int64_t before = 0; // the last bucket before the member's
    int64_t left = index;
    for (int64_t bit = std::bit_floor(static_cast<uint64_t>(bucketOf(largest))); bit > 0; bit >>= 1) {
        const int64_t count = key.countAt(before + bit);
        if (count <= left) {
            before += bit;
            left -= count;
        }
    }
    const Value member = call.database_.query("SELECT player_id FROM tally_members WHERE tally = ? AND zone = ? "
                                              "AND grp = ? AND player_id >= ? ORDER BY player_id LIMIT 1 OFFSET ?",
        {name_, call.zone_, group, firstIdOf(before + 1), left});
    return member[0][0].toInt64();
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

std::vector<int64_t> Tally::groupsOf(Call& call, int64_t playerId) const
{
    const Value rows = call.database_.query(
        "SELECT grp FROM tally_members WHERE tally = ? AND player_id = ? AND zone = ?", {name_, playerId, call.zone_});
    std::vector<int64_t> groups;
    for (const Value& row : rows.items())
        groups.push_back(row[0].toInt64());
    return groups;
}

void Tally::keepAll(Database& database, const Tables& tables)
{
    for (const char* statement : kSchema)
        database.query(statement);
    for (const Tally* tally : registry()) {
        const Value built = database.query("SELECT basis FROM tallies WHERE name = ?", {tally->name_});
        if (built.size() == 0 || built[0][0].toText() != basisOf(tally->grouping_(tables)))
            tally->build(database, tables);
    }
}

// A part that cannot be read leaves its player out, and the grouping unwritten, so that the next start builds the
// tally again and takes the player in once the part is mended.
void Tally::build(Database& database, const Tables& tables) const
{
    const Grouping grouping = grouping_(tables);
    for (const char* table : {"tally_members", "tally_sizes", "tally_counts"})
        database.query(fmt::format("DELETE FROM {} WHERE tally = ?", table).c_str(), {name_});
    const std::string members = fmt::format(
        "INSERT OR IGNORE INTO tally_members (tally, zone, grp, player_id) SELECT ?1, accounts.zone, {}, accounts.id "
        "FROM accounts JOIN ({} WHERE part = ?2) AS part ON part.owner = accounts.id{} "
        "WHERE part.json IS NOT NULL AND ({}) ORDER BY 2, 3, 4",
        grouping.group, kParts, grouping.from, grouping.where);
    database.query(members.c_str(), {name_, part_});
    database.query("INSERT INTO tally_sizes (tally, zone, grp, size) SELECT tally, zone, grp, count(*) "
                   "FROM tally_members WHERE tally = ? GROUP BY zone, grp",
        {name_});

    const Value buckets = database.query(fmt::format("SELECT zone, grp, (player_id >> {}) + 1 AS bucket, count(*) "
                                                     "FROM tally_members WHERE tally = ? GROUP BY zone, grp, bucket "
                                                     "ORDER BY zone, grp, bucket",
                                             kBucketBits)
                                             .c_str(),
        {name_});
    const auto sameGroup = [](const Value& a, const Value& b) { return a[0] == b[0] && a[1] == b[1]; };
    for (auto first = buckets.items().begin(); first != buckets.items().end();) {
        std::vector<std::pair<int64_t, int64_t>> group;
        auto next = first;
        for (; next != buckets.items().end() && sameGroup(*next, *first); ++next)
            group.emplace_back((*next)[2].toInt64(), (*next)[3].toInt64());
        std::string nodes;
        for (const auto& [node, count] : treeOf(group))
            fmt::format_to(std::back_inserter(nodes), "{}[{},{}]", nodes.empty() ? "" : ",", node, count);
        // One list in one statement, which the database takes apart far quicker than it reads a statement a row.
        database.query("INSERT INTO tally_counts (tally, zone, grp, node, count) "
                       "SELECT ?, ?, ?, value ->> 0, value ->> 1 FROM json_each(?)",
            {name_, (*first)[0], (*first)[1], "[" + nodes + "]"});
        first = next;
    }

    const Value unreadable = database.query("SELECT owner FROM state JOIN accounts ON accounts.id = state.owner "
                                            "WHERE state.part = ? AND NOT json_valid(state.json) AND state.json != ''",
        {part_});
    for (const Value& row : unreadable.items()) {
        fmt::print(stderr,
            "vaq-server: the stored part \"{}\" of player {} cannot be read; the tally {} leaves it out\n", part_,
            row[0].toInt64(), name_);
    }
    database.query("DELETE FROM tallies WHERE name = ?", {name_});
    if (unreadable.size() == 0)
        database.query("INSERT INTO tallies (name, basis) VALUES (?, ?)", {name_, basisOf(grouping)});
}

// Read from the stored row, as the tally was built: the part as a subquery of its table is read in place, where one of
// a bound value would be copied into a temporary table first.
void Tally::follow(Database& database, const Tables& tables, int zone, int64_t playerId, const std::string& part)
{
    for (const Tally* tally : registry()) {
        if (tally->part_ != part)
            continue;
        const Grouping grouping = tally->grouping_(tables);
        const std::string sql = fmt::format(
            "SELECT {} FROM ({} WHERE owner = ?1 AND part = ?2) AS part{} WHERE part.json IS NOT NULL AND ({})",
            grouping.group, kParts, grouping.from, grouping.where);
        const Value found = database.query(sql.c_str(), {playerId, part});
        std::vector<int64_t> now;
        for (const Value& row : found.items())
            now.push_back(row[0].toInt64());
        now = sorted(now);
        const Value rows =
            database.query("SELECT grp FROM tally_members WHERE tally = ? AND player_id = ?", {tally->name_, playerId});
        std::vector<int64_t> before;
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

// Groups of a zone's players, kept in the database beside the part of their state that sorts them, for the requests
// that choose among all players: how many a group holds, how many of its members come before one, its n-th member
// and the first members of the highest groups each take a few lookups, however many players there are. Within a
// group, members go by their ids.
//
// The database itself reads a player's groups from the stored part, so that it fills a tally as quickly as it reads
// the parts. The tally is changed with the part, in the transaction that writes it: it holds what is stored, and what
// the request has changed and not yet written is not in it.
#pragma once

#include "server/Call.h"

namespace vaq::server {

class Tally {
public:
    /// SQL that finds the groups of a player in the JSON of the part, `part.json`, where it is valid:
    /// "SELECT <group> FROM part<from> WHERE <where>"; a group found twice counts once. The text names every value
    /// that it reads of the tables, so that it tells when a tally was built on another pack.
    ///
    /// It runs at each write of the part, under the world's lock, so it needs no temporary table: no DISTINCT, no
    /// ORDER BY, no "IN" list of more than two values. Each such table takes a block of memory that the process may
    /// have to map anew, which then waits behind the hashes of passwords mapping far larger ones.
    struct Grouping {
        std::string group;
        std::string from; ///< such as ", json_each(part.json) AS stack"; may be empty
        std::string where;
    };

    /// `name` is how the database knows it. When the server starts with a grouping other than the one that the tally
    /// was built on, or in a file without it, the tally is built again from every stored part.
    Tally(std::string name, std::string part, std::function<Grouping(const Tables&)> grouping);
    Tally(const Tally&) = delete;

    int64_t size(Call& call, int64_t group) const;
    /// Of every group above this one.
    int64_t sizeAbove(Call& call, int64_t group) const;
    bool holds(Call& call, int64_t group, int64_t playerId) const;
    /// The members of the group with a smaller id.
    int64_t countBefore(Call& call, int64_t group, int64_t playerId) const;
    /// The member with `index` members before it; `index` is below the group's size.
    int64_t memberAt(Call& call, int64_t group, int64_t index) const;
    /// Up to `count` members, from the highest group down and by id within each.
    std::vector<int64_t> firstFromTop(Call& call, int count) const;

    /// The groups that hold the player.
    std::vector<int64_t> groupsOf(Call& call, int64_t playerId) const;
    /// The players of the zone whose part cannot be read, by id. The tally may still hold them as they were stored
    /// before, and a request that cannot show them leaves them out itself. Each is logged once a request.
    std::vector<int64_t> damaged(Call& call) const { return call.damagedPlayers(part_); }

    // For the frame.
    /// Makes the tallies' tables in a file without them, and builds anew each tally whose grouping changed. Runs in
    /// the caller's transaction.
    static void keepAll(Database& database, const Tables& tables);
    /// After the part of that player of the zone was written.
    static void follow(Database& database, const Tables& tables, int zone, int64_t playerId, const std::string& part);

private:
    struct Key;

    Key keyOf(Call& call, int64_t group) const;
    void build(Database& database, const Tables& tables) const;

    std::string name_;
    std::string part_;
    std::function<Grouping(const Tables&)> grouping_;
};

} // namespace vaq::server

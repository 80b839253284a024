#include "server/methods/LevelRanks.h"

#include "server/Tally.h"
#include "server/model/Role.h"

#include <algorithm>

namespace vaq::server {
namespace {
const RankEntry kCast[] = {
    {0, "ดาบไร้ชื่อ", "boy_1.png", 45, 5, 1},
    {0, "อินทรีทะเลทราย", "boy_1.png", 41, 4, 5},
    {0, "เงาจันทร์", "girl_1.png", 38, 4, 3},
    {0, "ขลุ่ยหยก", "girl_1.png", 33, 3, 2},
    {0, "หมัดเหล็กเฒ่า", "boy_1.png", 27, 3, 4},
    {0, "นางพญาบุปผา", "girl_1.png", 22, 2, 2},
    {0, "ศิษย์ภูเขาเมฆ", "boy_1.png", 15, 2, 1},
    {0, "คนเดินทางเงียบ", "boy_1.png", 9, 1, 3},
};

bool isRanked(const Role& role)
{
    return role.initState() != Role::kUnnamed;
}

/// Players with a place, by level: the level and the state of the role as Role reads the numbers that it stores.
const Tally kByLevel("level", "role", [](const Tables&) {
    return Tally::Grouping{
        .group = "max(1, min(2147483647, CAST(coalesce(json_extract(part.json, '$.level'), 0) AS INTEGER)))",
        .where = "CAST(coalesce(json_extract(part.json, '$.initState'), 0) AS INTEGER) != 0"};
});

RankEntry entryOf(Call& call, int64_t id)
{
    RankEntry entry;
    call.asPlayer(id, [&] {
        const Role role(call);
        entry = {
            id, role.name(), role.avatar(), role.level(), 1 + static_cast<int>(id % 5), 1 + static_cast<int>(id % 5)};
    });
    return entry;
}
} // namespace

// The tally holds the player as stored; the request may have changed that, so the player is read from the request.
// A role that cannot be read has no place, and may still be held as it was before.
std::vector<RankEntry> levelRanking(Call& call, int count)
{
    const std::vector<int64_t> damaged = kByLevel.damaged(call);
    std::vector<RankEntry> entries(std::begin(kCast), std::end(kCast));
    for (const int64_t id : kByLevel.firstFromTop(call, count + 1 + static_cast<int>(damaged.size()))) {
        if (id != call.playerId() && !std::ranges::binary_search(damaged, id))
            entries.push_back(entryOf(call, id));
    }
    if (isRanked(Role(call)))
        entries.push_back(entryOf(call, call.playerId()));
    std::ranges::stable_sort(entries, [](const RankEntry& a, const RankEntry& b) {
        return a.level != b.level ? a.level > b.level : a.playerId < b.playerId;
    });
    entries.resize(std::min<size_t>(entries.size(), std::max(count, 0)));
    return entries;
}

// A level never falls, so the player as stored is never above the player as the request has it.
int levelRankOf(Call& call)
{
    const Role own(call);
    const bool isOwnRanked = isRanked(own);
    const int level = own.level();
    const auto isAhead = [&](int64_t group, int64_t id) {
        return !isOwnRanked || group > level || (group == level && id < call.playerId());
    };
    int64_t damagedAhead = 0; // held by the tally, and left out
    for (const int64_t id : kByLevel.damaged(call)) {
        for (const int64_t group : kByLevel.groupsOf(call, id))
            damagedAhead += isAhead(group, id) ? 1 : 0;
    }
    const auto cast = static_cast<int64_t>(std::size(kCast));
    if (!isOwnRanked)
        return static_cast<int>(cast + kByLevel.sizeAbove(call, 0) - damagedAhead + 1);
    const int64_t castAhead =
        std::ranges::count_if(kCast, [level](const RankEntry& each) { return each.level >= level; });
    return static_cast<int>(castAhead + kByLevel.sizeAbove(call, level)
        + kByLevel.countBefore(call, level, call.playerId()) - damagedAhead + 1);
}

} // namespace vaq::server

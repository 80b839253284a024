#include "server/methods/LevelRanks.h"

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
} // namespace

std::vector<RankEntry> levelRanking(Call& call)
{
    std::vector<RankEntry> entries(std::begin(kCast), std::end(kCast));
    for (const int64_t id : call.playerIds()) {
        call.asPlayer(id, [&] {
            const Role role(call);
            if (role.initState() == Role::kUnnamed)
                return;
            entries.push_back({id, role.name(), role.avatar(), role.level(), 1 + static_cast<int>(id % 5),
                1 + static_cast<int>(id % 5)});
        });
    }
    std::ranges::stable_sort(entries, std::greater<>(), &RankEntry::level);
    return entries;
}

int levelRankOf(Call& call)
{
    const auto entries = levelRanking(call);
    const auto own = std::ranges::find(entries, call.playerId(), &RankEntry::playerId);
    return own == entries.end() ? static_cast<int>(entries.size()) + 1 : static_cast<int>(own - entries.begin()) + 1;
}

} // namespace vaq::server

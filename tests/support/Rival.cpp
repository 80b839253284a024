/*
 * Brings one player of the given world up to a fixed level with fixed equipment, in a single edit.
 */
#include "tests/support/Rival.h"

#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/support/WirePlayer.h"

namespace vaq::test {
namespace {
constexpr int kLevel = 30;
// Slot and item: a sabre, a move, the earth internal, a mirror.
constexpr std::pair<int, int> kWorn[] = {{0, 1610204}, {2, 1620302}, {5, 1630503}, {6, 1640202}};
constexpr int kSpare = 1620101;
} // namespace

int64_t makeRival(server::World& world)
{
    WirePlayer rival(world, "rival");
    rival.edit([](server::Call& call) {
        server::Role role(call);
        // A rival that has the level is left as it is; going on would add the items a second time.
        if (role.level() >= kLevel)
            return;
        role.setIdentity(kRivalName, "girl_1.png");
        role.reachInitState(server::Role::kPlaying);
        // Each turn adds what the next level needs, whatever the level at the start.
        while (role.level() < kLevel)
            role.addExp(role.expToNextLevel());
        server::Equipment equipment(call);
        for (const auto& [slot, equipId] : kWorn)
            equipment.wear(equipment.add(equipId), slot);
        equipment.add(kSpare);
    });
    return rival.id;
}

} // namespace vaq::test

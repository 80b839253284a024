/*
 * Splits a requirement text into pairs of prop id and amount and looks each prop up in the
 * player's stacks, where a missing stack counts as 0 owned.
 */
#include "data/NeedPropManager.h"

#include "base/Text.h"
#include "data/Entries.h"
#include "data/manager/ManagerProp.h"

namespace vaq {

std::vector<PropNeed> NeedPropManager::getObjs(std::string_view requirement)
{
    std::vector<PropNeed> needs;
    if (!contains(requirement, ","))
        return needs;
    for (const Entry& entry : entriesOf(requirement)) {
        const auto stack = ManagerProp::playerProp.at(entry.number(0));
        needs.push_back({entry.number(0), entry.number(1), stack ? stack->num : 0});
    }
    return needs;
}

} // namespace vaq

// Reads a requirement text ("200101,2;200113,1") against the props that the player owns.
#pragma once

#include <string_view>
#include <vector>

namespace vaq {

struct PropNeed {
    int propId = 0;
    int needed = 0;
    int owned = 0;
    bool operator==(const PropNeed&) const = default;
};

class NeedPropManager {
public:
    /// None for a text without a comma. Rare books do not count as owned.
    static std::vector<PropNeed> getObjs(std::string_view requirement);
};

} // namespace vaq

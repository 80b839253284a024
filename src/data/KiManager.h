// Texts about ki: the ids in a hero's ki text, the names of the holes, and what two colours compose into.
#pragma once

#include <string>

namespace vaq {

class KiManager {
public:
    static constexpr int kHoleCount = 8;

    /// "11,1200003;12,1200107" gives "1200003,1200107".
    static std::string getKiIds(std::string_view kiText);
    /// The name of hole 0 to 7; empty for any other.
    static std::string getName(int index);
    /// Empty when the sum of the colours has no text.
    static std::string getComposeString(int colorA, int colorB);
    /// The name and stats of every first-level ki that the two colours may give.
    static std::string getComposeResult(int colorA, int colorB);
    static std::string getColorById(int color);
};

} // namespace vaq

// The avatars that a new player may choose from.
#pragma once

#include <string_view>

namespace vaq {

struct Avatar {
    const char* child; ///< in the layout of role creation
    const char* file; ///< what the server keeps
    const char* commentKey;

    bool isBoy() const { return std::string_view(file).find("boy") != std::string_view::npos; }
};

inline constexpr Avatar kAvatars[] = {
    {"child_1", "boy_1.png", "functions.selectRole.NamingBox_9"},
    {"child_3", "girl_1.png", "functions.selectRole.NamingBox_8"},
    {"child_4", "boy_2.png", "functions.selectRole.NamingBox_7"},
    {"child_5", "girl_2.png", "functions.selectRole.NamingBox_6"},
};

} // namespace vaq

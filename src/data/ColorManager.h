// The colour in which a name of some quality is written.
#pragma once

#include "display/Geometry.h"

#include <array>

namespace vaq {

class ColorManager {
public:
    static constexpr int kBestQuality = 6;

    /// A quality outside 1 to 6 looks like quality 1.
    static constexpr Color getHeroColor(int quality)
    {
        constexpr std::array<Color, kBestQuality> kColors{0xFFFEFF, 0x78FF8C, 0x78C8FF, 0xFF78FA, 0xFFF078, 0xFFBE78};
        return kColors[quality >= 1 && quality <= kBestQuality ? quality - 1 : 0];
    }
};

} // namespace vaq

// The word and the colour by which a recruitment offer names a hero quality.
#pragma once

#include "core/Lang.h"

#include <cstdint>
#include <optional>

namespace vaq {

struct HeroQualityConfig {
    uint32_t color;
    std::string words;

    /// Nothing for an id outside 1 to 5.
    static std::optional<HeroQualityConfig> find(int id)
    {
        switch (id) {
        case 1: return {{0xFFFFFF, getLang("functions.shop.recruit.HeroQualityConfig_4")}};
        case 2: return {{0x50FF28, getLang("functions.shop.recruit.HeroQualityConfig_3")}};
        case 3: return {{0x47F0FF, getLang("functions.shop.recruit.HeroQualityConfig_2")}};
        case 4: return {{0xFF6EFF, getLang("functions.shop.recruit.HeroQualityConfig_1")}};
        case 5: return {{0xFFFF1E, getLang("functions.shop.recruit.HeroQualityConfig_0")}};
        default: return {};
        }
    }
};

} // namespace vaq

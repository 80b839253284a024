// A number or a mark over a unit, drawn from picture glyphs. Spare ones are pooled.
#pragma once

#include "display/Sprite.h"

namespace vaq {

class NumberValue : public Sprite {
public:
    // Kinds; all but the last are the hit states of a record.
    static constexpr int kNormal = 0;
    static constexpr int kCritical = 1;
    static constexpr int kDodge = 2;
    static constexpr int kShield = 3;
    static constexpr int kFaint = 10;

    int spaceIndex = 0; ///< the screen slot

    /// `text` is HP lost, or gained when it is negative. `relation` marks a normal hit: 1 an element's advantage,
    /// -1 its disadvantage.
    static Ref<NumberValue> GetNumber(const std::string& text, int kind = kNormal, int relation = 0);
    /// Back to the pool.
    void clear();
    static int spareCount() { return static_cast<int>(pool_.size()); }

private:
    void drawValue(const std::string& text, int relation);

    static inline std::vector<Ref<NumberValue>> pool_;
};

} // namespace vaq

// An id tells what it names by its hundred thousands.
#pragma once

namespace vaq {

struct ItemKind {
    static constexpr int kProp = 2;
    static constexpr int kSkill = 3;
    static constexpr int kHero = 6;
    static constexpr int kMonster = 7;
    static constexpr int kTask = 9;
    static constexpr int kKi = 12;
    static constexpr int kEquipment = 16;

    static constexpr int of(int id) { return id / 100000; }
};

} // namespace vaq

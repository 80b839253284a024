// A bonus to the eight stats.
#pragma once

namespace vaq {

// Every field starts at 0, so a fresh bonus adds nothing. It must stay an aggregate with this
// field order, because HeroData::getSkillAdd() fills it with designated initialisers.
struct BaseProperty {
    double hp = 0;
    double atk = 0;
    double def = 0;
    double hitRate = 0;
    double critRate = 0;
    double evadeRate = 0;
    double speedAdt = 0;
    double resistanceAdt = 0;

    // Returns itself, so additions can be chained.
    BaseProperty& addProperty(const BaseProperty& other)
    {
        hp += other.hp;
        atk += other.atk;
        def += other.def;
        hitRate += other.hitRate;
        critRate += other.critRate;
        evadeRate += other.evadeRate;
        speedAdt += other.speedAdt;
        resistanceAdt += other.resistanceAdt;
        return *this;
    }
};

} // namespace vaq

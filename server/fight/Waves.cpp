/*
 * Keeps a fight of several waves in the player's stored part "waves" between requests: the fight's
 * key, the index of the wave due and the health of each place. fightNext() reads it, fights one
 * wave, clears it, and writes it anew only when another wave waits.
 */
#include "server/fight/Waves.h"

#include "base/Text.h"
#include "server/model/Records.h"

namespace vaq::server {
namespace {

constexpr const char* kWaves = "waves";

Value& stateOf(Call& call)
{
    return call.state(kWaves);
}

// A damaged fight under way keeps the player out of fights alone, which read it: the login goes on and leaves it.
const OnLogin kForgetFight([](Call& call, Value&) { call.unlessOwnDamaged(kWaves, [&] { Waves::abandon(call); }); });

} // namespace

Waves::Waves(Call& call, int key)
    : call_(call)
    , key_(key)
{
}

bool Waves::isUnderWay() const
{
    const Value& state = stateOf(call_);
    return state.has("wave") && state["key"].toInt() == key_;
}

Fight Waves::fightNext(Team team, const std::string& foes, FightSetting setting)
{
    // Drops what another fight left, so that its wave index and wounds do not carry over into this
    // one.
    if (!isUnderWay())
        abandon(call_);
    for (int place = 0; place < Team::kPlaceCount; ++place) {
        const Fight::Health carried = health(call_, place);
        // 60 of 100 HP carried over means 40 wounds.
        if (team.places[place])
            team.places[place]->wounds = carried.max - carried.now;
    }
    const std::vector<std::string> waves = split(foes, ";");
    setting.wave = stateOf(call_)["wave"].toInt();
    if (setting.wave + 1 < std::ssize(waves))
        setting.nextWave = Team::ofMonsters(call_.tables, waves[setting.wave + 1]);

    // at() throws when `foes` has fewer waves than the stored index.
    const Team monsters = Team::ofMonsters(call_.tables, waves.at(setting.wave));
    Fight result = fight(call_.tables, call_.chance, team, monsters, setting);
    // Cleared after a loss or the last wave too, so the next call starts again at the first.
    abandon(call_);
    if (!result.isOver) {
        Value units = Value::array();
        for (const Fight::Health& each : result.health)
            units.push(Value::object({{"now", each.now}, {"max", each.max}}));
        stateOf(call_) = Value::object({{"key", key_}, {"wave", setting.wave + 1}, {"health", units}});
    }
    return result;
}

void Waves::abandon(Call& call)
{
    stateOf(call) = Value::object();
}

Fight::Health Waves::health(Call& call, int place)
{
    const Value& unit = stateOf(call)["health"][place];
    return {unit["now"].toInt(), unit["max"].toInt()};
}

void Waves::setHealth(Call& call, int place, int hp)
{
    stateOf(call).edit("health").editItems().at(place).set("now", hp);
}

} // namespace vaq::server

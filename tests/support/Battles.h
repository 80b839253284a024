// Battle records for tests and the tour, and the starting of their playback.
#pragma once

#include "features/war/WarScene.h"
#include "server/fight/Waves.h"
#include "tests/support/GameDriver.h"

namespace vaq::test {

/// Long enough for any fight.
constexpr std::int64_t kFightMs = 300'000;

/// Opens the battle scene as a feature does. `ending` receives the text given to the starter's callback.
Ref<WarScene> playFight(GameDriver& game, const Value& record, int warType = WarData::kPlain,
    Screen overView = Screen::WinView, int taskId = 0, std::string* ending = nullptr);

/// The logged-in player against monsters, fought on the server.
Value fightMonsters(GameDriver& game, const std::string& monsterIds, const server::FightSetting& setting = {});
/// Four heroes with all their skills against four monsters, all drawn by the seed.
server::Fight seededFight(const server::Tables& tables, int seed);
/// The reply to adv_startTask that carries this record.
std::string waveReply(const Value& record);

// Records written by hand: four heroes against four monsters, each with 1000 HP, and side A wins.
Value hitEntry(int target, int damage, int hpAfter, std::initializer_list<Value::Field> more = {});
Value step(int master, int skillId, const Value& hits, std::initializer_list<Value::Field> more = {});
Value recordOfSteps(const Value& steps);

} // namespace vaq::test

/*
 * Supplies battle records from three sources and plays them in the client: fights of the logged-in
 * player computed on the server, fights drawn from a seed, and records put together by hand. For
 * the last, hitEntry makes the hits, step groups them under a skill, and recordOfSteps wraps the
 * steps with both line-ups and a result. Any such record can go to playFight, or into waveReply
 * where a test needs the server's answer as text.
 */
#include "tests/support/Battles.h"

namespace vaq::test {
namespace {
Value with(Value object, std::initializer_list<Value::Field> more)
{
    // Applied after the defaults are in place, so a caller can add to an entry without spelling
    // out the rest of it.
    for (const auto& [key, value] : more)
        object.set(key, value);
    return object;
}
} // namespace

Ref<WarScene> playFight(
    GameDriver& game, const Value& record, int warType, Screen overView, int taskId, std::string* ending)
{
    // The shared fight data is filled in completely before the pop-up opens, since the scene is
    // handed this same object.
    const auto fight = Global::viewManager->fighViewData();
    fight->fightData = make<WarData>();
    fight->fightData->initWarData(record, warType);
    fight->fightData->taskTemplate = taskId;
    fight->overView = overView;
    // The pointer is captured, not the string: the caller's string has to outlive the playback.
    if (ending)
        fight->callback = [ending](const std::string& text) { *ending = text; };
    game.popUp(Screen::WarScene, fight);
    return viewOf<WarScene>(Screen::WarScene);
}

Value fightMonsters(GameDriver& game, const std::string& monsterIds, const server::FightSetting& setting)
{
    // Filled through the reference capture, so the server work must be done when onServer returns.
    Value record;
    game.onServer([&](server::Call& call) {
        const auto monsters = server::Team::ofMonsters(call.tables, monsterIds);
        record = server::fight(call.tables, call.chance, server::Team::ofPlayer(call), monsters, setting).record;
    });
    return record;
}

server::Fight seededFight(const server::Tables& tables, int seed)
{
    constexpr int kLevel = 12;
    constexpr int kSkillLevel = 5;
    // One generator serves both the draws and the fight itself. An added or reordered draw
    // therefore changes everything after it, and the same seed gives another fight.
    Chance chance(seed);
    const auto draw = [&](const char* table) {
        Value::Items rows = tables.rows(table);
        // Works on a copy of the table's rows, made anew for each draw, so the same hero or
        // monster can come up twice. The table needs at least one row of level 12.
        std::erase_if(rows, [](const Value& row) { return row["level"].toInt() != kLevel; });
        return rows.at(chance.below(static_cast<int>(rows.size())))["id"].toInt();
    };
    server::Team heroes;
    server::Team monsters;
    for (int place = 0; place < server::Team::kPlaceCount; ++place) {
        server::Hero hero = server::Hero::make(tables, draw("champion"), kLevel);
        // Raised before the fighter is made from the hero below, which is what joins the team.
        for (auto& [id, level] : hero.skills)
            level = kSkillLevel;
        heroes.add(server::Fighter::ofHero(tables, hero));
        monsters.add(server::Fighter::ofMonster(tables, draw("monster")));
    }
    return server::fight(tables, chance, heroes, monsters);
}

std::string waveReply(const Value& record)
{
    return server::record(WarData::kFightReport, {{"fightreport", record}}).json();
}

Value hitEntry(int target, int damage, int hpAfter, std::initializer_list<Value::Field> more)
{
    // Nothing is calculated here: for a hit of 300 on a full unit the caller passes 300 and 700.
    // Damage, HP and state are lists of one element each.
    return with(
        Value::object({{"target", target}, {"damage", Value::array({damage})}, {"nowHp", Value::array({hpAfter})},
            {"state", Value::array({0})}, {"fived", 0}, {"cTarget", -1}, {"bTarget", -1}}),
        more);
}

Value step(int master, int skillId, const Value& hits, std::initializer_list<Value::Field> more)
{
    // A single hit may be passed bare; it becomes a list of one.
    const Value targets = hits.isArray() ? hits : Value::array({hits});
    const Value entry = with(Value::object({{"targets", targets}, {"uniteIdx", -1}, {"couaed", 0}}), more);
    // Skill 0 stands for a step without a skill: the list is empty, and the hits and extra fields
    // given are dropped.
    const Value skills = skillId == 0 ? Value::object() : Value::object({{std::to_string(skillId), entry}});
    return Value::object({{"master", master}, {"round", 1}, {"skills", skills}, {"buffCost", Value::array()}});
}

Value recordOfSteps(const Value& steps)
{
    // The position is the unit's idx: 0 to 3 are side A, 4 to 7 side B. A hit on the first monster
    // has target 4.
    constexpr int kIds[] = {600001, 600000, 600005, 600038, 700110, 700410, 700810, 701010};
    Value head = Value::object({{"wavNum", 1}, {"aId", Value::array({-1})}, {"bId", Value::array({0})}});
    for (int idx = 0; idx < std::ssize(kIds); ++idx) {
        const bool isA = idx < 4;
        const Value showInfo = Value::object({{"type", isA ? "c" : "m"}, {"id", kIds[idx]}, {"lev", 10}});
        const Value unit = Value::object({{"idx", idx}, {"maxHp", 1000}, {"nowHp", 1000}, {"showInfo", showInfo}});
        head.edit(isA ? "aSide" : "bSide").push(unit);
        // The closing HP stays 1000 whatever damage the steps deal, just as the result below is
        // fixed.
        head.edit(isA ? "aOver" : "bOver").push(Value::object({{"idx", idx}, {"nowHp", 1000}}));
    }
    return Value::object({{"head", head}, {"detail", Value::object({{"steps", steps}})},
        {"result", Value::object({{"isAWin", Value::array({1})}})}, {"isover", 1}});
}

} // namespace vaq::test

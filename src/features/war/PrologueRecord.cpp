// The prologue's battle: the elders of Cloud Peak fall to the Eclipse Sect.
#include "features/war/WarSceneAI.h"

namespace vaq {
namespace {

// `hp` is both the maximum and the starting value. Without hasLevel the record's "lev" is null
// instead of kLevel.
struct Fighter {
    const char* type;
    int id;
    bool hasLevel;
    int hp;
};
// By record index.
constexpr Fighter kCast[] = {{"m", 790036, false, 10000}, {"c", 600038, true, 10000}, {"m", 790034, true, 10000},
    {"m", 790037, true, 10000}, {"m", 790038, false, 50000}, {"m", 790039, false, 10000}, {"m", 790040, false, 10000},
    {"m", 790041, false, 10000}};
// Also the index at which the second side starts: 0 to 3 are side A, 4 to 7 side B. kCast must
// hold two full sides.
constexpr int kSideSize = 4;
constexpr const char* kLevel = "20";

// hpAfter is written out and goes into the record as it is; nothing here derives it from `damage`,
// so a changed damage needs its later values changed by hand. Unit 5 starts with 10000 and stands
// at 9000, 8000 and 7000 after its three hits of 1000.
struct Hit {
    int target;
    int damage;
    int hpAfter;
    int state = 0;
};
struct Action {
    int caster;
    int skillId;
    std::vector<Hit> hits;
};
constexpr int kCritical = 1;

std::vector<Action> actions()
{
    return {
        {2, 300005, {{4, 0, 50000}, {5, 1000, 9000}, {6, 1000, 9000}, {7, 1000, 9000}}},
        {1, 320009, {{4, 0, 50000}, {5, 1000, 8000}, {6, 1000, 8000}, {7, 1000, 8000}}},
        {0, 300013, {{4, 1000, 49000, kCritical}}},
        {4, 300005, {{0, 3000, 7000}, {1, 3000, 7000}, {2, 3000, 7000}, {3, 3000, 7000}}},
        {3, 300018, {{4, 0, 49000}, {5, 1000, 7000}, {6, 1000, 7000}, {7, 1000, 7000}}},
        {7, 320008, {{0, 1000, 6000}, {1, 1000, 6000}, {2, 1000, 6000}, {3, 1000, 6000}}},
        {5, 340060, {{0, 1000, 5000}, {1, 1000, 5000}, {2, 1000, 5000}, {3, 1000, 5000}}},
        {6, 310012, {{2, 1000, 4000, kCritical}}},
        {4, 320013, {{0, 6000, -2000}, {1, 6000, -1000}, {2, 6000, -1000}, {3, 6000, -1000}}},
    };
}

// Builds four units from firstIndex on, which must be 0 or kSideSize to stay within kCast.
Value side(int firstIndex)
{
    Value units = Value::array();
    for (int idx = firstIndex; idx < firstIndex + kSideSize; ++idx) {
        const Fighter& unit = kCast[idx];
        const Value showInfo = Value::object(
            {{"type", unit.type}, {"id", std::to_string(unit.id)}, {"lev", unit.hasLevel ? kLevel : Value()}});
        // Side A carries its hp as numbers and side B as text, so a reader of the record must take
        // both.
        const Value hp = idx < kSideSize ? Value(unit.hp) : Value(std::to_string(unit.hp));
        units.push(Value::object({{"idx", idx}, {"maxHp", hp}, {"nowHp", hp}, {"showInfo", showInfo}}));
    }
    return units;
}

Value steps()
{
    // Running hp by record index, needed because each entry also states its caster's hp. Unit 4
    // acts in the fourth step with 49000, as the third step took 1000 from it.
    std::vector<int> hp;
    for (const Fighter& unit : kCast)
        hp.push_back(unit.hp);
    Value list = Value::array();
    for (const Action& action : actions()) {
        Value targets = Value::array();
        for (const Hit& hit : action.hits) {
            hp[hit.target] = hit.hpAfter;
            targets.push(Value::object(
                {{"target", hit.target}, {"state", Value::array({hit.state})}, {"damage", Value::array({hit.damage})},
                    {"nowHp", Value::array({hit.hpAfter})}, {"buffs", Value::array()}, {"fived", 0}, {"cTarget", -1},
                    {"cSkill", 0}, {"bTarget", -1}, {"bSkill", 0}}));
        }
        const Value entry =
            Value::object({{"targets", targets}, {"uniteIdx", -1}, {"damage", 0}, {"nowHp", hp[action.caster]}});
        // The size is read before the push, so the rounds count from 1.
        list.push(Value::object({{"master", action.caster}, {"round", list.size() + 1},
            {"skills", Value::object({{std::to_string(action.skillId), entry}})}, {"buffCost", Value::array()},
            {"buffs", Value::array()}}));
    }
    return list;
}

} // namespace

// The record goes out as JSON text and is read like any other. The id -1 makes the viewer side A
// in WarData, and wavNum 1 becomes its wave 0.
std::string WarSceneAI::TestWarData()
{
    const Value head = Value::object({{"wavNum", 1}, {"aId", Value::array({-1})}, {"bId", Value::array({-1})},
        {"aSide", side(0)}, {"bSide", side(kSideSize)}});
    const Value detail = Value::object({{"openning", Value::array()}, {"steps", steps()}});
    const Value result = Value::object({{"isAWin", Value::array({1})}});
    return Value::object({{"head", head}, {"detail", detail}, {"result", result}}).json();
}

} // namespace vaq

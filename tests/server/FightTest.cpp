/*
 * Checks fights by replaying their records: audit keeps its own HP for each unit, applies every
 * hit, cost and recovery in the order of the record, and compares with the HP that the record
 * states. Seeded fights feed it, and the kinds of events it collects show that the seeds cover
 * them all. The other tests check who wins and which supplies are refused between waves.
 */
#include "server/model/Items.h"
#include "tests/support/Battles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

/// Follows every unit's HP through a record, and notes the kinds of things that happen in it.
void audit(const Value& record, std::set<std::string>& seen)
{
    const auto note = [&](const char* what, bool happened) {
        if (happened)
            seen.insert(what);
    };
    // HP by the unit's idx, one map for both sides, so an idx must not occur on both. A later at()
    // throws on an idx that the head did not list.
    std::map<int, int> hp;
    for (const char* side : {"aSide", "bSide"}) {
        for (const Value& unit : record["head"][side].items())
            hp[unit["idx"].toInt()] = unit["nowHp"].toInt();
    }
    note("opening", record["detail"]["openning"].size() > 0);
    for (const Value& turn : record["detail"]["steps"].items()) {
        // A reference, so damage that comes back to the acting unit during its own turn is counted
        // here too.
        int& own = hp.at(turn["master"].toInt());
        ASSERT_GT(own, 0) << "the dead do not act";
        // A turn without skills is a buff turn if a buff took HP in it, and otherwise a stun.
        note(turn["buffCost"].size() > 0 ? "buff turn" : "stun", turn["skills"].size() == 0);
        for (const auto& [id, entry] : turn["skills"].fields()) {
            note("counter", entry["couaed"].toInt() == 1);
            note("joint", entry["uniteIdx"].toInt() >= 0);
            note("resume", entry["resume"].toInt() > 0);
            ASSERT_GT(entry["targets"].size(), 0);
            for (const Value& hit : entry["targets"].items()) {
                // Both are negative when nobody steps in. With cTarget 3 and bTarget -1 this gives
                // 3, and unit 3 takes the damage instead of the target.
                const int standIn = std::max(hit["cTarget"].toInt(), hit["bTarget"].toInt());
                note(hit["bTarget"].toInt() >= 0      ? "reflect"
                        : hit["cSource"].toInt() >= 0 ? "substitute"
                                                      : "guard",
                    standIn >= 0);
                int& victim = hp.at(standIn >= 0 ? standIn : hit["target"].toInt());
                for (int i = 0; i < hit["damage"].size(); ++i) {
                    ASSERT_GT(victim, 0) << "the dead are not hit";
                    // HP stops at 0: 100 less 150 is 0. Negative damage heals, so 100 and -30 give
                    // 130; no upper limit is applied here.
                    victim = std::max(0, victim - hit["damage"][i].toInt());
                    ASSERT_EQ(hit["nowHp"][i].toInt(), victim);
                    seen.insert(hit["damage"][i].toInt() < 0 ? "heal" : "state " + hit["state"][i].toText());
                }
            }
            // Added only after all hits of the skill, as the HP stated in those hits does not
            // include it yet.
            own += entry["resume"].toInt();
        }
        for (const Value& cost : turn["buffCost"].items())
            own = std::max(0, own - cost[1].toInt());
    }
    for (const char* side : {"aOver", "bOver"}) {
        for (const Value& unit : record["head"][side].items())
            ASSERT_EQ(unit["nowHp"].toInt(), hp.at(unit["idx"].toInt()));
    }
}

TEST(FightTest, RecordsAddUpAndSayAllThatARecordCan)
{
    World world(serverOptions());
    std::set<std::string> seen;
    // An ASSERT inside audit only returns from audit, so this wrapper is needed to stop at the
    // first bad seed and name it.
    for (int seed = 1; seed <= 200; ++seed)
        ASSERT_NO_FATAL_FAILURE(audit(seededFight(world.tables(), seed).record, seen)) << "seed " << seed;
    // The match is exact: a kind that no seed brings up fails, and so does a kind that is not
    // listed.
    EXPECT_THAT(seen,
        testing::UnorderedElementsAre("opening", "buff turn", "stun", "counter", "joint", "resume", "reflect",
            "substitute", "guard", "heal", "state 0", "state 1", "state 2", "state 3"));
    EXPECT_EQ(seededFight(world.tables(), 5).record, seededFight(world.tables(), 5).record);
}

TEST(FightTest, TheStrongerSideWins)
{
    World world(serverOptions());
    const Team weak = Team::ofMonsters(world.tables(), "700110,700210");
    const Team strong = Team::ofMonsters(world.tables(), "700118,700218");
    Chance chance(1);
    // One Chance runs through all rounds, so each fight goes on from where the last left the
    // sequence.
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(fight(world.tables(), chance, strong, weak).isAWin);
        // A next wave is offered, yet a lost fight must still be marked as over.
        const Fight lost = fight(world.tables(), chance, weak, strong, {.nextWave = weak});
        EXPECT_FALSE(lost.isAWin);
        EXPECT_EQ(lost.record["isover"].toInt(), 1);
    }
}

TEST(FightTest, ASupplyThatCannotHelpIsRefusedAndKept)
{
    World world(serverOptions());
    WirePlayer player(world, kVeteran);
    const auto isRefused = [&](int propId, int place) {
        return player.send("fight_supply", {propId, place})["msg"].toInt() == kNotAllowed;
    };
    EXPECT_TRUE(isRefused(202000, 0)) << "no fight";
    // Sets up one unit for each case: place 0 is dead, place 1 has 1 HP left and place 2 is at
    // full health. Supply 202003 is used up.
    player.edit([](Call& call) {
        Waves(call, 1).fightNext(Team::ofPlayer(call), "700101;700101");
        Waves::setHealth(call, 0, 0);
        Waves::setHealth(call, 1, 1);
        Waves::setHealth(call, 2, Waves::health(call, 2).max);
        Bag bag(call);
        bag.take(202003, bag.count(202003), kNotAllowed);
    });
    const Value before = player.send("prop_getSupplyProp");
    for (const auto& [propId, place] :
        {std::pair{202000, 0}, {202004, 1}, {202000, 2}, {202003, 1}, {202000, 4}, {202000, -1}, {201011, 1}})
        EXPECT_TRUE(isRefused(propId, place)) << propId << " on " << place;
    EXPECT_EQ(player.send("prop_getSupplyProp"), before);
    // The supply that was refused on places 0 and 2 is accepted on the wounded unit, so the
    // refusals were due to the place.
    EXPECT_FALSE(isRefused(202000, 1));
    EXPECT_EQ(player.send("prop_getSupplyProp")["props"][0]["num"].toInt(), before["props"][0]["num"].toInt() - 1);
}

} // namespace
} // namespace vaq::test

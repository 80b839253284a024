/*
 * Checks how owned heroes, their prices and the line-up are filled from server replies, and how a
 * hero's state and bonuses are worked out. Replies pass through ManagerHero into its static
 * collections, which later calls look up and update. wait() moves time on for the fetch interval
 * and for states that end.
 */
#include "data/manager/ManagerHero.h"
#include "tests/data/DataFixture.h"

namespace vaq::test {
namespace {
using testing::ElementsAre;
using OwnedHeroes = DataFixture;

// Rows are positional. In the price row the second, fourth and last cells are price 2, limit 1 and
// soul 7. The hero row gives its level as the text "3", followed by exp 40.
constexpr const char* kList = R"({"msg": 401, "price": [[600001, 2, 0, 1, 0, 7]],
    "list": [[600001, 600001, 1, "3", 40, 5, 0, 60000, 2, "300001,1", "9,1200001"]]})";

TEST_F(OwnedHeroes, TheListIsFetchedAtMostOnceInTenSecondsUnlessForced)
{
    server.reply("champion_getAll", kList);
    // The pause, in milliseconds, comes before the call. The third step is 8 s after the second
    // but 11 s after the first fetch, so a call that sends nothing does not restart the ten
    // seconds. Each step still calls back.
    const std::tuple<int, bool, size_t> steps[]{{0, false, 1}, {3000, false, 1}, {8000, false, 2}, {0, true, 3}};
    for (const auto& [pause, isForce, requests] : steps) {
        wait(pause);
        ManagerHero::refreshHeroData(count, isForce);
        settle();
        EXPECT_EQ(sent("champion_getAll"), requests);
    }
    EXPECT_EQ(calledBack, 4);

    // A refusal keeps the held heroes and gives no callback.
    server.reply("champion_getAll", R"({"msg": 499})");
    ManagerHero::refreshHeroData(count, true);
    settle();
    EXPECT_EQ(calledBack, 4);
    const auto hero = ManagerHero::getHeroBySkinID(600001);
    EXPECT_EQ(std::tuple(hero->level, hero->exp, hero->stairLevel, hero->ki), std::tuple(3, 40, 2, "9,1200001"));
    EXPECT_EQ(hero->jobinfo[2].json(), R"(["1000003",1,0])");
    EXPECT_EQ(std::tuple(HeroPrices::getPrice(600001), HeroPrices::getLimit(600001), HeroPrices::getSoul(600001)),
        std::tuple(2, 1, 7));
}

TEST_F(OwnedHeroes, TheLineUpHoldsThePlayersOwnUnit)
{
    ManagerHero::refreshOneHero(json(R"({"championId": 600001, "skinId": 600001, "activeInSkin": 1})"));
    ManagerHero::refreshActiveByData(json(R"(["player", "600001", "0"])"));
    EXPECT_THAT(ManagerHero::playerActiveHero.keys(), ElementsAre(0, 1));

    // The place in the line-up is the state less one: 2 gives key 1 and 4 gives key 3.
    server.replyOnce(
        "champion_getActives", R"([{"state": 2, "stateParam": "player"}, {"championId": 600001, "state": 4}])");
    ManagerHero::refreshActiveHeroData();
    settle();
    EXPECT_THAT(ManagerHero::playerActiveHero.keys(), ElementsAre(1, 3));
    EXPECT_TRUE(ManagerHero::playerActiveHero.at(1)->isPlayer());
    EXPECT_EQ(ManagerHero::playerActiveHero.at(1)->id, kPlayer);

    // An error in either shape leaves the line-up empty, and the callback still runs.
    for (const char* error : {R"({"msg": -1})", R"([{"msg": 4}])"}) {
        server.replyOnce("champion_getActives", error);
        ManagerHero::refreshActiveHeroData(count);
        settle();
        EXPECT_EQ(ManagerHero::playerActiveHero.size(), 0) << error;
    }
    EXPECT_EQ(calledBack, 2);
}

TEST_F(OwnedHeroes, ANewFormTakesOverItsChain)
{
    // Both heroes share skin 1, so the second to become active clears the first one's flag, and a
    // lookup by skin finds a single hero.
    const auto first = ManagerHero::refreshOneHero(json(R"({"championId": 1, "skinId": 1, "activeInSkin": 1})"));
    const auto second = ManagerHero::refreshOneHero(json(R"({"championId": 2, "skinId": 1, "activeInSkin": 1})"));
    EXPECT_EQ(ManagerHero::getHeroBySkinID(1), second);
    EXPECT_EQ(first->activeInSkin, 0);
    EXPECT_EQ(ManagerHero::refreshOneHero(json(R"({"championId": 2, "level": 9})")), second);
    EXPECT_EQ(second->level, 9);
}

TEST_F(OwnedHeroes, AStateHasItsTextAndRunsOut)
{
    HeroData hero;
    const std::pair<int, const char*> texts[]{{0, "ว่าง"}, {3, "ว่าง"}, {5, "กักตน"}, {300012, "กักตน"}, {102, "ฝึกวรยุทธ์"},
        {1000002, "ฝึกวรยุทธ์"}, {103, "จัดวาง"}, {900001, "จัดวาง"}, {6, "ไม่ทราบสถานะ"}};
    for (const auto& [state, text] : texts) {
        hero.state = state;
        EXPECT_EQ(hero.getStatusMsg(), text) << state;
    }
    // State 6 is left over from the last pass of the loop. The copy takes the 600 ms that remain
    // after 400 of the 1000; another 700 go past the end, and the state falls back to 0.
    hero.setStateEndTime(1000);
    wait(400);
    HeroData copy;
    copy.importData(hero);
    copy.checkState();
    EXPECT_EQ(std::pair(copy.state, copy.stateEndTime()), std::pair(6, 600.0));
    wait(700);
    copy.checkState();
    EXPECT_EQ(std::pair(copy.state, copy.stateEndTime()), std::pair(0, 0.0));
}

TEST_F(OwnedHeroes, BonusesCountOpenHolesAndLearntPassiveSkills)
{
    loadTables(R"({"champion": [{"id": 600001, "level": 1, "hp": 1000, "atk": 200, "fiveElem": 2, "ki": "1,1;2,9"}],
        "champion_stair": [{"stairLevel": 3, "fiveElem": 2, "hpRate": 1.5, "atkRate": 1, "defRate": 1, "speed": 4}],
        "ki": [{"id": 1200001, "hp": 10}, {"id": 1200002, "hp": 100}],
        "skill": [{"id": 1, "level": 1, "type": 3, "atkRate": 0.5, "atkAdt": 7}, {"id": 2, "level": 0, "type": 2, "atkAdt": 1},
                  {"id": 3, "level": 1, "type": 1, "atkAdt": 1}]})");
    // Level 1 opens the first hole but not the second, which needs 9, so ki adds only 10. Skill 1
    // gives 200 * 0.5 + 7 = 107; skill 2 is unlearnt, skill 3 has a type that is not counted and
    // skill 4 has no row. The stair's hpRate of 1.5 adds half of 1000.
    const auto hero = fromRow<HeroData>(json(R"({"championId": 600001, "level": 1, "stairLevel": 3,
        "ki": "5,1200001;6,1200002;0,0", "skills": "1,1;2,0;3,1;4,1"})"));
    EXPECT_EQ(hero->getKiAdd().hp, 10);
    EXPECT_EQ(hero->getSkillAdd(hero->getTemplate()).atk, 107);
    EXPECT_EQ(std::pair(hero->getStairAdd().hp, hero->getStairAdd().speedAdt), std::pair(500.0, 4.0));
    hero->resetSkillLevel(2, 4);
    EXPECT_EQ(hero->skills, "1,1;2,4;3,1;4,1");

    hero->championId = 600099;
    EXPECT_EQ(hero->quality() + hero->getKiAdd().hp + hero->getStairAdd().hp, 0);
    EXPECT_FALSE(hero->checkExpFull());
}

} // namespace
} // namespace vaq::test

/*
 * Feeds small JSON tables through loadTables and checks what the managers' static lookup tables
 * make of them: which row wins, in what order the keys stand, and what a missing or odd value
 * becomes. Single records are built with fromRow instead. Lookups read static tables, so a test
 * loads its rows before it asks for skills, talks or bubbles. The activity test also scripts a
 * server reply, because its list joins table rows with what the server reports as open.
 */
#include "core/Lang.h"
#include "data/KiManager.h"
#include "data/manager/ManagerActivity.h"
#include "data/manager/ManagerContend.h"
#include "data/manager/ManagerHelp.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerJob.h"
#include "data/manager/ManagerProp.h"
#include "data/manager/ManagerSkill.h"
#include "data/manager/ManagerStrategy.h"
#include "data/manager/ManagerTalk.h"
#include "data/reply/ActivityData.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "tests/data/DataFixture.h"

namespace vaq::test {
namespace {
using testing::ElementsAre;
using StaticTables = DataFixture;

TEST_F(StaticTables, ALaterRowReplacesInPlaceAndARebuildDoublesNothing)
{
    // The same tables are loaded twice, as on a second login in one process. If a load added to
    // what the last one left, singleTable would hold four entries instead of two.
    for (int login = 0; login < 2; ++login) {
        loadTables(R"({"vip": [{"vipLev": "3", "needCash": 1}, {"vipLev": 1}, {"vipLev": 3, "needCash": "9.7"}],
            "activ_single_cp": [{"type": 1}, {"type": 1}], "ki": [{"id": 1200001, "level": 1, "color": 2}],
            "battle_reward": [{"sortId": 2000000000}, {"sortId": 1}],
            "strategy": [{"mainID": 2, "subID": 1, "mainTitle": "a"}, {"mainID": 1, "subID": 1},
                         {"mainID": 2, "subID": 2, "mainTitle": "b"}]})");
    }
    // Key 3 keeps the place of its first row but takes the values of its last, where "9.7" is cut
    // to 9.
    EXPECT_THAT(DataManager::vipTable.keys(), ElementsAre(3, 1));
    EXPECT_EQ(DataManager::vipTable.at(3)->needCash, 9);
    EXPECT_EQ(DataManager::quickTable.size(), 0);
    EXPECT_EQ(ManagerActivity::singleTable.size(), 2u);
    EXPECT_EQ(ManagerProp::kiColorOneTable.at(2).size(), 1u);
    EXPECT_EQ(ManagerContend::RewardTable.begin()->first, 1);
    // Main entries stand in the order they first appear, 2 before 1. Unlike in vipTable, the first
    // row's value stays here: the title is "a", not "b".
    EXPECT_THAT(ManagerStrategy::strategyMainTable.keys(), ElementsAre(2, 1));
    EXPECT_EQ(ManagerStrategy::strategyMainTable.at(2)->mainTitle, "a");
    EXPECT_EQ(ManagerStrategy::getSubList(2).size(), 2u);
    EXPECT_TRUE(ManagerStrategy::getSubList(9).empty());

    // A file of the pack's own: the box for a server's broken reply is not shown for it (the start says it).
    loadTables("");
    EXPECT_THAT(views->take(), testing::IsEmpty());
    EXPECT_EQ(DataManager::vipTable.size(), 0);
}

TEST_F(StaticTables, LevelsKeepTheirFileOrderAndACircularFormChainEnds)
{
    loadTables(R"({"skill": [{"id": 300001, "level": 5}, {"id": 300001, "level": 1}],
        "champion": [{"id": 600001, "level": 2, "skinId": 600001, "nextSkinId": 600002},
                     {"id": 600002, "level": 1, "skinId": 600001, "nextSkinId": 600001},
                     {"id": 600001, "level": 1, "skinId": 600001}, {"id": 600001, "level": 5, "skinId": 600009}]})");
    // The later row of the id answers, with level 1, although the row before it has a higher
    // level.
    EXPECT_EQ(ManagerSkill::getSkillModel(300001)->level, 1);
    EXPECT_FALSE(ManagerSkill::isMaxLevel(300001, 3));
    // Level 2 counts as the top although the same id has a level 5 row further down; level 1 does
    // not, as level 2 exists.
    EXPECT_TRUE(ManagerHero::isMaxLevel(600001, 2));
    EXPECT_FALSE(ManagerHero::isMaxLevel(600001, 1));
    EXPECT_EQ(ManagerHero::getChampion_one(600001)->level, 2);
    // No row has level 3, so the id's last row answers.
    EXPECT_EQ(ManagerHero::getChampionOrLast(600001, 3)->level, 5);
    // Form 600001 leads to 600002, which leads back to 600001. The walk has to stop at a form it
    // has already met, or it would never end.
    EXPECT_THAT(ManagerHero::championSkinIDTable.at(600001).keys(), ElementsAre(600001, 600002));
    EXPECT_FALSE(ManagerHero::getChampionBySkinID(600009));
}

TEST_F(StaticTables, AHeroRowTellsItsSkillsHolesAndStatTexts)
{
    loadTables(R"({"skill": [{"id": 300001, "level": 2}, {"id": 300002, "level": 1}]})");
    // A skill entry reads id, hero level that unlocks it, skill level; the skill table above holds
    // both skills at those levels. The empty entries left by ";;" and the closing ";" are passed
    // over.
    const auto hero = fromRow<ChampionTemplate>(json(R"({"skills": "300001,1,2;;300002,5,1;", "ki": "1,1;2,1;3,10",
        "hp": 100, "atk": 1, "speed": 2, "def": 3, "critRate": 0.155, "hitRate": 0.5, "resistance": 0.25, "quality": 9})"));
    EXPECT_THAT(hero->getSkillDatas().keys(), ElementsAre(300001, 300002));
    EXPECT_EQ(hero->getUnlockLevel(300002), 5);
    EXPECT_THAT(hero->unlockSkillLevel().keys(), ElementsAre(1, 5));
    EXPECT_EQ(hero->unlockKiLevel().at(1), 1);
    // The index counts from 0: 2 is the third entry, "3,10", and 3 lies past the end and gives 0.
    EXPECT_EQ(hero->getUnlockKiLevel(2), 10);
    EXPECT_EQ(hero->getUnlockKiLevel(3), 0);
    EXPECT_EQ(hero->getQualityColor(), 0xFFBE78u);
    // Fractions are cut, not rounded: 100 + 20.7 shows as 120, and 0.155 + 0.1 as 25%. A rate
    // missing from the row shows as 0%.
    EXPECT_THAT(ManagerHero::propertyTexts(*hero, {.hp = 20.7, .critRate = 0.1}),
        ElementsAre("120", "1", "2", "3", "25%", "50%", "25%", "0%"));
}

TEST_F(StaticTables, TextsOfKiAndJobSlots)
{
    EXPECT_EQ(fromRow<KiTemplate>(json(R"({"hp": 120, "atk": 30, "critRate": 0.05})"))->getAdditional(),
        "พลังกาย:+120 โจมตี:+30 \nคริติคอล:+5% ");
    // Slot 12 has no id but keeps its empty place between the commas, so that a position in the
    // result still tells the slot.
    EXPECT_EQ(KiManager::getKiIds("11,1200003;12;13,1200107"), "1200003,,1200107");
    EXPECT_EQ(KiManager::getComposeString(1, 2), getLang("functions.ki.KiManager_10"));
    EXPECT_EQ(KiManager::getComposeString(4, 4) + KiManager::getName(8), "");
    EXPECT_EQ(fromRow<JobItemTemplate>(json(R"({"openFactor": 2, "param": 50})"))->getStr_2(),
        "ต้องการจ่ายหรือไม่50ใช้ทองเปิดช่องว่าง");
}

TEST_F(StaticTables, ATriggerMeetsItsMomentAndPlaysItsLinesInTableOrder)
{
    loadTables(R"({"talk": [{"id": 7, "orderId": 2}, {"id": 8, "orderId": 1}, {"id": 7, "orderId": 1}],
        "talk_trigger": [{"triggerName": "task-wave", "triggerId": "900001,2", "triggerType": 1, "talkId": 7},
                         {"triggerName": "round", "triggerId": 801001, "triggerType": 2, "talkId": 9},
                         {"triggerName": "join", "triggerId": 1, "triggerType": 1, "talkId": 8},
                         {"triggerName": "other", "triggerId": 5, "triggerType": 1, "talkId": 8}]})");
    // A key is the trigger's id, its wave and its type written one after another: "900001,2" of
    // type 1 gives 90000121. Without a wave a 0 takes its place, so 1 of type 1 gives 101. An
    // unknown trigger name gives 0.
    EXPECT_THAT(ManagerTalk::talkTriggerTable.keys(), ElementsAre(90000121, 80100102, 101, 0));
    const auto lines = ManagerTalk::getTriggerTemplate(TalkStatusData(900001, 1, 2).key())->talkList();
    ASSERT_EQ(lines.size(), 2u);
    // The id joins talk 7 with order 2. That row comes first in the file, and the lines are not
    // sorted by orderId.
    EXPECT_EQ(lines[0]->id, 72);
    EXPECT_TRUE(ManagerTalk::getTriggerTalkList(801001, 2).empty());
}

TEST_F(StaticTables, AGuideBubbleFindsItsPlaceAtItsControl)
{
    loadTables(R"({"guide_rigid": [{"id": 4002, "subId": 1, "x": 7, "y": 8}]})");
    const auto bubble = ManagerHelp::getHardGuideTemplatesByStep(4002).at(0);
    EXPECT_EQ(bubble->id, 40021);
    EXPECT_EQ(bubble->sectionid, 4);

    const auto parent = make<Sprite>();
    const auto control = make<Quad>(100, 40);
    parent->addChild(control);
    parent->setPosition(10, 20);
    // The control covers x 10 to 110 and y 20 to 60. Rule 0 takes its top left corner and rule 2
    // the row's own x and y. Rule 1 lets the arrow choose: 0 the middle (10 + 50, 20 + 20), 1 the
    // bottom edge, 2 and 5 the top, 3 the right, 4 the left. An unknown rule or arrow gives no
    // place.
    const std::tuple<int, int, std::optional<Point>> cases[]{{0, 3, Point{10, 20}}, {2, 3, Point{7, 8}},
        {1, 0, Point{60, 40}}, {1, 1, Point{60, 60}}, {1, 2, Point{60, 20}}, {1, 5, Point{60, 20}},
        {1, 3, Point{110, 40}}, {1, 4, Point{10, 40}}, {1, 6, std::nullopt}, {3, 1, std::nullopt}};
    for (const auto& [rule, arrow, place] : cases) {
        bubble->rp = rule;
        bubble->arrow = arrow;
        EXPECT_EQ(bubble->getOutPosition(control), place) << rule << " " << arrow;
    }
}

TEST_F(StaticTables, TheActivityListOpensPagesAndIsKeptForAMinute)
{
    loadTables(R"({"activ_status_config": [{"id": 7, "sortId": 100}, {"id": 9}, {"id": 4, "sortId": "30"}]})");
    server.reply(
        "activ_info", R"({"msg": 2501, "activCount": -1, "info": {"7": "1,3", "9": "0,0", "4": "1,0", "5": "1,1"}})");
    // The requests fall at 0, 59 and 61 seconds. The second is answered from the kept list and
    // only the third asks the server again, yet the callback runs each time.
    for (const int pause : {0, 59'000, 2000}) {
        wait(pause);
        ManagerActivity::refreshActivityList(count);
        settle();
    }
    EXPECT_EQ(calledBack, 3);
    EXPECT_EQ(sent("activ_info"), 2u);
    EXPECT_EQ(ManagerActivity::activCount, "-1");
    // Activity 9 is closed and 5 has no row in the table, which leaves 4 and 7. They are sorted by
    // sortId as numbers, "30" before 100, so 7 with its tag 3 comes second.
    const auto open = ManagerActivity::getOpenActivityList();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[1]->tagValue, 3);

    Global::isAppStore = true;
    EXPECT_EQ(ManagerActivity::getOpenActivityList().size(), 1u);
    EXPECT_FALSE(ManagerActivity::isActivityOpen(4));
}

TEST_F(StaticTables, EventRecordsBearMissingMembersAndAZeroDivisor)
{
    const auto tree = fromRow<VipTreeData>(json(R"({"maxCoins": 1000, "maxTimes": 3, "dailyPlant": [2, 5]})"));
    EXPECT_EQ(tree->eachCoins, 333);
    EXPECT_EQ(tree->plantShowedCount, "2/5");
    // A second import must not keep values of the first: without maxTimes the share is 0 rather
    // than a division by zero, and without dailyPlant the text is empty.
    tree->importData(json(R"({"maxCoins": 1000, "vip": {"buyCount": [1, 4]}})"));
    EXPECT_EQ(tree->eachCoins, 0);
    EXPECT_EQ(tree->plantShowedCount, "");
    EXPECT_EQ(tree->buyShowedCount, "1");
    EXPECT_EQ(fromRow<ActivRebateData>(json("{}"))->leftTime, -1);
}

} // namespace
} // namespace vaq::test

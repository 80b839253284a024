// What the main-character screens compute from the tables: rates, level limits, skill lines, the slot grid's order
// and the refining list.
#include "features/roleInfo/RoleFigures.h"
#include "data/manager/ManagerProp.h"
#include "features/achieve/AchieveItem.h"
#include "features/achieve/AchieveModel.h"
#include "features/roleInfo/EquipAreas.h"
#include "features/roleInfo/EquipLevelUp.h"
#include "features/roleInfo/EquipList.h"
#include "features/roleInfo/RoleProperty.h"
#include "tests/data/DataFixture.h"

#include <limits>

namespace vaq::test {
namespace {
using testing::ElementsAre;

class RoleFigures : public DataFixture {
protected:
    // Loads small tables whose rows differ just where a test needs it: one-letter skill names keep
    // the expected lines short, and item 1620101 alone brings experience, speed and a skill. Level
    // 1 is where a test starts unless it sets another.
    RoleFigures()
    {
        // Treasure limits by level: 10, 0 (none), 10, 11, 12. The search stops below the number of rows.
        loadTables(R"({"rolelevel": [{"id": 100001, "level": 1, "treasureLvLimit": 10, "speed": 100},
                {"id": 100002, "level": 2, "treasureLvLimit": 0}, {"id": 100003, "level": 3, "treasureLvLimit": 10},
                {"id": 100004, "level": 4, "treasureLvLimit": 11}, {"id": 100005, "level": 5, "treasureLvLimit": 12}],
            "skill": [{"id": 1, "level": 1, "name": "a", "type": 2, "speedAdt": 7}, {"id": 2, "level": 1, "name": "b"},
                {"id": 3, "level": 1, "name": "c"}, {"id": 4, "level": 1, "name": "d"}],
            "equipment": [{"id": 1620000, "type": 2}, {"id": 1620002, "type": 2},
                {"id": 1620101, "type": 2, "provideExp": 15, "speed": 3, "skillId": "1,1"},
                {"id": 1640110, "type": 4, "level": 10}]})");
        player.level = 1;
    }

    // Builds an item as the player owns it. A slot of -1 means that it lies in the bag and is not
    // worn.
    Ref<EquipData> record(int64_t tid, int equipId, int slot, int exp = 0, int type = 2)
    {
        const auto item = make<EquipData>();
        item->tid = tid;
        item->equipId = equipId;
        item->equipIdx = slot;
        item->exp = exp;
        item->type = type;
        return item;
    }
};

TEST_F(RoleFigures, RatesShowWithTwoDecimalsOrAsWholePercents)
{
    // The fine form rounds to two decimals and drops zeros at the end: 0.12345 becomes 12.35% and
    // 0.3 becomes 30%. The whole form rounds halves up, so 0.125 gives 13% and 0.124 gives 12%.
    // Rates above 1 are not capped.
    const std::tuple<double, const char*, const char*> cases[] = {{0.3, "30%", "30%"}, {0.05, "5%", "5%"},
        {0.0512, "5.12%", "5%"}, {0.12345, "12.35%", "12%"}, {0.125, "12.5%", "13%"}, {0.124, "12.4%", "12%"},
        {0, "0%", "0%"}, {1.07, "107%", "107%"}};
    for (const auto& [rate, fine, whole] : cases) {
        EXPECT_EQ(finePercent(rate), fine) << rate;
        EXPECT_EQ(wholePercent(rate), whole) << rate;
    }
}

TEST_F(RoleFigures, TheNeededLevelIsTheFirstWhoseLimitIsAbove)
{
    // Levels 1 to 3 have the limits 10, 0 and 10, so level 4 with 11 is the first above 10. For 11
    // only the limit 12 of level 5 would do, but with five rows the search ends at level 4.
    EXPECT_EQ(LvUpTextarea::neededRoleLevel(EquipmentTemplate::kTreasure, 10), 4);
    EXPECT_EQ(LvUpTextarea::neededRoleLevel(EquipmentTemplate::kTreasure, 11), 1); // none: the viewer's own
    player.level = 3;
    EXPECT_EQ(LvUpTextarea::neededRoleLevel(EquipmentTemplate::kTreasure, 10), 4);
    EXPECT_FALSE(isLimited(*ManagerProp::getEquipModel(1640110))); // equal to the limit
    player.level = 2;
    EXPECT_FALSE(isLimited(*ManagerProp::getEquipModel(1640110))); // no limit at all
}

TEST_F(RoleFigures, SkillLinesSkipEmptyTextsAndKeepToTheirGroups)
{
    // The groups have fixed places: two lines for the weapon, three for the action and the rest
    // for the treasure. The weapon's empty text takes up no line, so "b" moves to the front and
    // "d" finds no room.
    const auto lines = RoleProperty::skillLines({{EquipmentTemplate::kWeapon, {"", "2,1", "3,1", "4,1"}},
        {EquipmentTemplate::kAction, {"1,1", "2,1", "3,1", "4,1"}}, {EquipmentTemplate::kTreasure, {"4,1"}}});
    // Only the name and the level are compared, since more text may follow them.
    EXPECT_EQ(lines[0].substr(0, 5), "b Lv1");
    EXPECT_EQ(lines[1].substr(0, 5), "c Lv1");
    EXPECT_EQ(lines[4].substr(0, 5), "c Lv1"); // the fourth action skill has no line
    EXPECT_EQ(lines[5], "d");
    EXPECT_EQ(lines[6], "");
}

TEST_F(RoleFigures, TheGridTakesOneRecordForEachSlotInIndexOrder)
{
    // Records 7 and 9 both claim slot 3, and the later one wins. Record 8 has slot -1 and is left
    // out. Record 6 holds no item but still gives a slot, so the grid can show it empty.
    const auto slots = EquipList::slotsOf(
        {record(7, 0, 3), record(5, 1620101, 0), record(6, 0, 1), record(8, 1620101, -1), record(9, -1, 3)});
    std::vector<int64_t> tids;
    for (const auto& slot : slots)
        tids.push_back(slot->tid);
    EXPECT_THAT(tids, ElementsAre(5, 6, 9));
}

TEST_F(RoleFigures, SparesAreBagItemsOfTheTypeAndFeedWithTruncationAfterEach)
{
    // Item 1 is the one to be fed and is worn, so it is no spare, and item 6 is of another type.
    // Items 4 and 5 lie in the bag and have the right type, but their table rows give no
    // experience.
    for (const auto& item : {record(1, 1620101, 2), record(2, 1620101, -1, 5), record(3, 1620101, -1, 9),
             record(4, 1620000, -1), record(5, 1620002, -1), record(6, 1640110, -1, 0, 4), record(7, 1620101, -1, 0)})
        player.equipments[item->tid] = item;
    const auto spares = EquipLevelUp::sparesFor(1, EquipmentTemplate::kAction);
    std::vector<int64_t> tids;
    for (const auto& spare : spares)
        tids.push_back(spare->tid);
    EXPECT_THAT(tids, ElementsAre(3, 2, 7)); // more experience first
    // A spare brings the 15 of its table row times 1.5, and its own experience is not added. 10 +
    // 22.5 is cut to 32, then 32 + 22.5 to 54. Cutting only once at the end would give 55.
    EXPECT_EQ(EquipLevelUp::expWith(10, {spares[0]}, 1.5), 32);
    EXPECT_EQ(EquipLevelUp::expWith(10, {spares[0], spares[1]}, 1.5), 54);
}

TEST_F(RoleFigures, AnotherPlayerGetsNoSkillBonus)
{
    player.speed = 100;
    player.equipments = {{1, record(1, 1620101, 2)}};
    // The player's bonuses are sums kept from the last call, so they have to be worked out again
    // after the equipment changes.
    player.initEquipProperty();
    EXPECT_EQ(RoleStats::own().values[2], 110); // 100, the item's 3 and its skill's 7
    // The other player's base speed of 100 comes from the row for level 1. Only the item's 3 is
    // added to it.
    EXPECT_EQ(RoleStats::other(1, {record(1, 1620101, 2)}).values[2], 103);
}

TEST_F(RoleFigures, NumbersAtTheBoundsOfAnIntNeitherWrapNorWalk)
{
    using Int = std::numeric_limits<int>;
    player.hp = Int::max();
    player.equipedHp = Int::max();
    player.atk = Int::min();
    player.equipedAtk = -1;
    const RoleStats own = RoleStats::own();
    // The sums are made as doubles. Added as ints, the two values would overflow, which is
    // undefined behaviour in C++.
    EXPECT_EQ(own.values[0], 2.0 * Int::max());
    EXPECT_EQ(own.values[1], Int::min() - 1.0);

    // Neither end of the level's range makes the search for a limit walk or wrap.
    player.level = Int::min();
    // A level far below the table must begin at its first row and not count up from the lowest
    // int.
    EXPECT_EQ(LvUpTextarea::neededRoleLevel(EquipmentTemplate::kTreasure, 10), 4);
    player.level = Int::max();
    // No row lies above this level, so the viewer's own level comes back. A level without a row
    // also gives no base speed, hence the 0 below.
    EXPECT_EQ(LvUpTextarea::neededRoleLevel(EquipmentTemplate::kTreasure, 10), Int::max());
    EXPECT_EQ(RoleStats::other(Int::max(), {}).values[2], 0);
}

TEST_F(RoleFigures, AchievementProgressIsWholeOnlyForItsType)
{
    // The second entry is the progress, the fourth the goal and the last the type. Type 9 cuts
    // 12.7 to 12, while type 3 shows the fraction.
    EXPECT_EQ(AchieveItem::progressText(json(R"([1, 12.7, 0, 20, "", "", "", 9])")), "12/20");
    EXPECT_EQ(AchieveItem::progressText(json(R"([1, 12.7, 0, 20, "", "", "", 3])")), "12.7/20");
}

TEST_F(RoleFigures, AnAchievementChainFromTheTableStartsAtItsFirstRowAndMovesAlong)
{
    RecordTable<AchieveStaticModel> chain;
    for (const char* row : {R"({"id": 7, "type": 4, "param": "10", "income": "coin:100", "incomeText": "x100",
                                "text": "win ten"})",
             R"({"id": 8, "type": 4, "param": "30", "incomeText": "x300", "text": "win thirty"})"}) {
        const auto record = fromRow<AchieveStaticModel>(json(row));
        chain.put(record->id, record);
    }
    AchieveModel model;
    model.initData(chain);
    EXPECT_EQ(model.type(), 4);
    EXPECT_EQ(model.id(), 7);
    // Before a report arrives the progress is 0, and the goal is the `param` of the first row.
    EXPECT_EQ(model.progressText(), "0/10");
    EXPECT_EQ(model.caption(), "x100");
    EXPECT_EQ(model.reward(), "coin:100");

    // The arguments are the row to move to, the progress and the state. The goal changes to 30
    // with the row.
    model.refData(8, 12, 1);
    EXPECT_EQ(model.progressText(), "12/30");
    EXPECT_EQ(model.description(), "win thirty");
    EXPECT_EQ(model.state(), 1);

    // The progress is taken over even though the id is unknown. The state is not passed this time
    // and so returns to 0 instead of keeping the 1.
    model.refData(99, 13); // not of this chain: the row stays
    EXPECT_EQ(model.progressText(), "13/30");
    EXPECT_EQ(model.state(), 0);
}
} // namespace

} // namespace vaq::test

// The arena's shown ranks, the bracket's winners and losers, and the verdicts read from rob and bet replies.
#include "features/arena/ArenaItem.h"
#include "features/arena/ArenaPrizes.h"
#include "features/contend/ContendDataMgr.h"
#include "features/contend/ContendReward.h"
#include "features/rareBook/BookRob.h"
#include "features/rareBook/RobManager.h"
#include "tests/support/BareClient.h"

#include <ctime>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using testing::ElementsAre;
using testing::ElementsAreArray;

// Up to 200 a rank is shown as it is. Beyond that each place counts five: 201 gives 200 + 1 * 5 =
// 205, 250 gives 450 and 360 gives exactly 1000. From 361 on the text is "1000+", and a negative
// rank has no text. The largest int is included because multiplying it by five before capping it
// would overflow.
TEST(PvpModel, ShownRanksSpreadPastTwoHundredAndStopAtAThousand)
{
    const std::pair<int, const char*> cases[] = {{0, "0"}, {1, "1"}, {200, "200"}, {201, "205"}, {250, "450"},
        {360, "1000"}, {361, "1000+"}, {499, "1000+"}, {500, "1000+"}, {2147483647, "1000+"}, {-1, ""},
        {-2147483647 - 1, ""}};
    for (const auto& [rank, shown] : cases)
        EXPECT_EQ(ArenaItem::getNewTopNum(rank), shown) << rank;
}

TEST(PvpModel, AFightIsDatedInLocalTimeWithoutLeadingZeros)
{
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 2 is March. Noon keeps the day clear of
    // clock changes, and a `tm_isdst` of -1 lets `mktime` work out summer time. As `mktime` takes
    // local time, the expected date holds in whatever time zone the test runs.
    std::tm noon{};
    noon.tm_year = 2015 - 1900;
    noon.tm_mon = 2;
    noon.tm_mday = 7;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    // `mktime` gives seconds, while `dateText` takes milliseconds.
    EXPECT_EQ(HistoryItem::dateText(static_cast<double>(std::mktime(&noon)) * 1000), "2015-3-7");
}

// Builds a fighter entry as it appears in the battle info, with a name derived from the id.
Value fighter(int id)
{
    return Value::object({{"playerId", id}, {"name", "f" + std::to_string(id)}, {"avatar", "boy_1.png"}});
}

TEST(PvpModel, TheBracketTellsWhoWonEachDecidedFight)
{
    ContendDataMgr::init();
    struct Case {
        std::vector<std::pair<int, int>> slots; // slot and fighter
        std::vector<int> wins;
        std::vector<int> losses;
    };
    // Slots 1 to 4 hold the first round. Slot 5 takes the winner of 1 and 2, slot 6 the winner of
    // 3 and 4, and slot 7 the winner of 5 and 6.
    const std::vector<std::pair<int, int>> firstRound{{1, 11}, {2, 12}, {3, 13}, {4, 14}};
    // Works on a copy, so `firstRound` stays as it is for the other cases.
    const auto with = [&](std::vector<std::pair<int, int>> more) {
        auto slots = firstRound;
        slots.insert(slots.end(), more.begin(), more.end());
        return slots;
    };
    // A fight is decided by finding the fighter of the later slot in one of the two slots before
    // it. In the third case 11 moves from slot 1 to 5 and 14 from slot 4 to 6 and on to 7, so
    // slots 1, 4 and 6 win and 2, 3 and 5 lose. While the later slot is empty, neither list gets
    // an entry.
    const Case cases[] = {
        {firstRound, {}, {}}, {with({{5, 12}}), {2}, {1}}, {with({{5, 11}, {6, 14}, {7, 14}}), {1, 4, 6}, {2, 3, 5}},
        {with({{5, 99}}), {}, {}}, // a fighter of neither slot
    };
    for (const Case& each : cases) {
        Value battleInfo = Value::object();
        for (const auto& [slot, id] : each.slots)
            battleInfo.set(std::to_string(slot), fighter(id));
        // The same group is filled again for each case, so a result left over from the case before
        // would show up here.
        ContendDataMgr::fullGroupData(2, battleInfo);
        const auto group = ContendDataMgr::getGroupData(2);
        EXPECT_THAT(group->winArr, ElementsAreArray(each.wins));
        EXPECT_THAT(group->loseArr, ElementsAreArray(each.losses));
    }
    ContendDataMgr::fullGroupData(2, Value::object({{"1", fighter(11)}}));
    EXPECT_EQ(ContendDataMgr::getGroupData(2)->getPlayId(2), 0) << "a slot no longer named is empty again";
    EXPECT_FALSE(ContendDataMgr::getGroupData(6));
}

class PvpReplies : public testing::Test, public BareClient {};

TEST_F(PvpReplies, RefusalsAndVerdicts)
{
    // A refusal takes many forms: an empty or false value, a negative `msg` as number or text, and
    // a reply that is not JSON at all. An object without such a `msg` is accepted.
    for (const char* refused : {"null", "false", "0", "\"\"", R"({"msg":-3})", R"({"msg":"-1"})", "<html>"})
        EXPECT_FALSE(RobManager::accepted(refused)) << refused;
    for (const char* done : {"1", "true", R"({"state":1})", R"({"champions":["player"]})"})
        EXPECT_TRUE(RobManager::accepted(done)) << done;

    // The order inside the list matters: [0,1] is a win and [1,0] is not. An empty or missing list
    // counts as not won.
    const std::pair<const char*, bool> verdicts[] = {
        {R"({"isAWin":[0,1]})", true}, {R"({"isAWin":[1,0]})", false}, {R"({"isAWin":[]})", false}, {"{}", false}};
    for (const auto& [result, won] : verdicts)
        EXPECT_EQ(RobFightResult::isWon(*Value::parse(result)), won) << result;

    // Column 0 is listed even for this row. A reward column is left out when its text is "0" or
    // empty, and "cash#40" brings column 1 back.
    const Value row = Value::object({{"cashReward", "0"}, {"copperReward", ""}});
    EXPECT_THAT((std::vector<bool>{
                    ContendReward::isListed(row, 0), ContendReward::isListed(row, 1), ContendReward::isListed(row, 2)}),
        ElementsAre(true, false, false));
    EXPECT_TRUE(ContendReward::isListed(Value::object({{"cashReward", "cash#40"}}), 1));
}

} // namespace
} // namespace vaq::test

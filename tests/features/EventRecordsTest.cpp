// The records that the hall's pages keep of the enlightenment and treasure events, and the ranking's place ranges.
#include "features/activity/ActLevelRank.h"
#include "features/activity/DamoData.h"
#include "features/activity/TreasureData.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {

// Takes the value straight out of the parse result, so it suits only texts that are valid JSON.
Value parsed(std::string_view json)
{
    return Value::parse(json).value();
}

TEST(DamoRecords, InfoReadsLooseNumbersAndKeepsTheRatesOfEveryHero)
{
    DamoInfoData info;
    // Set by hand before the first import, to show at the end that no import touches it.
    info.selectSkillId = 7;
    // Numbers are read loosely: the text "12" becomes 12, and a count of 2.7 is cut to 2.
    info.importData(parsed(R"({"champId":"12","skillId":3,"count":2.7,"totalCount":5,
        "skillInfo":[{"skillId":3,"baseRate":35,"incRate":0,"cash":50}]})"));
    EXPECT_EQ(info.champId, 12);
    EXPECT_EQ(info.count, 2);
    ASSERT_NE(info.getSkillProb(), nullptr);
    EXPECT_EQ(info.getSkillProb()->cash, 50);

    // The rates are looked up by hero and skill together. A total count that the record leaves out
    // goes back to 0 instead of keeping the earlier 5, unlike the rates.
    info.importData(parsed(R"({"champId":15,"skillId":3,"skillInfo":[{"skillId":4,"baseRate":20}]})"));
    EXPECT_EQ(info.getSkillProb(), nullptr); // hero 15 has no rates for skill 3
    EXPECT_EQ(info.totalCount, 0);
    // A record without rates keeps those that came before, and the skill tapped stays.
    info.importData(parsed(R"({"champId":12,"skillId":3})"));
    ASSERT_NE(info.getSkillProb(), nullptr);
    EXPECT_EQ(info.getSkillProb()->baseRate, 35);
    // Heroes 12 and 15 each have an entry, and the third import added none.
    EXPECT_EQ(info.herosTable.size(), 2u);
    EXPECT_EQ(info.selectSkillId, 7);
}

TEST(DamoRecords, TheEventCountsAsRunningUntilATimeSaysOtherwise)
{
    DamoActivStatus status;
    EXPECT_FALSE(status.isActivEnd());
    // This record lacks `activRemSecs`, the field that can end the event, so the event goes on.
    // The missing closing text is stored as the word "undefined".
    status.importData(parsed(R"({"remSecs":30})"));
    EXPECT_FALSE(status.isActivEnd());
    EXPECT_EQ(status.closeText, "undefined");
    status.importData(parsed(R"({"activRemSecs":0,"closeText":"x"})"));
    EXPECT_TRUE(status.isActivEnd());
}

TEST(TreasureRecords, BeforeTheFirstRecordTheOfferCountsAsBoughtAndOver)
{
    TreasureStatusData status;
    EXPECT_TRUE(status.isGotten());
    EXPECT_TRUE(status.isEnd());
    status.importData(parsed(R"({"shopItem":{"id":3,"cash":90,"coin":0},"canBuy":1,"activRemSecs":60})"));
    EXPECT_FALSE(status.isGotten());
    EXPECT_FALSE(status.isEnd());
    // The item costs 90 in cash and 0 in coins, and the price is the cash amount.
    EXPECT_EQ(status.prop->price(), 90);
    // Passing false changes nothing, while true ends the offer although the record still gave it
    // 60 seconds.
    status.setIsEnd(false);
    EXPECT_FALSE(status.isEnd());
    status.setIsEnd(true);
    EXPECT_TRUE(status.isEnd());
}

TEST(LevelRankPrizes, PlaceRangesReadAsOneANumberSpanOrOpenEnd)
{
    // The upper end decides whether a range is open, not the lower one: {101, 200} is a span,
    // while {51, 500} starts lower and still reads "51+". Equal ends shrink to a single number.
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{1, 1}, "1"}, {{2, 3}, "2-3"}, {{101, 200}, "101-200"}, {{201, 300}, "201+"}, {{51, 500}, "51+"}};
    for (const auto& [range, text] : cases)
        EXPECT_EQ(levelRank::PrizeItem::rangeText(range.first, range.second), text);
}

} // namespace
} // namespace vaq::test

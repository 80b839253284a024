/*
 * Checks the client's adventure state against small tables and prepared server replies. A test
 * queues a reply, calls a refresh on ManagerAdventure and then settle(), and reads the result from
 * ManagerAdventure's static members. The unlock texts and deploy needs involve no reply and are
 * checked straight from JSON records and requirement texts.
 */
#include "core/Service.h"
#include "data/manager/ManagerAdventure.h"
#include "data/manager/ManagerHero.h"
#include "tests/data/DataFixture.h"

namespace vaq::test {
namespace {
using testing::ElementsAre;

class CampaignData : public DataFixture {
protected:
    CampaignData()
    {
        loadTables(R"({"adventure_chapter": [{"id": 1, "name": "One"}],
            "adventure_round": [{"roundId": 801001, "chapterId": 1, "name": "Wood"}],
            "adventure_round_diffi": [{"id": 8010012, "roundId": 801001, "diffiLevel": 2, "totalProgress": 80},
                {"id": 8010011, "roundId": 801001, "diffiLevel": 1}],
            "adventure_task": [{"id": 900001, "roundId": 801001, "diffiLev": 2, "taskType": 2, "showPercent": 50},
                {"id": 900002, "roundId": 801001, "diffiLev": 1, "taskType": 2}],
            "champion": [{"id": 600002, "level": 4, "skinId": 600001, "fiveElem": 3}]})");
    }
};

TEST_F(CampaignData, RoundsAreFetchedOnceUntilARoundIsFinished)
{
    server.reply("adv_roundListEx", R"({"progress": {"801001": {"prog": [100, 40, -1, -1], "latelyDiffi": 0}}})");
    // The second pass is served from what is already held: two callbacks, one request.
    for (int i = 0; i < 2; ++i) {
        ManagerAdventure::refreshAdvRoundList(count, 1);
        settle();
    }
    EXPECT_EQ(std::pair(calledBack, sent("adv_roundListEx")), std::pair(2, size_t{1}));
    // latelyDiffi ends as 1 although the reply says 0. It is a zero-based index: 1 leads to the
    // row of diffiLevel 2, whose task has showPercent 50, hence 0.5 below.
    const auto round = ManagerAdventure::playerAdvChapterRoundUnlock.at(1).at(801001);
    EXPECT_EQ(round->latelyDiffi, 1);
    EXPECT_THAT(round->getLatestDiff()->templateRow->getTaskBossList(), ElementsAre(0.5));
    EXPECT_TRUE(ManagerAdventure::isRoundPass(1, 801001, 2));
    EXPECT_FALSE(ManagerAdventure::isRoundPass(1, 801001, 3));

    // Finishing a round makes the held list stale, so the next refresh asks again and meets round
    // 801009, which the tables lack.
    Service::Instance().adv_finishRound([](const std::string&) {});
    server.reply("adv_roundListEx", R"({"progress": {"801009": {}}})");
    ManagerAdventure::refreshAdvRoundList(count, 1);
    settle();
    EXPECT_THAT(views->take(), testing::AllOf(testing::SizeIs(4), testing::Each("alert ไม่พบข้อมูลดังกล่าวของ ID: 801009")));
}

TEST_F(CampaignData, TheRunTellsItsTasksAndAReplyWithoutItDoesNotCallBack)
{
    ManagerAdventure::refreshCurrentProgress(count);
    settle();
    EXPECT_EQ(calledBack, 0);

    ManagerAdventure::isAdvProgressDirty = true;
    server.reply("adv_curRound", R"({"msg": 704, "chapterid": 1, "roundid": 801001, "diffi": 2, "progress": 20,
        "taskinfo": {"1": {"num": "E"}, "2": {"num": "2"}, "3": {"num": -3}}, "deployinfo": {"2": 600001}})");
    ManagerAdventure::refreshCurrentProgress(count);
    settle();
    AdvProgressData& run = *ManagerAdventure::currentProgress;
    EXPECT_EQ(std::tuple(calledBack, ManagerAdventure::selectedRoundId, ManagerAdventure::selectedDifficulty),
        std::tuple(1, 801001, 2));
    EXPECT_EQ(run.getProgressRatio(), 0.25);
    // "E" reads as 1, numeric text as its number, and a negative number or an unlisted task as -1.
    // A deploy position without a hero also gives -1.
    EXPECT_THAT((std::array{run.getTaskCompleteNum(1), run.getTaskCompleteNum(2), run.getTaskCompleteNum(3),
                    run.getTaskCompleteNum(4), run.getDeployHero(1), run.getDeployHero(2)}),
        ElementsAre(1, 2, -1, -1, -1, 600001));
    run.resetTemplates(801001, 1);
    EXPECT_EQ(run.getProgressRatio(), 0); // that difficulty has no total
    run.resetTemplates(801001, 2);
    run.resetTemplates(801009, 2); // a round that the tables lack
    EXPECT_FALSE(run.roundTemplate || run.diffiTemplate);
    run.reset();
    EXPECT_TRUE(run.isEmpty());
}

TEST_F(CampaignData, UnlockTexts)
{
    // Type 2 names the chapter that the round belongs to, type 1 the round itself. A round without
    // a row, such as 5, adds no name, so the difficulty text stands alone.
    const std::pair<const char*, const char*> cases[]{{"{}", ""},
        {R"({"unlocktype": 2, "unlockdiffi": 1, "unlockround": 801001})", "Oneปลดล็อคแล้ว! \n\nระดับทั่วไปปลดล็อคแล้ว! "},
        {R"({"unlocktype": 1, "unlockround": 801001})", "Woodปลดล็อคแล้ว! "},
        {R"({"unlocktype": 1, "unlockdiffi": 4, "unlockround": 5})", "ระดับมรณะปลดล็อคแล้ว! "}};
    for (const auto& [record, text] : cases)
        EXPECT_EQ(fromRow<AdvUnlockData>(json(record))->getNormalUnlockMsg(), text);
}

TEST_F(CampaignData, ADeployTaskChoosesItsHeroes)
{
    const auto hero = fromRow<HeroData>(json(R"({"championId": 600002, "skinId": 600001, "level": 4})"));
    // The hero is champion 600002 in skin 600001. Under idType 1 an owned hero is matched by
    // champion, so "600001" refuses it, while a hero to buy still matches 600001. The second field
    // is a lowest level, which the owned hero's 4 meets for "0,4" but not for "0,5"; a hero to buy
    // meets neither.
    const std::tuple<const char*, int, bool, bool> cases[]{{"", 0, true, true}, {"600001", 0, true, true},
        {"600001", 1, false, true}, {"600002", 1, true, false}, {"0,4", 0, true, false}, {"0,5", 0, false, false},
        {"0,0,1,3", 1, true, true}, {"0,0,0,2", 1, false, false}};
    for (const auto& [text, idType, owned, toBuy] : cases) {
        const AdvDeployNeed need(text, idType);
        EXPECT_EQ(need.isNeededHeroData(hero), owned) << text;
        EXPECT_EQ(need.isNeededHeroTemplate(hero->getTemplate()), toBuy) << text;
    }
    // A limit of 1 in the price list rules the hero out for buying even when the need is empty.
    HeroPrices::setHeroPrice(json(R"([{"cid": 600002, "limit": 1}])"));
    EXPECT_FALSE(AdvDeployNeed("", 0).isNeededHeroTemplate(hero->getTemplate()));
}

} // namespace
} // namespace vaq::test

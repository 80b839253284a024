// The campaign controller's look-ups and notices that no screen uses yet, against scripted replies.
#include "features/adventure/AdventureView.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "data/manager/ManagerAdventure.h"
#include "features/adventure/task/AdventureTaskFight.h"
#include "tests/data/DataFixture.h"
#include "tests/support/BareClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

// Adds nothing of its own: the scripted `server`, the `views` log and `settle()` that the tests
// use come from BareClient. The controller's state is static, so a test sets what it depends on
// before it calls.
class CampaignController : public testing::Test, public BareClient {};

TEST_F(CampaignController, LookUpsGiveNothingWhereALevelAboveIsMissing)
{
    // These ids name a chapter and a round for which the test provides no data. The getters must
    // hand back an empty reference here instead of following a missing parent.
    AdventureView::currentChapterId = 3;
    AdventureView::currentRoundId = 801001;
    AdventureView::currentDifficulty = 2;
    EXPECT_FALSE(AdventureView::getCurrentChapterData());
    EXPECT_FALSE(AdventureView::getCurrentRoundData());
    EXPECT_FALSE(AdventureView::getCurrentDiffiData());

    // Without unlock data there is nothing to announce, so no view may be asked for.
    AdventureView::currentUnlockData = nullptr;
    AdventureView::showDifficultyNotice();
    EXPECT_THAT(views->take(), IsEmpty());

    // The language keys do not follow the difficulty numbers: 1 reads key 7 and 4 reads key 4. The
    // values 0 and 5 lie just outside the range and give an empty text.
    EXPECT_EQ(AdventureView::getDifficultyName(1), getLang("functions.adventure.AdventureView_7"));
    EXPECT_EQ(AdventureView::getDifficultyName(4), getLang("functions.adventure.AdventureView_4"));
    EXPECT_EQ(AdventureView::getDifficultyName(0), "");
    EXPECT_EQ(AdventureView::getDifficultyName(5), "");
}

TEST_F(CampaignController, OnlyAReplyThatAsksForItEntersTheRoundAgain)
{
    // A round and a difficulty are selected first, so a request that stays away is down to the
    // reply and not to a missing selection.
    ManagerAdventure::selectedRoundId = 801001;
    ManagerAdventure::selectedDifficulty = 1;
    AdventureView::onRoundEntryDue(R"({"msg":712})");
    AdventureView::onRoundEntryDue("[]");
    settle();
    EXPECT_THAT(server.requestsOf("adv_startRound"), IsEmpty());

    // The code arrives as text here and still counts. The total of one also shows that the two
    // earlier replies sent nothing.
    AdventureView::onRoundEntryDue(R"({"msg":"705"})");
    settle();
    EXPECT_EQ(server.requestsOf("adv_startRound").size(), 1u);
}

// A pack whose task table lacks the first fight must not leave a new player stranded.
TEST_F(CampaignController, AFightWithoutItsTaskRowSendsNothingAndFallsBackToTheCampaign)
{
    AdventureView::currentTaskTemplate = nullptr;
    Global::isInit = Global::kBeforeFirstFight;
    AdventureTaskFight::startFight();
    settle();
    EXPECT_THAT(server.requestsOf("adv_startTask"), IsEmpty());
    // Taking the log also empties it, so the check further down sees just what the second
    // `startFight()` asks for.
    EXPECT_THAT(views->take(), ElementsAre("show Adventure"));

    Global::isInit = Global::kPlaying;
    AdventureTaskFight::startFight();
    settle();
    EXPECT_THAT(views->take(), IsEmpty());
}

class StoryLineUp : public DataFixture {
protected:
    StoryLineUp() { loadTables(R"({"monster": [{"id": 700101, "level": 1, "name": "Bandit"}]})"); }
};

TEST_F(StoryLineUp, TheTaskRowsFixedLineUpStandsInAMonsterForAMissingHero)
{
    const auto task = make<AdvTaskTemplate>();
    // The commas part the positions, and a dash joins a hero to the monster that replaces it.
    // These four parts yield three entries, the last of them blank.
    task->advFightNeed = make<AdvFightNeed>("player,600001-700101,0,null");
    AdventureView::currentTaskTemplate = task;
    // Reads the line-up anew on each call, so the second check sees the hero that was added in
    // between.
    const auto kinds = [] {
        std::vector<std::string> kinds;
        for (const auto& hero : AdventureTaskFight::getFightNeedHeros())
            kinds.push_back(hero->type + ":" + std::to_string(hero->skinId));
        return kinds;
    };
    EXPECT_THAT(kinds(), ElementsAre("player:" + std::to_string(kPlayer), "monster:700101", ":0"));

    const auto hero = make<HeroData>();
    hero->type = HeroData::TYPE_CHAMPION;
    hero->skinId = 600001;
    ManagerHero::playerSkinHero.put(600001, hero);
    EXPECT_THAT(kinds(), ElementsAre("player:" + std::to_string(kPlayer), "champion:600001", ":0"));
    // Both are static and would otherwise leak into later tests.
    ManagerHero::playerSkinHero.clear();
    AdventureView::currentTaskTemplate = nullptr;
}

} // namespace
} // namespace vaq::test

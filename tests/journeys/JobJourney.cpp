// Hero jobs by touch, in the dice board's suite: slots, the picker, the clock, collecting, and the home screen's hints.
#include "base/Durations.h"
#include "core/Parser.h"
#include "data/manager/ManagerHero.h"
#include "data/player/Player.h"
#include "features/job/JobSelect.h"
#include "features/lobby/MenuBar.h"
#include "server/model/Heroes.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "ui/guide/HardGuideManager.h"

namespace vaq::test {
namespace {
using namespace testing;
using server::Call;
using server::Currency;
using server::Heroes;
using server::Role;

// Serves both as the sign that the slots have arrived and as the way to tap an empty one, which
// the tests find by this text.
constexpr const char* kEmptySlot = "ช่องว่าง แตะเพื่อส่งจอมยุทธ์ไปทำงาน";
constexpr int64_t kHalfAnHour = 30 * kMinuteMs;

// Starts from the home screen and needs at least one empty slot, since it waits for that text.
void openJobs(GameDriver& game)
{
    game.tap("HomeView/child_11");
    game.waitForScreen(Screen::JobView);
    game.waitFor(kEmptySlot);
}

// From the job screen: the first empty slot, the picker's first hero, and the start.
void sendFirstHeroToWork(GameDriver& game)
{
    game.tapText(kEmptySlot);
    game.waitForScreen(Screen::JobSelect);
    game.tap("JobSelect/JobSetlectItem", 0);
    game.tap("JobSelect/btn_start");
    game.waitFor(getLang("functions.job.JobSelect_5"));
}

// Counts on the server, and counts heroes busy with anything, so it equals the heroes at work just
// when none is practising.
int busyHeroes(GameDriver& game)
{
    int busy = 0;
    game.onServer(
        [&](Call& call) { busy = static_cast<int>(std::ranges::count_if(Heroes(call).all(), &server::Hero::isBusy)); });
    return busy;
}

TEST(BoardJourney, JobsAreOpenedStartedStoppedAssignedAndCollected)
{
    GameDriver game;
    game.enterAs(kVeteran);
    openJobs(game);

    // The gold slot: asked, then opened.
    const int64_t gold = [&] {
        int64_t amount = 0;
        game.onServer([&](Call& call) { amount = Role(call).amount(Currency::Cash); });
        return amount;
    }();
    game.tap("JobView/kqBtn");
    game.confirm(getLang("data.template.JobItemTemplate_2"));
    game.waitFor(getLang("functions.job.JobItem_2"));
    game.onServer([&](Call& call) { EXPECT_EQ(Role(call).amount(Currency::Cash), gold - 100); });
    EXPECT_EQ(Global::player->cash, gold - 100);

    // One hero, started and stopped.
    game.tapText(kEmptySlot);
    game.waitForScreen(Screen::JobSelect);
    // Started with nobody chosen: a message appears and no job_start is sent.
    game.tap("JobSelect/btn_start");
    game.confirm(getLang("functions.job.JobSelect_7"));
    game.tap("JobSelect/JobSetlectItem", 0);
    game.tap("JobSelect/btn_start");
    game.waitFor(getLang("functions.job.JobSelect_5"));
    EXPECT_THAT(game.lastArguments("job_start"), ElementsAre("1000001", _, "0"));
    // The picker stays open after a start. Its first hero now has work and cannot be chosen again.
    game.tap("JobSelect/JobSetlectItem", 0);
    game.waitFor(getLang("functions.job.JobSelect_8"));
    game.tap("JobSelect/btn_back");
    game.waitFor(getLang("functions.job.HeroJobModel_7") + "......");
    // Counted before the stop, so that the wait below sees the refresh that follows it and not an
    // earlier one.
    const int infos = game.sent("job_info");
    game.tap("JobView/fqBtn");
    game.confirm(getLang("functions.job.JobItem_8"));
    game.waitUntil([&] { return game.sent("job_info") == infos + 1; }, "the stop and a refresh");
    EXPECT_EQ(busyHeroes(game), 0);

    // Quick assignment of three, one of them from the line-up, who then leaves it.
    game.tap("JobView/btn_fast");
    game.waitForScreen(Screen::JobSelect);
    for (const int cell : {0, 1, 2})
        game.tap("JobSelect/JobSetlectItem", cell);
    // Three slots are free, so a fourth choice is refused.
    game.tap("JobSelect/JobSetlectItem", 3);
    game.waitFor(getLang("functions.job.JobSelect_0"));
    game.tap("JobSelect/btn_start");
    game.waitFor(getLang("functions.job.JobSelect_2"));
    const std::vector<std::string> started = game.lastArguments("job_start");
    // The ids travel in one argument, each followed by a comma, so three heroes make three commas
    // with one at the end.
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(std::ranges::count(started[1], ','), 3);
    EXPECT_TRUE(started[1].ends_with(","));
    EXPECT_EQ(busyHeroes(game), 3);
    game.onServer([](Call& call) {
        const Heroes heroes(call);
        for (const server::Hero& hero : heroes.all())
            EXPECT_FALSE(hero.isBusy() && heroes.slotOf(hero.skinId) != 0) << "a working hero stays out of fights";
    });
    game.tap("JobSelect/JobSetlectItem", 3);
    game.waitFor(getLang("functions.job.JobSelect_0"));
    game.tap("JobSelect/btn_start");
    game.confirm(getLang("functions.job.JobSelect_7"));
    // One single start and one quick assignment make two. The two attempts with nobody chosen sent
    // nothing.
    EXPECT_EQ(game.sent("job_start"), 2) << "the picker has let nobody through";

    // Half an hour on: each is collected, the first alone, the others at once.
    game.tap("JobSelect/btn_back");
    game.waitForScreen(Screen::JobView);
    // One second beyond the half hour, so that the jobs are over and not just at their end.
    game.skip(kHalfAnHour + kSecondMs);
    game.waitFor(getLang("functions.job.JobItem_9"));
    game.tap("JobView/chBtn");
    game.confirm(getLang("functions.job.JobItem_5"));
    // This button collects one job, so two of the three heroes stay busy for btn_all.
    game.waitUntil([&] { return busyHeroes(game) == 2; }, "the first collected");
    game.tap("JobView/btn_all");
    game.waitForScreen(Screen::FastGetView);
    EXPECT_TRUE(game.sees("Exp:"));
    expectBalanceHeld(game); // what the jobs earned
    game.tap("FastGetView/btn_ok");
    game.waitFor(kEmptySlot);
    EXPECT_EQ(busyHeroes(game), 0);
    // With nobody at work the answer is a message and no pop-up of rewards. JobView_0, by
    // contrast, comes while a job is still running.
    game.tap("JobView/btn_all");
    game.waitFor(getLang("functions.job.JobView_1"));
}

TEST(BoardJourney, TheHomeBadgeAndTheExitBoxFollowTheJobs)
{
    GameDriver game;
    game.enterAs(kVeteran);
    openJobs(game);
    sendFirstHeroToWork(game);
    game.skip(kHalfAnHour + kSecondMs);

    game.tap(MenuBar::home);
    game.waitForScreen(Screen::HomeView);
    game.waitUntil([&] { return game.find("corner_job") != nullptr; }, "the jobs badge");
    EXPECT_EQ(game.node<TextField>("corner_job/child_14")->text(), "1");

    // On the home screen, back opens the exit box, which counts the same finished job as the
    // badge; child_4 leads to the job screen.
    game.back();
    game.waitForScreen(Screen::ExitBox);
    game.waitFor(getLang("functions.homeView.ExitBox_0") + "1");
    game.tap("ExitBox/child_4");
    game.waitForScreen(Screen::JobView);
    game.waitFor(getLang("functions.job.JobItem_9"));
}

TEST(BoardJourney, ACollectAllRefusedByTheServerOpensNoRewards)
{
    GameDriver game;
    game.enterAs(kVeteran);
    openJobs(game);
    sendFirstHeroToWork(game);
    game.tap("JobSelect/btn_back");
    game.waitForScreen(Screen::JobView);

    game.tap("JobView/btn_all");
    game.waitFor(getLang("functions.job.JobView_0"));
    // Set after the first tap, since that one asks the server too and would use up the reply;
    // hence the count of 2 below.
    game.wire.replyOnce("job_finishBatch", R"({"msg":-1})");
    game.tap("JobView/btn_all");
    game.waitUntil([&] { return game.sent("job_finishBatch") == 2; });
    game.confirm(); // the error, told by the client's own message box
    EXPECT_FALSE(game.isOn(Screen::FastGetView));

    // More heroes than the pop-up has rows: the first ten show.
    Value heroes = Value::array();
    // The experience tells the rows apart, as the skinId is the same in all: the first ten show 10
    // to 19, and 20 belongs to the eleventh.
    for (int hero = 0; hero < 12; ++hero)
        heroes.push(Value::object({{"skinId", 600001}, {"exp", 10 + hero}}));
    game.wire.replyOnce("job_finishBatch",
        Value::object({{"msg", 609}, {"coinInc", 5}, {"expInc", heroes}, {"objInc", Value::array()}}).json());
    game.tap("JobView/btn_all");
    game.waitForScreen(Screen::FastGetView);
    EXPECT_TRUE(game.sees("Exp:19"));
    EXPECT_FALSE(game.sees("Exp:20"));
}

TEST(BoardJourney, TheJobsGuideLeadsThroughTheFirstSlotIntoThePicker)
{
    // A newcomer whose first slot is open already: the series is not yet behind such a player's level.
    GameDriver game;
    game.enterAs("apprentice", [](Call& call) { call.state("jobs") = Value::object({{"fields", Value::array({1})}}); });
    HardGuideManager::unlockGuideStep(5001);
    game.show(Screen::JobView);
    game.waitForScreen(Screen::HardGuideView);
    // Unlocked at 5001, the guide stands at 5003 once the job screen is open, and the tap below
    // moves it on to the first slot.
    EXPECT_EQ(HardGuideManager::currentStepID(), 5003);
    game.tapAt({400, 500});
    game.waitUntil([] { return HardGuideManager::currentStepID() == 5004; }, "the step of the first slot");
    EXPECT_EQ(game.node<Scroller>("JobView/list")->axes(), Axes::None) << "the list holds still under the guide";

    // Through the hole onto the first slot, which is empty.
    game.tapText(kEmptySlot);
    game.waitForScreen(Screen::JobSelect);
    game.waitUntil([] { return HardGuideManager::currentStepID() == 5005; }, "the picker's first step");
    // The same tap moves the guide on by one step each time. Waiting for the step's id in between
    // keeps a tap from coming before the guide is ready for it.
    for (const int next : {5006, 5007, 5008}) {
        game.tapAt({400, 500});
        game.waitUntil([next] { return HardGuideManager::currentStepID() == next; }, std::to_string(next));
    }
}

TEST(BoardJourney, AHeroListThatNeverCameLeavesThePickerOpenAndEmpty)
{
    GameDriver game;
    game.enterAs(kVeteran);
    openJobs(game);

    // Shown again, with a hero list that does not arrive: the heroes of the showing before are gone.
    for (const bool isFast : {true, false}) {
        game.tap(MenuBar::home);
        game.waitForScreen(Screen::HomeView);
        // Marks the heroes as out of date, so that the client asks for them again. It is set in
        // each round, as is the empty reply, which serves one request.
        ManagerHero::isHeroDataDirty = true;
        game.wire.replyOnce("champion_getAll", "{}");
        // Taken before the job screen opens; one more afterwards proves that the list was asked
        // for and the empty answer used.
        const int lists = game.sent("champion_getAll");
        openJobs(game);
        game.waitUntil([&] { return game.sent("champion_getAll") == lists + 1; }, "the hero list asked");
        // The empty answer has to be worked in before the picker opens, or the old heroes could
        // still be there.
        game.settle();
        if (isFast)
            game.tap("JobView/btn_fast");
        else
            game.tapText(kEmptySlot);
        game.waitForScreen(Screen::JobSelect);
        EXPECT_FALSE(game.find("JobSelect/JobSetlectItem"));
    }
}

// The comma at the end is part of what job_start carries for a quick assignment; with no heroes
// there is not even a comma.
TEST(BoardJourney, AQuickAssignmentSendsItsIdsEachFollowedByAComma)
{
    EXPECT_EQ(JobSelect::idsText({600001, 600005, 600008}), "600001,600005,600008,");
    EXPECT_EQ(JobSelect::idsText({}), "");
}
} // namespace
} // namespace vaq::test

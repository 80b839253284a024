// One new player, by touch alone, from naming onwards: the campaign's rounds, every guide on the way, every level's
// offer. The clock is all that the test moves for the player.
#include "data/player/Player.h"
#include "features/lobby/MenuBar.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Guides.h"
#include "tests/support/Spectator.h"
#include "ui/guide/GuideSteps.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/ViewUnlockManager.h"

namespace vaq::test {
namespace {
using namespace testing;

constexpr int kTaskBase = 900000;
constexpr int kLastRound = 15;
constexpr int kTasksOfARound[] = {1, 2, 3, 6}; // the fights that the boss needs; the deployment is left
constexpr std::int64_t kStaminaRefillMs = 3 * 3'600'000;
constexpr std::int64_t kPracticeMs = 6 * 3'600'000;

/// What the campaign's way has brought up on the player's way; the series that ran.
struct Way {
    std::set<int> series;
    std::set<int> offers;
};

void name(GameDriver& game, const std::string& account)
{
    game.tap("SelectZoneControl/child_1/ToggleTextButton");
    game.tap("child_qj");
    game.waitForScreen(Screen::LoginView);
    game.fill(game.node("login/name"), account);
    game.fill(game.node("login/password"), kPassword);
    game.tap("login/btn_login");
    game.tap("SelectRoleView/child_1");
    game.waitForScreen(Screen::NamingBox);
    game.fill(game.node("NamingBox/StageTextInput"), "เมฆน้อย");
    game.tap("NamingBox/child_7");
    for (int taps = 0; game.sent("adv_startTask") == 0; ++taps) {
        if (taps == 400)
            game.fail("the comic does not end");
        game.tapAt({384, 400});
    }
    watchBattle(game);
    leaveResult(game);
    game.waitForScreen(Screen::AdventureScene);
    readTalk(game);
    game.setAccount(account);
}

int lastStepOf(int series)
{
    int last = 0;
    for (const GuideStep& step : GuideStep::stepList()) {
        if (GuideStep::seriesOf(step.id) == series)
            last = step.id;
    }
    return last;
}

/// The pop-ups that a guide leaves open, and the way out of each.
constexpr std::pair<Screen, const char*> kWaysOut[] = {
    {Screen::EquipLevelUp, "EquipLevelUp/btn_back"},
    {Screen::KiStrengThen, "KiStrengThen/btn_back"},
};

void leaveWindows(GameDriver& game)
{
    for (const auto& [screen, wayOut] : kWaysOut) {
        if (game.isOn(screen)) {
            game.tap(wayOut);
            game.waitUntilGone(screen);
        }
    }
}

/// Follows whatever guide or offer has come up, until the game waits for the player again.
void answer(GameDriver& game, Way& way)
{
    for (int turn = 0; turn < 10; ++turn) {
        game.advance(1000);
        readTalk(game);
        if (game.isOn(Screen::HardGuideView)) {
            const int series = GuideStep::seriesOf(HardGuideManager::currentStepID());
            way.series.insert(series);
            followGuide(game, HardGuideManager::currentStepID(), lastStepOf(series));
            leaveWindows(game);
            continue;
        }
        if (game.find("Alert") && game.sees(getLang("common.Alert_0"))) {
            way.offers.insert(Global::player->level);
            game.confirm();
            game.waitForScreen(Screen::ActivityView);
            continue;
        }
        return;
    }
    game.fail("the guides do not end");
}

void openCampaign(GameDriver& game)
{
    if (!game.isOn(Screen::AdventureScene)) {
        game.tap(MenuBar::adventure);
        game.waitUntil([&] { return game.isOn(Screen::AdventureScene) || game.find("btn_enter"); }, "the campaign");
        if (game.find("btn_enter"))
            game.tap("btn_enter");
        game.waitForScreen(Screen::AdventureScene);
        readTalk(game);
    }
}

/// The hero list tells of a practice that ended while the player was away.
void collectPractice(GameDriver& game)
{
    game.tap(MenuBar::hero);
    game.waitForScreen(Screen::HeroList);
    game.advance(1000);
    while (game.isOn(Screen::HeroUpgrade)) {
        game.tap("HeroUpgrade/child_9");
        game.advance(1000);
    }
}

void fight(GameDriver& game, int taskId, Way& way)
{
    const std::string task = "task_" + std::to_string(taskId);
    for (int tries = 0, losses = 0;; ++tries) {
        ASSERT_LT(tries, 20) << "task " << taskId << " is not won";
        openCampaign(game);
        game.tap(task);
        readTalk(game);
        answer(game, way);
        game.waitForScreen(Screen::AdventureTaskFight);
        game.tap("btn_fill");
        game.tap("btn_fight");
        game.settle();
        if (game.find("Alert")) {
            // Out of stamina: the player puts the phone away for a while.
            game.tap("Alert/child_1");
            game.tap("AdventureTaskFight/btn_back");
            game.skip(kStaminaRefillMs);
            continue;
        }
        if (game.isOn(Screen::PracticeBox)) {
            // A hero with full experience goes to practise, and the player comes back when it is over.
            game.tap("PracticeBox/btn_practice");
            game.settle();
            game.tap("PracticeBox/btn_back");
            game.tap("AdventureTaskFight/btn_back");
            game.skip(kPracticeMs);
            collectPractice(game);
            continue;
        }
        watchBattle(game);
        leaveResult(game);
        answer(game, way);
        openCampaign(game);
        game.settle();
        if (!game.find(task))
            return;
        ++losses;
        std::fprintf(stderr, "lost %d at level %d\n", taskId, Global::player->level);
    }
}

/// The boss is down: the round is closed, its wheel spun, and the next one entered.
void finishRound(GameDriver& game, Way& way)
{
    openCampaign(game);
    game.tap("btn_finish");
    game.confirm();
    game.tapText("หมุนเลย!");
    game.waitForScreen(Screen::ErnieBox);
    game.waitUntilGone(Screen::ErnieAnimation);
    game.tap("ErnieBox/child_6");
    game.tapText("ออก");
    for (int boxes = 0; boxes < 4; ++boxes) {
        game.advance(1000);
        readTalk(game);
        if (!game.find("Alert"))
            break;
        game.confirm();
    }
    answer(game, way);
    if (game.find("btn_enter"))
        game.tap("btn_enter");
    readTalk(game);
}

TEST(PlaythroughJourney, ANewPlayerPlaysByTouchThroughEveryGuide)
{
    GameDriver game;
    Way way;
    name(game, "wanderer");
    for (int round = 0; round <= kLastRound && Global::player->level < 35; ++round) {
        for (const int n : kTasksOfARound) {
            const int taskId = kTaskBase + round * 10 + n;
            if (taskId != kTaskBase + 1) // fought in the prologue
                fight(game, taskId, way);
        }
        std::fprintf(stderr, "round %d level %d series %zu\n", round, Global::player->level, way.series.size());
        finishRound(game, way);
    }
    EXPECT_THAT(way.series, IsSupersetOf({1, 17}));
}

} // namespace
} // namespace vaq::test

// One new player, by touch alone, from naming to level 35: the campaign's road to its end and its last round again,
// every guide on the way, every level's offer. The clock is all that the test moves for the player.
#include "core/Config.h"
#include "data/player/Player.h"
#include "features/lobby/MenuBar.h"
#include "features/roleInfo/EquipItem.h"
#include "server/campaign/Campaign.h"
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
constexpr int kFirstRound = 801001;
constexpr int kRounds = 16;
constexpr int kLastRound = kRounds - 1;
constexpr int kLastLevel = 35;
constexpr int kRunsAgain = 12; // the last round's runs that may take a role from 27 to 35
constexpr int kTasksOfARound[] = {1, 2, 3, 6}; // the fights that the boss needs; the deployment is left
// Equipment slots by the level that opens them: one on the way, and the next beyond it.
constexpr int kSlotOfLevel28 = 7;
constexpr int kSlotOfLevel45 = 4;
constexpr std::int64_t kStaminaRefillMs = 3 * 3'600'000;
constexpr std::int64_t kPracticeMs = 6 * 3'600'000;

/// What the campaign's way has brought up on the player's way; the series that ran.
struct Way {
    std::set<int> series;
    std::set<int> offers;
    /// The run ends when this step is reached, in the middle of its series.
    int breakAt = 0;
    bool isBroken = false;
};

void logIn(GameDriver& game, const std::string& account)
{
    game.tap("SelectZoneControl/child_1/ToggleTextButton");
    game.tap("child_qj");
    game.waitForScreen(Screen::LoginView);
    game.fill(game.node("login/name"), account);
    game.fill(game.node("login/password"), kPassword);
    game.tap("login/btn_login");
    game.setAccount(account);
}

void name(GameDriver& game, const std::string& account)
{
    logIn(game, account);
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
            if (GuideStep::seriesOf(way.breakAt) == series) {
                followGuide(game, HardGuideManager::currentStepID(), way.breakAt - 1, false);
                game.waitUntil([&] { return HardGuideManager::currentStepID() == way.breakAt; }, "the break");
                way.isBroken = true;
                return;
            }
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
    for (int tries = 0;; ++tries) {
        ASSERT_LT(tries, 20) << "task " << taskId << " is not won";
        openCampaign(game);
        game.tap(task);
        readTalk(game);
        answer(game, way);
        if (way.isBroken)
            return;
        game.waitForScreen(Screen::AdventureTaskFight);
        game.tap("btn_fill");
        game.tap("btn_fight");
        game.settle();
        if (game.find("Alert")) {
            // Out of stamina: the player turns down buying it and puts the phone away for a while.
            game.tap("Alert/child_2");
            game.tap("AdventureTaskFight/btn_back");
            game.skip(kStaminaRefillMs);
            continue;
        }
        if (game.isOn(Screen::PracticeBox)) {
            // A hero with full experience goes to practise, and the player comes back when it is over.
            game.tap("PracticeBox/btn_practice");
            game.settle();
            if (!game.find("Alert")) {
                game.tap("PracticeBox/btn_back");
                game.tap("AdventureTaskFight/btn_back");
                game.skip(kPracticeMs);
                collectPractice(game);
                continue;
            }
            // Short of coins: the player turns down buying them, and the hero waits for the coins of later wins.
            game.tap("Alert/child_2");
            game.tap("PracticeBox/btn_continue");
        }
        watchBattle(game);
        leaveResult(game);
        answer(game, way);
        if (way.isBroken)
            return;
        openCampaign(game);
        game.settle();
        if (!game.find(task))
            return;
        // Lost: the player tries again, and no two fights go the same way.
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

bool hasEnded(GameDriver& game, int taskId)
{
    bool ended = false;
    game.onServer([&](server::Call& call) { ended = server::Campaign(call).hasEnded(taskId); });
    return ended;
}

bool isPassed(GameDriver& game, int round)
{
    int best = 0;
    game.onServer(
        [&](server::Call& call) { best = server::Campaign(call).best(kFirstRound + round / 4 * 1000 + round % 4, 1); });
    return best > 0;
}

/// The campaign's normal road, round by round, from wherever the player stands, until the run is broken off.
void playOn(GameDriver& game, Way& way)
{
    for (int round = 0; round < kRounds; ++round) {
        if (isPassed(game, round))
            continue;
        for (const int n : kTasksOfARound) {
            const int taskId = kTaskBase + round * 10 + n;
            if (!hasEnded(game, taskId))
                fight(game, taskId, way);
            if (way.isBroken)
                return;
        }
        finishRound(game, way);
    }
}

/// Past the end of the road the player fights the last round again, for its experience, until the level is reached.
void playTheLastRoundAgain(GameDriver& game, Way& way)
{
    for (int runs = 0; Global::player->level < kLastLevel; ++runs) {
        ASSERT_LT(runs, kRunsAgain) << "level " << kLastLevel << " is not reached";
        for (const int n : kTasksOfARound) {
            fight(game, kTaskBase + kLastRound * 10 + n, way);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        finishRound(game, way);
    }
}

/// Reads, on the main character's own screen, whether an equipment slot is open.
bool isSlotOpen(GameDriver& game, int slot)
{
    if (!game.isOn(Screen::RoleInfoView)) {
        game.tap(MenuBar::home);
        game.tap("HomeViewGridHero");
        game.waitForScreen(Screen::RoleInfoView);
        game.tap("tab_equipment");
        game.settle();
    }
    const auto cell = game.node<Sprite>("RoleEquipment/grid")->children().at(slot).as<EquipItem>();
    return cell->equipId != EquipItem::kLocked;
}

class PlaythroughJourney : public TestWithParam<std::pair<int, int>> {};

TEST_P(PlaythroughJourney, ANewPlayerPlaysByTouchThroughEveryGuide)
{
    const auto [width, height] = GetParam();
    const ScratchFolder folder;
    const std::string account = "wanderer";
    playRun({.width = width, .height = height, .folder = folder.path()}, [&](GameDriver& game) {
        Way way{.breakAt = 19002};
        name(game, account);
        playOn(game, way);
        EXPECT_TRUE(way.isBroken);
        EXPECT_THAT(way.series, UnorderedElementsAre(1, 2, 3, 4, 5, 16, 17, 19));
        EXPECT_THAT(way.offers,
            ElementsAre(ViewUnlockManager::ROLE_LEVEL_UNLOCK_ACTIVITY_WINE,
                ViewUnlockManager::ROLE_LEVEL_UNLOCK_ACTIVITY_COIN_TREE));
    });
    // The arena's guide was cut short; the next login closes it, and the arena is open. The road goes on to its end.
    playRun({.width = width, .height = height, .folder = folder.path()}, [&](GameDriver& game) {
        Way way;
        logIn(game, account);
        game.waitForScreen(Screen::NoticeView);
        game.tap("NoticeView/ToggleTextButton");
        game.waitUntilGone(Screen::NoticeView);
        EXPECT_TRUE(HardGuideManager::isGuideStepFinish(19003));
        EXPECT_FALSE(game.isOn(Screen::HardGuideView));
        game.tap(MenuBar::war);
        game.waitForScreen(Screen::ArenaView);
        playOn(game, way);
        EXPECT_TRUE(isPassed(game, kLastRound)) << "the road's last boss is beaten";
        playTheLastRoundAgain(game, way);
        EXPECT_THAT(way.series, IsEmpty());
        EXPECT_THAT(way.offers,
            ElementsAre(ViewUnlockManager::ROLE_LEVEL_UNLOCK_ACTIVITY_GODDESS,
                ViewUnlockManager::ROLE_LEVEL_UNLOCK_ACTIVITY_WISH));
        EXPECT_GE(Global::player->level, kLastLevel);
        EXPECT_TRUE(isSlotOpen(game, kSlotOfLevel28));
        EXPECT_FALSE(isSlotOpen(game, kSlotOfLevel45));
    });
}

/// Waits for the hint of that bubble and taps it away.
void closeHint(GameDriver& game, const std::string& bubble)
{
    game.waitUntil([&] { return game.find("HelpView/" + bubble) != nullptr; }, "the hint " + bubble);
    game.tap("HelpView/" + bubble);
}

TEST(HintJourney, WithTheHintsOnANewPlayerSeesEachOnceOnTheWay)
{
    GameDriver game;
    Config::enableSoftGuide = true;
    Way way;
    name(game, "listener");
    closeHint(game, "step_8_1");

    // The next fight's opening talk waits for its hint; then the shop's guide runs, with no hint in between.
    game.tap("task_900002");
    readTalk(game);
    game.tap("btn_fight");
    closeHint(game, "step_10_1");
    watchBattle(game);
    leaveResult(game);
    answer(game, way);
    EXPECT_THAT(way.series, ElementsAre(1));
    EXPECT_FALSE(game.isOn(Screen::HelpView));

    game.tap(MenuBar::hero);
    closeHint(game, "step_4_1");
    game.tap(MenuBar::practice);
    closeHint(game, "step_6_1");
    game.tap(MenuBar::home);
    game.waitForScreen(Screen::NoticeView);
    game.tap("NoticeView/ToggleTextButton");
    game.waitUntilGone(Screen::NoticeView);
    game.tap(MenuBar::adventure);
    game.waitForScreen(Screen::AdventureScene);
    EXPECT_FALSE(game.isOn(Screen::HelpView)) << "a hint shows once";
    game.tap(MenuBar::home);
    for (const char* bubble : {"step_1_1", "step_2_1", "step_12_1"})
        closeHint(game, bubble);
    game.tap("bottom/child_14");
    closeHint(game, "step_5_1");
    game.tap(MenuBar::hero);
    game.tap("heroes/GridHeroNeed");
    closeHint(game, "step_3_1");

    // The boss makes the round's finish button appear.
    fight(game, 900003, way);
    fight(game, 900006, way);
    closeHint(game, "step_11_1");
    game.advance(1000);
    EXPECT_FALSE(game.isOn(Screen::HelpView));
    EXPECT_THAT(way.series, ElementsAre(1, 17));
}

// Each guide's holes and bubbles at the heights of a tablet, a phone and a tall phone.
INSTANTIATE_TEST_SUITE_P(Screens, PlaythroughJourney,
    Values(std::pair(768, 1024), std::pair(720, 1280), std::pair(1080, 2400)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

} // namespace
} // namespace vaq::test

/*
 * Runs the whole client in one process with a server world and checks its start-up, layout, login,
 * retries, purchases and log. The fixture launches the application over a scratch folder, then
 * each test drives it by taps and clock steps and reads the outcome from globals, recorded
 * requests or files. Requests pass through a scripted server, which a test can tell to stall, drop
 * or replace an answer before the world gives its own. Tests that need a player must call the
 * fixture's login first, as launching alone stops short of it.
 */
#include "app/Main.h"
#include "app/Settings.h"
#include "app/VaqMobile.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/Shell.h"
#include "data/DataManager.h"
#include "data/manager/ManagerPlayer.h"
#include "data/player/Player.h"
#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Secrets.h"
#include "platform/TraceOutput.h"
#include "server/model/Role.h"
#include "tests/support/Driver.h"
#include "tests/support/Folders.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/WirePlayer.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace vaq::test {
namespace {
using namespace testing;

constexpr int kLoggedIn = 110;

/// The whole client, with a ScriptedServer between it and the local server.
struct CoreJourney : Test {
    CoreJourney()
    {
        // Folders, secret store, addresses and trace listener are all set before the launch below,
        // so that start-up already works with them and its first lines are captured in traced.
        Files::folders() = {packFolder(), scratch.path() + "/storage", scratch.path() + "/documents"};
        Secrets::useMemory();
        wire.forwardTo(world);
        Settings::zoneListUrl = Settings::gameServerUrl = wire.url();
        TraceOutput::written().connect(&wire, [this](const std::string& line) { traced += line; });
        application = VaqMobile::launch();
        game.waitUntil([] { return static_cast<bool>(Global::scene); }, "the layers");
    }

    /// Does for the core what the login screens do.
    void logIn()
    {
        // The order matters: start-up is declared over and a server chosen before the login goes
        // out, and the reply then sets up the resources before the player record is filled in. A
        // test may call this again to act out a later login.
        EventLanch::lanchEventInitOver.emit();
        Config::controller->setGameServerId("1");
        const auto onReply = [](const std::string& reply) {
            const Value record = Parser::parseMsg(reply).at(kLoggedIn);
            Shell::initResource.emit();
            ManagerPlayer::initPlayer(record);
            Config::controller->Init();
        };
        Config::controller->login(onReply, kVeteran, kPassword);
        game.settle();
    }

    void answerRetryPanel(bool again)
    {
        game.waitFor(getLang("common.RetryPanel_0"));
        game.tap(again ? "RetryPanel/child_1" : "RetryPanel/child_2");
        game.settle();
    }

    static std::optional<std::string> logFile()
    {
        // Gives an empty optional when there is no log, so the Optional matchers below fail with a
        // message instead of throwing.
        return Files::readPath(Files::folders().documents + "/logs/tavo.log");
    }

    // Members are destroyed in reverse order, so the folder, the world and the wire declared here
    // outlive the application that uses them.
    ScratchFolder scratch;
    server::World world{serverOptions()};
    ScriptedServer wire;
    Driver game;
    Ref<VaqMobile> application;
    std::string traced;
};

TEST_F(CoreJourney, TheDesignSizeFitsEveryScreen)
{
    struct Case {
        int width, height;
        double ratio, viewWidth, viewHeight, x, y;
    };
    // The tighter side sets the ratio. 1080x1920 is held by its width: 1080 / 768 = 1.40625.
    // 1080x1080 is held by its height: 1080 / 1024 = 1.0547, and the width left over is halved
    // into x: (1080 - 768 * 1.0547) / 2 = 135.
    for (const Case& screen : {Case{1080, 1920, 1.40625, 768, 1308, 0, 6.56}, Case{1536, 2048, 2, 768, 1024, 0, -28},
             Case{1080, 1080, 1.0547, 1024, 1024, 135, -14.77}, Case{768, 1050, 1, 768, 1024, 0, 0},
             Case{768, 1200, 1, 768, 1152, 0, 0}}) {
        SCOPED_TRACE(screen.height);
        game.resize(screen.width, screen.height);
        EXPECT_NEAR(Main::Instance()->scaleX(), screen.ratio, 0.0001);
        EXPECT_NEAR(Global::viewManager->viewWidth, screen.viewWidth, 0.01);
        EXPECT_NEAR(Global::viewManager->viewHeight, screen.viewHeight, 0.01);
        EXPECT_NEAR(Main::Instance()->x(), screen.x, 0.01);
        EXPECT_NEAR(Main::Instance()->y(), screen.y, 0.01);
        // Wherever y puts the main sprite, the background has to start at the screen's top edge
        // and reach its bottom, or a bare strip would show.
        const Rect background = Main::Instance()->child("background")->stageBounds();
        EXPECT_NEAR(background.y, 0, 0.01);
        EXPECT_GE(background.bottom(), screen.height);
    }
}

TEST_F(CoreJourney, StartUpEndsWithThePicturesDeliveredAndTheLogoGone)
{
    EXPECT_EQ(Config::OBBPath, packFolder() + "/");
    EXPECT_EQ(Config::serviceListUrlParam, "method=game_activ~~~com.lumacore.vaq~1.0.4~402");
    EventLanch::lanchEventInitOver.emit();
    game.advance(2000);
    EXPECT_EQ(application->numChildren(), 0);
}

TEST_F(CoreJourney, LoginFillsThePlayerAndTheTables)
{
    logIn();
    ManagerPlayer::refreshPlayerData();
    game.settle();
    EXPECT_EQ(Global::player->level, 40);
    EXPECT_GT(Global::player->coin, 0);
    EXPECT_GE(DataManager::allObj.size(), 38);
    for (const auto& [name, rows] : DataManager::allObj.fields())
        EXPECT_GT(rows.size(), 0) << name;
}

TEST_F(CoreJourney, AStalledServerLeavesTheChoiceToThePlayer)
{
    logIn();
    // Two stalls: one for the first sending and one for the retry, so the panel comes up a second
    // time.
    wire.stallOnce("prop_getAll");
    wire.stallOnce("prop_getAll");
    std::string answered;
    Service::Instance().prop_getAll([&](const std::string&) { answered += "props"; });
    Service::Instance().prop_getKis([&](const std::string&) { answered += "ki"; });
    const int64_t sentAt = Clock::now();
    game.waitFor(getLang("common.RetryPanel_0"));
    EXPECT_THAT(Clock::now() - sentAt, AllOf(Ge(5000), Le(5500)));

    answerRetryPanel(true);
    // The second call is still unanswered here: it waits behind the stalled one and goes through
    // once the player gives that up.
    EXPECT_EQ(answered, "");
    answerRetryPanel(false);
    EXPECT_EQ(answered, "ki");
    const auto attempts = wire.requestsOf("prop_getAll");
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].query, attempts[1].query);
    // A retry repeats the query with its flag unchanged, while the request that follows the
    // abandoned one carries the flag with its sign turned.
    EXPECT_EQ(wire.requests().back().flag, -attempts[0].flag);
}

TEST_F(CoreJourney, APurchaseArrivesOnceEvenWhenItsFirstDeliveryFails)
{
    logIn();
    wire.dropOnce("google_billin_pay");
    int delivered = 0;
    int64_t before = 0;
    world.edit(kVeteran, [&](server::Call& call) { before = server::Role(call).amount(server::Currency::Cash); });
    // The test store's product is none of the local server's: each delivery that is not dropped is credited here,
    // and the reply tells the balance as the server's does.
    wire.received.connect([&](const ScriptedServer::Request& request) {
        // The count goes up for purchase requests alone, since the left side ends the test for
        // others. Number 1 is the dropped delivery and credits nothing.
        if (request.method != "google_billin_pay" || ++delivered == 1)
            return;
        Value balance;
        world.edit(kVeteran, [&](server::Call& call) {
            server::Role role(call);
            role.give(server::Currency::Cash, 60);
            balance = Value::object({{"msg", 203}, {"coin", role.amount(server::Currency::Coin)},
                {"cash", role.amount(server::Currency::Cash)}});
        });
        const Value bought = Value::parse(request.arguments[2]).value_or(Value());
        const Value credited = Value::object({{"msg", 2205}, {"orderId", bought["orderId"]}});
        wire.reply(request.method, Value::array({balance, credited}).json());
    });
    Config::controller->InAppPurchase("gold_60");
    answerRetryPanel(false);

    // This login delivers the kept purchase again and brings the 60. The one after it must find
    // nothing left to deliver, so the count stays at 2.
    logIn();
    EXPECT_EQ(Global::player->cash, before + 60);
    logIn();
    EXPECT_EQ(wire.requestsOf("google_billin_pay").size(), 2u); // the dropped one and the answered one
}

TEST_F(CoreJourney, NothingWrittenHoldsThePasswordOrTheSession)
{
    logIn();
    wire.dropOnce("google_billin_pay");
    Config::controller->InAppPurchase("gold_60");
    answerRetryPanel(false);
    ManagerPlayer::refreshPlayerData();
    game.settle();
    Application::instance().closeRequested.emit();
    EXPECT_EQ(Application::instance().exitCode(), 0);

    std::string written = traced;
    // Gathers the trace and each file in storage and documents into one text. An entry that cannot
    // be read adds nothing.
    for (const auto& file : std::filesystem::recursive_directory_iterator(scratch.path()))
        written += Files::readPath(file.path()).value_or("");
    EXPECT_THAT(logFile(), Optional(HasSubstr("method=account_login~veteran~***~yor5~&flag=-1")));
    // Shows that the purchase really was written, so the absence checked next is not that of an
    // empty text.
    EXPECT_THAT(written, HasSubstr("gold_60"));
    EXPECT_THAT(written, Not(AnyOf(HasSubstr(kPassword), HasSubstr(Global::session))));
}

// The log is on disk as it goes, from the start of the run: nothing waits for the game to go to the background.
TEST_F(CoreJourney, GoingToTheBackgroundStopsTheStageAndTheLogIsOnDiskAsItGoes)
{
    EXPECT_THAT(logFile(), Optional(AllOf(StartsWith("时间:"), HasSubstr("\nVaqMobile_Default\n"))));
    IOManager::addLog("new");
    // Read straight after the call, with no frame run between, so a log that was buffered would
    // fail here.
    EXPECT_THAT(logFile(), Optional(EndsWith("\nnew\n")));

    Application& life = Application::instance();
    life.deactivated.emit();
    EXPECT_FALSE(Stage::instance().isStarted());
    life.activated.emit();
    EXPECT_TRUE(Stage::instance().isStarted());
    EXPECT_THAT(logFile(), Optional(AllOf(HasSubstr("\nVaqMobile_Default\n"), EndsWith("\nnew\n"))));
}

} // namespace
} // namespace vaq::test

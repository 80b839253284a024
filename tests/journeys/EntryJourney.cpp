// From the zone list to the home screen, and what the home screen and the menu open.
#include "base/Faults.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/Service.h"
#include "core/So.h"
#include "data/player/Player.h"
#include "display/Scroller.h"
#include "features/lobby/MenuBar.h"
#include "features/login/AccountPanel.h"
#include "features/login/LoginControl.h"
#include "features/login/LoginResultControl.h"
#include "features/login/LoginView.h"
#include "features/login/RegisterControl.h"
#include "features/login/SavedLogin.h"
#include "features/message/SnatchMsgItem.h"
#include "features/selectRole/NamingBox.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Secrets.h"
#include "server/model/Inbox.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "tests/support/GameDriver.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/ViewUnlockManager.h"

#include <gmock/gmock.h>

namespace vaq::test {
namespace {
using namespace testing;
using server::Call;
using server::Role;

// The zone panel's enter button. It acts on the zone chosen at that moment, which may be one
// remembered from an earlier run.
constexpr const char* kEnterZone = "SelectZoneControl/child_1/ToggleTextButton";
constexpr int64_t kMinute = 60'000;

std::string textAt(GameDriver& game, std::string_view path)
{
    return game.node<TextField>(path)->text();
}

// Needs the zone panel on screen with a zone that can be entered. Leaves the account login open
// with nothing submitted.
void openAccountLogin(GameDriver& game)
{
    game.tap(kEnterZone);
    game.tap("child_qj");
    game.waitForScreen(Screen::LoginView);
}

// Submits and settles without waiting for a screen, because callers also use it for logins that
// are refused. GameDriver's own logIn is a different path, used after setAccount.
void logIn(GameDriver& game, const std::string& name, const std::string& password)
{
    game.fill(game.node("login/name"), name);
    game.fill(game.node("login/password"), password);
    game.tap("login/btn_login");
    game.settle();
}

// One record as the zone list's reply holds it, with the id as text. The same shape is saved as
// the last zone chosen.
Value zone(int id, const std::string& url)
{
    return Value::object(
        {{"serverId", std::to_string(id)}, {"serverName", fmt::format("Zone {}", id)}, {"gameServerURL", url}});
}

TEST(EntryJourney, ANewPlayerPicksAZoneLogsInAndNamesARole)
{
    GameDriver game({.usesZoneServer = true});
    game.tap("SelectZoneControl/box");
    // Rows count from 0. The blank row must leave the list open, or the next tap would find no row
    // to choose the second zone from.
    game.tap("list/ZoneItem", 2); // a blank row
    game.tap("list/ZoneItem", 1);
    openAccountLogin(game);
    EXPECT_THAT(Config::url, HasSubstr("zone2"));

    // Both fields are still empty, so this brings a prompt and leaves the panel ready for the real
    // login.
    game.tap("login/btn_login");
    game.confirm(getLang("functions.login.LoginControl_0"));
    logIn(game, "newcomer", kPassword);
    game.tap("SelectRoleView/child_1");
    game.waitForScreen(Screen::NamingBox);
    // Puts the naming box aside so that another figure can be picked. The later choice has to win:
    // child_5 stands for the girl_2.png checked below.
    game.tapAt({20, 500});
    game.tap("SelectRoleView/child_5");
    game.waitFor(getLang("functions.selectRole.NamingBox_6"));

    const auto input = game.node<TextInput>("NamingBox/StageTextInput");
    game.fill(input, "two words");
    game.tap("NamingBox/child_7");
    game.confirm(getLang("functions.selectRole.NamingBox_4"));
    // Puts a proposed name in the field. It cannot be known beforehand, so it is read back and
    // compared with what the client and the server hold afterwards.
    game.tap("NamingBox/child_2");
    const std::string name = input->text();
    game.tap("NamingBox/child_7");
    game.waitUntilGone(Screen::SelectRoleView);

    EXPECT_EQ(Global::player->name, name);
    EXPECT_EQ(Global::player->avatar, "girl_2.png");
    // The role exists but its first fight is still ahead, and a later login has to resume from
    // that point.
    EXPECT_EQ(Global::isInit, Global::kBeforeFirstFight);
    game.world().edit(
        "newcomer", [&](Call& call) { EXPECT_EQ(Role(call).name(), name); }, 2);
    EXPECT_EQ(Secrets::load("newcomer"), kPassword);
    // The first half proves that the login was logged at all, so that the session's absence means
    // something.
    EXPECT_THAT(IOManager::getLog(), AllOf(HasSubstr("LoginControl:"), Not(HasSubstr(Global::session))));
}

TEST(EntryJourney, NamesFollowTheRuleAndATakenOneIsRefused)
{
    GameDriver game;
    // Each name stands beside the last digit of the message key it earns, or nothing if it passes.
    // 18 letters pass and 19 give 3; Thai, Chinese and plain digits may mix, while an accented, a
    // full-width or an emoji character gives 4, as does the text of NamingBox_5 anywhere inside a
    // name.
    const std::pair<std::string, std::string> cases[] = {{"", "2"}, {std::string(18, 'a'), ""},
        {std::string(19, 'a'), "3"}, {"น้ำ侠9", ""}, {"é", "4"}, {"Ａ", "4"}, {"😀", "4"},
        {"x" + getLang("functions.selectRole.NamingBox_5") + "x", "4"}};
    for (const auto& [name, fault] : cases) {
        const char* key = NamingBox::faultOf(name);
        // A null key means the name is good. Otherwise the key's last character is compared, so a
        // key ending in _3 yields "3".
        EXPECT_EQ(key ? std::string(key).substr(std::strlen(key) - 1) : "", fault) << name;
    }

    // Takes the name for the refusals below. The second login of the same account then shows that
    // the server kept how far the player had come.
    WirePlayer(game.world(), "first").send("player_changeNameAvatar", {"Somchai", "boy_1.png", 1});
    EXPECT_EQ(recordOf(WirePlayer(game.world(), "first").loginReply, 110)["initinfo"].toInt(), Role::kBeforeFirstFight);
    openAccountLogin(game);
    logIn(game, "second", kPassword);
    game.tap("SelectRoleView/child_4");
    game.waitForScreen(Screen::NamingBox);
    // The server says what is wrong, in the one box: the name is taken, or one like it ("rn" for "m"), or a mark on a
    // letter is typed twice, which the field draws as one.
    const std::pair<const char*, const char*> refusals[] = {
        {"Somchai", "ชื่อนี้มีผู้ใช้แล้ว"}, {"Sornchai", "คล้ายกับชื่อที่มีผู้ใช้แล้ว"}, {"กิ่่ง", "วรรณยุกต์หรือสระพิมพ์ซ้ำกัน"}};
    // The box stays open after each refusal, so the next name is typed over the last one.
    for (const auto& [name, told] : refusals) {
        SCOPED_TRACE(name);
        game.fill(game.node("NamingBox/StageTextInput"), name);
        game.tap("NamingBox/child_7");
        game.confirm(told);
        EXPECT_FALSE(game.find("Alert")) << "a second box";
        // The name reached the server as typed, so it passed the client's own rule and the refusal
        // is the server's.
        EXPECT_THAT(game.lastArguments("player_changeNameAvatar"), ElementsAre(name, "boy_2.png", "1"));
        EXPECT_TRUE(game.isOn(Screen::NamingBox));
    }
}

TEST(EntryJourney, ALoginAsANameLikeATakenOneSaysSo)
{
    GameDriver game;
    WirePlayer(game.world(), "Ilse");
    openAccountLogin(game);
    logIn(game, "llse", kPassword);
    game.confirm("คล้ายกับชื่อที่มีผู้ใช้แล้ว");
    EXPECT_FALSE(game.find("Alert")) << "a second box";
    EXPECT_TRUE(game.isOn(Screen::LoginView));
}

// The server names the player, but the reply that reaches the phone is broken: the player's next try must lead on.
TEST(EntryJourney, ANamingWhoseReplyIsBrokenLeadsOnWithTheNameGiven)
{
    GameDriver game;
    game.setAccount("unlucky");
    game.logIn();
    game.tap("SelectRoleView/child_4");
    game.waitForScreen(Screen::NamingBox);
    bool isSpoiled = false;
    game.wire.received.connect([&](const ScriptedServer::Request& request) {
        // Spoils a single naming. Other methods leave the flag alone, as the left side ends the
        // test; the first naming finds false and sets it, and later ones find true and go through
        // untouched.
        if (request.method != "player_changeNameAvatar" || std::exchange(isSpoiled, true))
            return;
        // The world handles the request first, so the name is stored there, and then the phone is
        // handed a broken reply in place of the true one.
        game.world().answer(request.query);
        game.wire.replyOnce(request.method, R"({"msg":0})");
    });
    game.fill(game.node("NamingBox/StageTextInput"), "Unlucky");
    game.tap("NamingBox/child_7");
    game.confirm(getLang("functions.selectRole.NamingBox_0"));
    // The server already holds a name for this player, so the second try leads on with the first
    // name and "Other" is not taken.
    game.fill(game.node("NamingBox/StageTextInput"), "Other");
    game.tap("NamingBox/child_7");
    game.waitUntilGone(Screen::SelectRoleView);
    EXPECT_EQ(Global::player->name, "Unlucky");
}

TEST(EntryJourney, ABadZoneListIsAskedForSixTimesAndABadAddressIsNeverOpened)
{
    GameDriver game;
    const int before = game.sent("game_activ");
    // Six bad answers in a row: four unusable bodies here and two HTTP errors below. The standing
    // reply set after them is good, so a seventh request would succeed; a count of exactly 6 shows
    // that the client stops and tells the player first.
    for (const char* bad : {"<html>", "[]", "{}", "7"})
        game.wire.replyOnce("game_activ", bad);
    game.wire.replyOnce("game_activ", "", 500);
    game.wire.replyOnce("game_activ", "", 404);
    game.wire.reply("game_activ", Value::array({zone(1, game.wire.url()), zone(2, "file:///etc/passwd")}).json());
    // The saved choice picks Zone 2 without a tap, while its address comes from the fresh list.
    So::save(SavedLogin::soLastZone, zone(2, "")); // the older stored form
    game.popUp(Screen::SelectZoneControl);
    game.waitFor(getLang("functions.login.SelectZoneControl_3"));
    EXPECT_EQ(game.sent("game_activ") - before, 6);
    EXPECT_THAT(game.wire.requests().back().query, StartsWith("method=game_activ~~~com.lumacore.vaq~1.0.4~402~id=0."));

    // Confirming asks for the list again, and with the bad answers used up the good one arrives.
    game.confirm();
    game.waitFor("Zone 2");
    game.tap(kEnterZone);
    game.confirm(getLang("functions.login.SelectZoneControl_4"));
    // The refused address must not replace the one in use.
    EXPECT_THAT(Config::url, StartsWith("http://"));

    Value refused = zone(1, game.wire.url()).set("vision", "0").set("showText", "Too old");
    game.wire.reply("game_activ", Value::array({refused}).json());
    game.popUp(Screen::SelectZoneControl);
    game.waitFor("Too old");
    // The zone's own text is shown in a box without a button, so there is nothing for the player
    // to confirm.
    EXPECT_FALSE(game.find("Alert/ToggleTextButton"));
}

TEST(EntryJourney, FailedLoginsLeaveTheScreenUsableAndAreNotRememberedByAFacebookLogin)
{
    GameDriver game;
    // The account must exist beforehand, or the login with "wrong" would create it instead of
    // being refused.
    WirePlayer(game.world(), kVeteran);
    openAccountLogin(game);
    logIn(game, kVeteran, "wrong");
    game.confirm(getLang("functions.login.LoginResultControl_1"));
    game.wire.dropOnce("account_login");
    game.tap("login/btn_login");
    game.tap("RetryPanel/child_2");

    game.tap("LoginView/back");
    game.advance(2000);
    game.tap(kEnterZone);
    // Each login button fails once by a refusal and once by a lost request. The screen has to take
    // the next tap after each of them without being opened again.
    game.wire.replyOnce("account_login", R"({"msg":111})");
    game.tap("child_fb");
    game.confirm(getLang("functions.login.LoginResultControl_0"));
    game.wire.dropOnce("account_login");
    game.tap("child_fb");
    game.tap("RetryPanel/child_2");
    game.tap("child_fb");
    game.waitForScreen(Screen::SelectRoleView);
    EXPECT_FALSE(game.isOn(Screen::SelectLoginControl));
    // The veteran's name and password were typed but never accepted, so the login that does
    // succeed must not save them.
    EXPECT_FALSE(Secrets::load(kVeteran));
    EXPECT_EQ(SavedLogin::currentName(), "");
}

// The step stays through a refusal and through a login of another kind, and runs at each of the account panel's.
TEST(EntryJourney, TheStepAfterASuccessIsKeptAndRunsForTheAccountPanelsLoginsOnly)
{
    GameDriver game;
    WirePlayer(game.world(), kVeteran);
    LoginResultControl& handler = LoginResultControl::Instance();
    int runs = 0;
    // The step captures a local counter while the handler is a shared instance, so it is cleared
    // at the end of the test.
    handler.successCallback = [&runs] { ++runs; };
    const auto logInAs = [&](const std::string& password, bool byAccountPanel) {
        Service::Instance().account_login(
            [&handler, byAccountPanel](const std::string& text) {
                // The same kind of reply goes to one of two handlers: the account panel's, which
                // runs the step, or the other, which must leave it in place.
                byAccountPanel ? handler.accountLoginCallback(text) : handler.loginCallback(text);
            },
            kVeteran, password, "yor5", "");
        game.settle();
    };
    logInAs("wrong", true);
    game.confirm(getLang("functions.login.LoginResultControl_1"));
    EXPECT_EQ(runs, 0);
    logInAs(kPassword, false);
    EXPECT_EQ(runs, 0);
    logInAs(kPassword, true);
    logInAs(kPassword, true);
    EXPECT_EQ(runs, 2);
    handler.successCallback = nullptr;
}

TEST(EntryJourney, AnotherPlayerWhoLogsInAfterALostSessionSeesTheirOwnHome)
{
    GameDriver game;
    WirePlayer(game.world(), kVeteran);
    game.enterAs("novice");
    // Stands in for a session the server no longer knows. Confirming the box leads back to the
    // login screen, where a different player then enters.
    game.wire.replyOnce("player_getInfo", R"([{"msg":7}])");
    game.show(Screen::HomeView);
    game.confirm();
    game.waitForScreen(Screen::LoginView);
    logIn(game, kVeteran, kPassword);
    game.waitFor("VIP3");
    // The menu outlives the change of player, so its lock must follow the veteran's record and not
    // the novice's.
    EXPECT_FALSE(MenuBar::war->locked());
}

TEST(EntryJourney, AnOldPlainPasswordMovesOutOfTheStoreButTheClientsOwnKeysStay)
{
    GameDriver game;
    // Old passwords lie in the same store as the client's settings, under the account's name.
    // These keys must therefore never be read or erased as if they were accounts, even when they
    // hold a value.
    for (const char* own : {"bg_music", "lumacore.usename", "7_hard_guides", "7_help_finish_keys"}) {
        So::save(own, "1");
        EXPECT_FALSE(SavedLogin::passwordOf(own));
        SavedLogin::forgetPassword(own);
        EXPECT_TRUE(So::has(own)) << own;
    }
    // What an older run left behind: the last name used, and its password in plain text under that
    // name.
    So::save(SavedLogin::soCurrentName, "old");
    So::save("old", "plain");
    openAccountLogin(game);
    game.advance(600);
    const auto password = game.node<HintedInput>("login/password");
    // Opening the panel is enough to move the password: it is shown masked, erased from the plain
    // store and kept among the secrets.
    EXPECT_EQ(password->value(), "plain");
    EXPECT_TRUE(password->masked());
    EXPECT_FALSE(So::has("old"));
    EXPECT_EQ(Secrets::load("old"), "plain");

    // Switches the keeping of the password off, so the login that follows removes the stored one.
    game.tap("login/child_3");
    game.tap("login/btn_login");
    game.waitForScreen(Screen::SelectRoleView);
    EXPECT_FALSE(Secrets::load("old"));
}

TEST(EntryJourney, TheRegistrationPanelChecksItsInputsAndLeadsToRoleCreation)
{
    // Sends registrations to the local server, so that the panel's checks and the server's
    // refusals can be tried together.
    struct LocalAccounts : DefaultController {
        void regist(
            const Reply& reply, const std::string& name, const std::string& password, const std::string&) override
        {
            IOManager::http->call("account_register", reply, {name, password});
        }
    };
    GameDriver game;
    WirePlayer(game.world(), "taken_name");
    Config::controller = make<LocalAccounts>();
    openAccountLogin(game);
    // Shown directly, because the test is about the panel and not the way to it.
    viewOf<LoginView>(Screen::LoginView)->registerControl->setVisible(true);
    // The password stays the same for each try, so the name alone decides the outcome.
    const auto submit = [&](const char* name) {
        game.fill(game.node("regist/name"), name);
        game.fill(game.node("regist/password"), "secret_1");
        game.tap("regist/btn_regist");
    };
    submit("short");
    game.confirm(getLang("functions.login.RegisterControl_2"));
    submit("taken_name");
    game.confirm(getLang("functions.login.RegisterControl_0"));
    // One like a taken name is refused in the server's words alone.
    submit("taken_narne");
    game.confirm("คล้ายกับชื่อที่มีผู้ใช้แล้ว");
    EXPECT_FALSE(game.find("Alert")) << "a second box";
    submit("fresh_name");
    game.waitForScreen(Screen::SelectRoleView);
    EXPECT_EQ(Secrets::load("fresh_name"), "secret_1");
}

// Enters the second zone as the veteran, switches the music off and leaves by the back key.
[[noreturn]] void playFirstRun(const std::string& folder)
{
    {
        // The inner block ends the driver's life before endProcess, which never returns and so
        // would leave a driver of this scope undestroyed.
        GameDriver game({.folder = folder, .usesZoneServer = true});
        game.tap("SelectZoneControl/box");
        game.tap("list/ZoneItem", 1);
        openAccountLogin(game);
        logIn(game, kVeteran, kPassword);
        game.tap("NoticeView/ToggleTextButton");
        game.tap("MenuBar/child_4");
        game.tap("SettingsView/child_1");
        game.tap("SettingsView/child_4");
        // The back key opens the exit box. child_1 declines and must leave the game running, so
        // that the key can open it once more; child_6 then ends the game.
        game.back();
        game.tap("ExitBox/child_1");
        game.back();
        game.tap("ExitBox/child_6");
        game.settle();
    }
    // A run that never asked to end has no exit code and counts as a failure.
    endProcess(Application::instance().exitCode().value_or(1));
}

TEST(EntryJourney, ASecondRunRemembersTheZoneTheNameAndTheMusicSwitch)
{
    const ScratchFolder device;
    // The first run has a process of its own, so no global survives it. What the second run
    // remembers can come from the folder alone.
    ASSERT_EXIT(playFirstRun(device.path()), ExitedWithCode(0), "");
    EXPECT_THAT(Files::readPath(device.path() + "/documents/logs/tavo.log"),
        Optional(AllOf(HasSubstr("realJoinServer"), Not(HasSubstr(kPassword)))));

    GameDriver game({.folder = device.path(), .usesZoneServer = true});
    openAccountLogin(game);
    EXPECT_THAT(Config::url, HasSubstr("zone2"));
    EXPECT_EQ(game.node<HintedInput>("login/name")->value(), kVeteran);
    const auto plays = Audio::history();
    // The music still starts, but at volume 0: the switch silences it and does not skip the play.
    EXPECT_THAT(plays,
        Contains(AllOf(Field(&Audio::Played::location, EndsWith("login.mp3")), Field(&Audio::Played::volume, 0))));
}

TEST(EntryJourney, HomeShowsThePlayerTheNewsTheNoticesOnceAndTheGuides)
{
    GameDriver game;
    // Stamina is spent before the client enters, so that its recovery is already counting down
    // when the home screen opens.
    game.enterAs(kVeteran, [](Call& call) { Role(call).pay(server::Meter::Stamina, 30, 0); });
    EXPECT_EQ(textAt(game, "HomeView/child_30"), "VIP3");
    EXPECT_EQ(textAt(game, "bottom/child_11/child_13"), "2");
    game.step(5);
    const auto news = game.node<TextField>("Marquee/TextField");
    EXPECT_THAT(news->text(), HasSubstr(Global::player->name));
    const double x = news->x();
    game.step(10);
    // Ten frames move the news 20 to the left, so 2 a frame.
    EXPECT_EQ(news->x(), x - 20);

    const int stamina = Global::player->sp;
    const std::string shown = textAt(game, "HomeView/child_40");
    game.tap("HomeView/detail");
    // Matches 02:50 to 02:59 left until the next point. Skipping three minutes passes that moment
    // once, hence exactly one more stamina.
    game.waitFor("02:5");
    EXPECT_TRUE(game.sees(getLang("functions.homeView.VipDetailBox_0")));
    game.skip(3 * kMinute);
    game.tap("VipDetailBox/child_6");
    EXPECT_EQ(Global::player->sp, stamina + 1);
    EXPECT_NE(textAt(game, "HomeView/child_40"), shown);

    game.tap("MenuBar/child_8");
    game.tapText("โรงเตี๊ยมและจดหมาย");
    game.tap("StrategySubItem/img_title", 1);
    const auto entries = game.node<Scroller>("StrategyView/list")->children();
    // The entry below an opened one is pushed down by the height of its picture, so the place
    // expected is worked out from that height.
    EXPECT_EQ(entries[2]->y(), 76 + 50 + game.node("img_bg")->height() + 16);
    EXPECT_TRUE(game.sees("ครบทุก 5 นาที"));

    game.tap("MenuBar/img_1");
    game.waitForScreen(Screen::HomeView);
    EXPECT_FALSE(game.isOn(Screen::NoticeView));
    EXPECT_EQ(game.sent("system_notice"), 1);
    // The count goes from 1 to 2 over these two openings, so one of them shows the notices without
    // asking for them.
    for (int opening = 0; opening < 2; ++opening) {
        game.tap("HomeView/homeView/child_3");
        game.waitFor("WELCOME");
        game.tap("NoticeView/ToggleTextButton");
    }
    EXPECT_EQ(game.sent("system_notice"), 2);
}

// Home's first showing opens the notice board once its player record is in; left before that, it opens none over the
// screen that took its place, and the next showing of home still does.
TEST(EntryJourney, AHomeLeftBeforeItsPlayerRecordArrivesOpensNoBoardOverAnotherScreen)
{
    GameDriver game;
    game.setAccount(kVeteran);
    game.wire.stallOnce("player_getInfo");
    game.logIn();
    // Home counts as shown although its player record is still held back, which is the moment this
    // test needs to leave it.
    ASSERT_TRUE(Global::viewManager->isShown(Screen::HomeView));
    game.show(Screen::StrategyView);
    // The late reply arrives while another screen is up. It must neither open the board there nor
    // use up home's first showing.
    game.wire.release("{}");
    game.settle();
    EXPECT_FALSE(game.isOn(Screen::NoticeView));
    EXPECT_EQ(game.sent("player_getInfo"), 1);

    game.tap("MenuBar/img_1");
    game.waitForScreen(Screen::NoticeView);
}

TEST(EntryJourney, LockedFeaturesNameTheirLevelAndTheGuideLeadsThroughTheRing)
{
    GameDriver game;
    game.enterAs("novice");
    game.tap("MenuBar/img_9");
    game.waitFor(getLang("functions.lobby.MenuBar_4") + "22");
    game.tap("circle/child_6");
    game.waitFor(getLang("functions.homeView.HomeView_0") + "18");
    EXPECT_TRUE(game.isOn(Screen::HomeView));

    // Each level unlocks one button of the ring. The level is set in the client by hand, together
    // with the mark that it rose, and the unlocking is then run from a screen other than home.
    for (const auto& [level, path] : {std::pair{8, "circle/child_11"}, {18, "circle/child_6"}}) {
        game.show(Screen::StrategyView);
        Global::isRoleLevelUp = true;
        Global::player->level = level;
        ViewUnlockManager::instance().unlockByRoleLevel();
        game.tap("AlertEx/child_9");
        // The last three digits of an id give the step, so 16002 leaves 2. At the second step the
        // guide points at the new button.
        game.waitUntil([] { return HardGuideManager::currentStepID() % 1000 == 2; });
        const auto button = Ref<Sprite>(game.node(path)->parent()).as<ToggleButton>();
        EXPECT_FALSE(button->locked());
        bool isReleased = false;
        button->released.connect(&game.wire, [&] { isReleased = true; });
        // Tapped by its place on the stage, so the release shows that the guide lets the touch
        // through to this button.
        game.tapAt(button->stageBounds().center());
        EXPECT_TRUE(isReleased) << path;
        // The listener refers to a flag of this turn of the loop and has to go before the flag
        // does.
        button->released.disconnect(&game.wire);
        HardGuideManager::endGuideSeries();
        HardGuideManager::stopGuide();
    }
    // Both unlocks must have reached the server too, not just the client's own picture of them.
    game.onServer([](Call& call) { EXPECT_EQ(Role(call).unlockedFeatures().toText(), "8,7"); });
}

TEST(EntryJourney, AGuidesGiftIsGivenOnceAndOnlyAtItsLevel)
{
    server::World world(serverOptions());
    WirePlayer player(world, "novice");
    // The novice has not reached this guide's level, so the reply carries no gift. The next guide
    // pays once; repeated, it is marked as a repeat and has no income.
    EXPECT_TRUE(recordOf(player.send("guide_rigidRecord", {2001}), 1101).isMissing());
    EXPECT_TRUE(recordOf(player.send("guide_rigidRecord", {16001}), 1101).has("income"));
    const Value again = player.send("guide_rigidRecord", {16001});
    EXPECT_EQ(recordOf(again, 1702)["isRepeat"].toText(), "1");
    EXPECT_TRUE(recordOf(again, 1101).isMissing());
}

TEST(EntryJourney, MailIsOpenedTakenAndDeleted)
{
    GameDriver game;
    // The mail is placed before the client enters, so it is there at the first opening. Its
    // attachment is the 7 checked against the balance at the end.
    game.enterAs(kVeteran, [](Call& call) { server::sendMail(call, "Parcel", "For you", "cash#7"); });
    const int64_t gold = Global::player->cash;
    game.tap("bottom/child_13");
    game.tapText("Parcel");
    // Deleting a mail whose attachment is untaken asks first, and child_2 declines. After the
    // attachment is taken, the same button deletes at once.
    game.tap("MailItem/content/child_4");
    game.waitFor(getLang("functions.message.MailItem_0"));
    game.tap("Alert/child_2");
    game.tap("MailItem/content/child_1");
    expectBalanceHeld(game); // what the attachment brought
    game.tap("GetView/child_5");
    game.tapText("Parcel");
    game.tap("MailItem/content/child_4");
    game.settle();
    EXPECT_FALSE(game.sees("Parcel"));
    // The mail was opened twice, but it is reported as read a single time.
    EXPECT_EQ(game.sent("mail_recordReaded"), 1);

    game.tap("MessageView/child_10");
    game.confirm(getLang("functions.message.MessageView_0"));
    game.waitFor("ไม่มีจดหมาย");
    // The two mails left go in one request, their ids joined by a comma.
    EXPECT_THAT(game.lastArguments("mail_delete"), ElementsAre("2,1"));

    game.tap("MessageView/child_5");
    game.waitFor("เงาจันทร์(LV41" + getLang("functions.message.SnatchMsgItem_3"));
    game.tap("MessageView/child_7");
    game.waitForScreen(Screen::HomeView);
    EXPECT_EQ(Global::player->cash, gold + 7);
    EXPECT_FALSE(game.find("bottom/child_11"));

    // Ages are rounded to the nearest unit: 89 s is 1.48 minutes and gives 1, while 90 s is 1.5
    // and gives 2. A limit itself stays in the smaller unit, so an hour reads as 60 minutes and a
    // day as 24 hours, and a day and a half becomes 2 days.
    const std::pair<double, const char*> ages[] = {
        {89'000, "1 นาที"}, {90'000, "2 นาที"}, {3'600'000, "60 นาที"}, {86'400'000, "24 ชั่วโมง"}, {129'600'000, "2 วัน"}};
    for (const auto& [ms, text] : ages)
        EXPECT_THAT(SnatchMsgItem::ageText(ms), StartsWith(text));
}

TEST(EntryJourney, AChatLineReachesASecondPlayerOnceAndHornsCanBeBought)
{
    GameDriver game;
    game.enterAs();
    WirePlayer other(game.world(), "other");
    other.send("player_changeNameAvatar", {"Other", "boy_1.png", 1});
    const int horns = Global::player->horn;
    game.tap("bottom/child_5");
    game.waitForScreen(Screen::ChatRoom);
    const auto say = [&](const std::string& line) {
        game.fill(game.node("ChatRoom/StageTextInput"), line);
        game.tapText("ส่ง");
        game.settle();
    };

    say("สวัสดี & ~ #1 100%+");
    // The tilde separates arguments in a query, so the line carries its full-width form, while the
    // other marks arrive as typed.
    EXPECT_THAT(other.send("chat_getMsg", {1, ""}).json(), HasSubstr("สวัสดี & ～ #1 100%+"));
    // The same player asking again gets nothing, as each line is handed out once.
    EXPECT_EQ(other.send("chat_getMsg", {1, ""})["msgs"].size(), 0);
    other.send("chat_sendMsg", {1, "hi" + getLang("functions.chat.ChatItem_0")});
    // Long enough for the client's next poll. The line must then appear once, with the text of
    // ChatItem_0 masked.
    game.advance(7000);
    EXPECT_THAT(game.texts(), Contains("Other: hi****").Times(1));
    say(encodeUtf8(std::u32string(129, U'侠')));
    game.confirm(getLang("functions.chat.ChatRoom_0"));
    game.skip(5 * kMinute);
    game.waitFor(getLang("functions.chat.ChatRoom_3") + "5" + getLang("functions.chat.ChatRoom_4") + "1");

    const int64_t gold = Global::player->cash;
    game.tap("ChatRoom/child_5");
    game.tapText(getLang("functions.chat.AddHornBox_2"));
    game.tap("AddHornBox/child_8");
    game.advance(1000);
    // One horn was used in the chat above and ten are bought here, for 100 cash.
    EXPECT_EQ(textAt(game, "ChatRoom/child_0/child_4"), std::to_string(horns - 1 + 10));
    EXPECT_EQ(Global::player->cash, gold - 100);

    game.show(Screen::ChatView);
    EXPECT_EQ(game.sent("chat_joinRoom"), 3);
    game.tap("MenuBar/img_1");
    const int polls = game.sent("chat_getMsg");
    // The same span that brought the other player's line above. Away from the chat, not one more
    // poll may go out.
    game.advance(7000);
    EXPECT_EQ(game.sent("chat_getMsg"), polls);
    EXPECT_EQ(game.sent("chat_exitRoom"), 2);
    EXPECT_TRUE(IOManager::isShowLoading);
}

TEST(EntryJourney, TheLoginPrizePopUpPaysAndRedeems)
{
    GameDriver game;
    game.enterAs();
    // A full day on, so the prize on offer is that of day 2, as the argument below shows.
    game.skip(24 * 60 * kMinute);
    game.popUp(Screen::LoginAwardView);
    game.tap("LoginAwardItem/ToggleButtonEffect");
    game.confirm(getLang("functions.homeView.LoginAwardItem_5"));
    EXPECT_THAT(game.lastArguments("login_receive"), ElementsAre("2"));
    EXPECT_FALSE(game.find("LoginAwardItem/ToggleButtonEffect"));

    game.tap("tab_2");
    const auto redeem = [&](const std::string& code) {
        game.fill(game.node("LoginAwardView/StageTextInput"), code);
        game.tap("LoginAwardView/child_2/child_0");
    };
    redeem("12345");
    // The client turns this code down by itself and sends nothing.
    EXPECT_EQ(game.sent("cdkey_enter"), 0);
    // Holds the characters that have a meaning in a query. They must reach the server unchanged,
    // even the tilde that a chat line replaces.
    redeem("a &~+%41#ก");
    game.confirm(getLang("functions.homeView.ExchangeCode_4"));
    EXPECT_THAT(game.lastArguments("cdkey_enter"), ElementsAre("a &~+%41#ก"));
    // Read after the day's prize was paid, so the difference is the code's 20,000 alone. The same
    // code is refused when entered again.
    const int64_t coins = Global::player->coin;
    redeem("FIRST#1");
    game.confirm(getLang("functions.homeView.ExchangeCode_5"));
    EXPECT_EQ(Global::player->coin, coins + 20'000);
    redeem("FIRST#1");
    game.confirm(getLang("functions.homeView.ExchangeCode_3"));
}

} // namespace
} // namespace vaq::test

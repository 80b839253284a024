/*
 * Starts a server world and the client in one process, joins them by URL, and adds steps that know
 * the game's screens to those of the plain driver. The addresses, folders and random seed are set
 * before the client launches, which then runs against them. Tests reach the player from both
 * sides: through the client's screens and requests, and directly in the world.
 */
#include "tests/support/GameDriver.h"

#include "app/Settings.h"
#include "app/VaqMobile.h"
#include "core/Config.h"
#include "core/IOManager.h"
#include "core/Service.h"
#include "features/login/LoginResultControl.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Secrets.h"
#include "server/model/Role.h"
#include "ui/ViewBase.h"

namespace vaq::test {
namespace {
constexpr int64_t kStartEpochMs = 1'767'589'200'000;
constexpr size_t kRequestsInDump = 12;
} // namespace

void startManualClock()
{
    // In this notation the sign counts westward, so ICT-7 is seven hours ahead of UTC.
    setenv("TZ", "ICT-7", 1);
    Clock::useManual(kStartEpochMs);
}

GameDriver::GameDriver(const GameSetup& setup)
    : Driver(setup.width, setup.height)
    , folder_(setup.folder.empty() ? scratch_.path() : setup.folder)
{
    server::Options options = serverOptions();
    // The database gets a file of its own name only in a folder that the caller gave, where a
    // second driver can find it again.
    if (!setup.folder.empty())
        options.databaseFile = folder_ + "/server.db";
    if (setup.usesZoneServer) {
        zoneServer_ = std::make_unique<server::LocalServer>(options);
    } else {
        world_ = std::make_unique<server::World>(options);
        wire.forwardTo(*world_);
    }
    Settings::zoneListUrl = zoneServer_ ? zoneServer_->zoneListUrl() : wire.url();
    Settings::gameServerUrl = zoneServer_ ? zoneServer_->zoneUrl() : wire.url();

    Files::folders() = {setup.pack.empty() ? packFolder() : setup.pack, folder_ + "/storage", folder_ + "/documents"};
    Secrets::useMemory();
    // A fixed seed, so that the client's draws from it come out the same in every run.
    chance() = Chance(1);
    VaqMobile::launch();
    settle();
}

GameDriver::~GameDriver() = default;

void GameDriver::enterAs(const std::string& account, const std::function<void(server::Call&)>& prepare)
{
    account_ = account;
    // The player is edited before the login, so the client meets it finished. Only an unnamed role
    // is given a name, which lets an account that comes back keep its own, and `prepare` runs
    // last, so its changes stand.
    WirePlayer(world(), account).edit([&](server::Call& call) {
        server::Role role(call);
        if (role.initState() == server::Role::kUnnamed)
            role.setIdentity(account, "boy_1.png");
        role.reachInitState(server::Role::kPlaying);
        if (prepare)
            prepare(call);
    });
    logIn();
    waitForScreen(Screen::HomeView);
    // The notice board opens by itself, once in a run.
    if (Global::viewManager->isShown(Screen::NoticeView))
        Global::viewManager->removePopUp(Screen::NoticeView);
}

void GameDriver::logIn()
{
    const auto onReply = [](const std::string& text) { LoginResultControl::Instance().loginCallback(text); };
    Service::Instance().account_login(onReply, account_, kPassword, "yor5", "");
    settle();
}

Value GameDriver::storedOnServer(const std::string& part)
{
    return world().stored(Global::playerID, part);
}

bool GameDriver::isOn(Screen screen) const
{
    // Both are needed: a screen can have an instance that is not on the stage.
    const auto view = Global::viewManager->instanceOf(screen);
    return view && view->isOnStage();
}

void GameDriver::waitForScreen(Screen screen, std::int64_t ms)
{
    waitUntil([=, this] { return isOn(screen); }, nameOf(screen), ms);
    settle();
}

void GameDriver::waitUntilGone(Screen screen, std::int64_t ms)
{
    waitUntil([=, this] { return !isOn(screen); }, std::string(nameOf(screen)) + " to go", ms);
    settle();
}

void GameDriver::show(Screen screen, ViewData data)
{
    Global::viewManager->show(screen, std::move(data), true);
    waitForScreen(screen);
}

void GameDriver::popUp(Screen screen, ViewData data)
{
    Global::viewManager->addPopUp(screen, std::move(data));
    waitForScreen(screen);
}

void GameDriver::confirm(std::string_view text)
{
    // Looked up anew on each call, since the box may be replaced while waiting. An Alert goes
    // before a DropAlert when both are up.
    const auto topBox = [this] { return find("Alert") ? find("Alert") : find("DropAlert"); };
    waitUntil([&] { return topBox() && (text.empty() || sees(text)); }, "a message box with " + std::string(text));
    // The confirm button is found by its place in the box: child_1 of the box's last child.
    tap(topBox().as<Sprite>()->children().back().as<Sprite>()->child("child_1"));
}

void GameDriver::skip(std::int64_t ms)
{
    settle();
    // One jump, unlike advance(), which stops at every frame and timer on the way. Whatever fell
    // due meanwhile runs late, in the two frames after it.
    Clock::advance(ms);
    step(2);
}

std::vector<std::string> GameDriver::lastArguments(const std::string& method) const
{
    const auto requests = wire.requestsOf(method);
    // The id and session come first and are left out below, so a request with fewer than two
    // arguments has nothing to answer.
    if (requests.empty() || requests.back().arguments.size() < 2)
        fail("no request " + method + " went out");
    return {requests.back().arguments.begin() + 2, requests.back().arguments.end()};
}

std::string GameDriver::dump() const
{
    std::string text = Driver::dump() + "Last requests:\n";
    const auto& requests = wire.requests();
    // Taking the smaller number keeps the unsigned difference from wrapping: of 30 requests it
    // starts at 18, of 5 at 0.
    for (size_t i = requests.size() - std::min(requests.size(), kRequestsInDump); i < requests.size(); ++i)
        text += "  " + requests[i].query + "\n";
    return text;
}

} // namespace vaq::test

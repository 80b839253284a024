// The whole client, booted headless against the local server's world, over real HTTP and on the manual clock.
// One in a process, since the client's state is static.
#pragma once

#include "core/Global.h"
#include "server/LocalServer.h"
#include "tests/support/Driver.h"
#include "tests/support/Folders.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/WirePlayer.h"

namespace vaq::test {

struct GameSetup {
    int width = 768;
    int height = 1024;
    /// Holds the device's files and the server's database; give two runs the same one. By default a scratch folder.
    std::string folder;
    /// The local server's own HTTP side with its two zones, in place of `wire`, which then sees nothing.
    bool usesZoneServer = false;
    /// The content pack, when it is not the built one.
    std::string pack;
};

class GameDriver : public Driver {
public:
    /// Boots as far as the zone screen.
    explicit GameDriver(const GameSetup& setup = {});
    ~GameDriver() override;

    /// Records every request and hands it to the world, unless a test has scripted its method.
    ScriptedServer wire;
    server::World& world() { return zoneServer_ ? zoneServer_->world() : *world_; }

    /// Logs in without touching the entry screens and waits for the home screen. A new account is made a named
    /// player of level 1 who is past the first fight; `prepare` may change the player on the server before that.
    void enterAs(const std::string& account = kVeteran, const std::function<void(server::Call&)>& prepare = {});
    /// Reads or changes the logged-in player on the server.
    void onServer(const std::function<void(server::Call&)>& work) { world().edit(account_, work); }
    /// The client's player's part as the server has stored it, read without a request.
    Value storedOnServer(const std::string& part);
    /// For a player who logged in by touch.
    void setAccount(const std::string& account) { account_ = account; }
    /// Logs in as that account without touching the entry screens, and leaves the player as the server has it: a
    /// new account goes on to choose its look and name.
    void logIn();

    /// Whether the screen is on the stage.
    bool isOn(Screen screen) const;
    void waitForScreen(Screen screen, std::int64_t ms = kPatienceMs);
    void waitUntilGone(Screen screen, std::int64_t ms = kPatienceMs);
    /// Open a screen directly and wait for it.
    void show(Screen screen, ViewData data = {});
    void popUp(Screen screen, ViewData data = {});
    /// Waits for a message box that holds `text`, and taps its confirm button.
    void confirm(std::string_view text = "");
    /// Lets a long time pass at once, as it does for a phone in a pocket.
    void skip(std::int64_t ms);

    /// How many requests of that method have gone out, and the arguments of the last after the id and the session.
    int sent(const std::string& method) const { return static_cast<int>(wire.requestsOf(method).size()); }
    std::vector<std::string> lastArguments(const std::string& method) const;

    const std::string& folder() const { return folder_; }
    std::string dump() const override;

private:
    ScratchFolder scratch_;
    std::string folder_;
    std::unique_ptr<server::World> world_;
    std::unique_ptr<server::LocalServer> zoneServer_;
    std::string account_;
};

/// Noon in Bangkok on 5 January 2026, far from any daily reset: where the manual clock starts.
void startManualClock();

} // namespace vaq::test

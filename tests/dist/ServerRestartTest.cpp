// The launcher keeps its server: one that ends under a running client comes back where the client looks for it, and
// when it cannot, the game ends and says why, as a start that is refused does.
#include "tests/dist/Launch.h"
#include "tests/support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <unistd.h>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;

fs::path launcher()
{
    return binFolder() / "vaq-play";
}

// The port that the client asks, from its trace.
int portAsked(const std::string& output)
{
    std::smatch found;
    return std::regex_search(output, found, std::regex(R"(http://127\.0\.0\.1:(\d+)/mxserver/main\.php\?)"))
        ? std::stoi(found[1])
        : 0;
}

bool answersTheZoneList(int port)
{
    try {
        const LoopbackPeer peer(port);
        peer.send(getRequest("/mxserver/main.php"));
        return peer.readToEnd(kHangPatience).value_or("").starts_with("HTTP/1.1 200");
    } catch (const std::exception&) {
        return false;
    }
}

// Ends the server outright, and waits until the launcher has one running again.
void killServer(Launch& launch)
{
    ::kill(launch.server(), SIGKILL);
    ASSERT_TRUE(launch.waitForAnotherServer()) << launch.output();
}

// A port held by the test, as another program would hold it.
class Listener {
public:
    explicit Listener(int port)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        const int yes = 1;
        setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listens_ = ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::listen(socket_, 4) == 0;
    }
    Listener(const Listener&) = delete;
    ~Listener() { ::close(socket_); }
    bool listens() const { return listens_; }

private:
    int socket_;
    bool listens_ = false;
};

TEST(ServerRestart, AKilledServerComesBackOnItsPortAndASecondEndWithinAMinuteEndsTheGame)
{
    Launch launch(launcher());
    ASSERT_TRUE(launch.waitUntilUp()) << launch.output();
    const int port = portAsked(launch.output());
    ASSERT_NE(port, 0) << launch.output();
    const pid_t client = launch.client();

    killServer(launch);
    EXPECT_TRUE(launch.waitForOutput(fmt::format(
        "the server ended (by signal KILL); it starts again at http://127.0.0.1:{}/mxserver/main.php", port)));
    EXPECT_TRUE(launch.waitForOutput("the server runs again at")) << launch.output();
    EXPECT_TRUE(answersTheZoneList(port));
    EXPECT_TRUE(runs(client));

    const pid_t second = launch.server();
    ::kill(second, SIGKILL);
    EXPECT_EQ(launch.waitForEnd().value_or("not at all"), "with status 1");
    EXPECT_THAT(launch.output(), HasSubstr("the server ended again (by signal KILL) within a minute of its restart"));
    EXPECT_THAT(launch.output(), HasSubstr(launch.home() + "/state/vaq/logs/server.log"));
    // The log that the box points at says how each of them ended, which they could not say themselves.
    std::ifstream log(launch.home() + "/state/vaq/logs/server.log");
    const std::string logged{std::istreambuf_iterator<char>(log), {}};
    EXPECT_THAT(logged,
        testing::ContainsRegex("vaq-play: the server ended by signal KILL\n(.|\n)*"
                               "vaq-play: the server ended by signal KILL\n$"));
    EXPECT_TRUE(waitFor([&] { return !runs(client); }, kEndPatience)) << "the client is left";
    EXPECT_EQ(runningChild(launch.launcher(), "vaq-server"), 0) << "started a third time";
}

// Another program takes the port while the server is down: the client could reach no other, so the game ends.
TEST(ServerRestart, APortTakenMeanwhileEndsTheGameAndSaysSo)
{
    Launch launch(launcher());
    ASSERT_TRUE(launch.waitUntilUp()) << launch.output();
    const int port = portAsked(launch.output());
    ASSERT_NE(port, 0) << launch.output();

    ::kill(launch.launcher(), SIGSTOP);
    ::kill(launch.server(), SIGKILL);
    ASSERT_TRUE(waitFor([&] { return !runs(launch.server()); }, kEndPatience));
    // A killed process shows as ended before the last of its threads has let go of its socket.
    std::optional<Listener> other;
    ASSERT_TRUE(waitFor(
        [&] {
            other.emplace(port);
            return other->listens();
        },
        kEndPatience));
    ::kill(launch.launcher(), SIGCONT);

    EXPECT_EQ(launch.waitForEnd().value_or("not at all"), "with status 1");
    EXPECT_THAT(launch.output(), HasSubstr(fmt::format("cannot listen on 127.0.0.1:{}", port)));
    EXPECT_THAT(launch.output(), HasSubstr(fmt::format("another program took its port {} while it was down", port)));
    EXPECT_TRUE(waitFor([&] { return !runs(launch.client()); }, kEndPatience)) << "the client is left";
}

// Headless, the message box is left out and nothing waits for it.
TEST(ServerRestart, ASecondLauncherOnTheSameFolderEndsAtOnceAndSaysWhy)
{
    Launch first(launcher());
    ASSERT_TRUE(first.waitUntilUp()) << first.output();
    Launch second(launcher(), first.home());
    EXPECT_EQ(second.waitForEnd().value_or("not at all"), "with status 1");
    EXPECT_THAT(second.output(),
        HasSubstr(fmt::format("the database {}/data/vaq/server.db is in use by another server (process {})",
            first.home(), first.server())));
    EXPECT_THAT(second.output(),
        HasSubstr(fmt::format(
            "vaq-play: the game is already running: only one can play on {}/data/vaq at a time", first.home())));
    EXPECT_TRUE(runs(first.client()));
    EXPECT_TRUE(runs(first.server()));
}

} // namespace
} // namespace vaq::test

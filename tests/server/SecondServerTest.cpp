// One server at a time on a database: a second one refuses to start, naming the database and its holder, while the
// first goes on; a killed server leaves nothing that holds it.
#include "server/World.h"
#include "tests/support/Folders.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/WirePlayer.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace vaq::test {
namespace {
using namespace std::chrono_literals;

// The pack is read at the start, slowly under the sanitizers.
constexpr auto kStartPatience = 60s;
constexpr int kLoggedIn = 110;

std::string login(const std::string& account)
{
    return wireQuery("account_login", {account, kPassword, "yor5", ""}, 1);
}

TEST(SecondServer, OnAHeldDatabaseRefusesToStartSayingWhoHoldsIt)
{
    const ScratchFolder folder;
    const std::string database = folder.path() + "/world.db";
    ServerProcess first(database);
    ASSERT_NE(first.port(kStartPatience), 0) << first.log();
    ASSERT_FALSE(recordOf(first.ask(login("somchai")), kLoggedIn).isMissing());

    ServerProcess second(database);
    const std::optional<int> ended = second.end(kStartPatience);
    ASSERT_TRUE(ended) << "the second server still runs";
    EXPECT_TRUE(WIFEXITED(*ended) && WEXITSTATUS(*ended) != 0);
    const std::string said = second.log();
    EXPECT_NE(said.find("the database " + database + " is in use by another server"), std::string::npos) << said;
    EXPECT_NE(said.find(std::to_string(first.pid())), std::string::npos) << said;
    EXPECT_FALSE(recordOf(first.ask(login("somchai")), kLoggedIn).isMissing()) << "the first server stopped";

    first.kill(SIGKILL);
    ASSERT_TRUE(first.end(kStartPatience));
    ServerProcess third(database);
    ASSERT_NE(third.port(kStartPatience), 0) << third.log();
    EXPECT_FALSE(recordOf(third.ask(login("somchai")), kLoggedIn).isMissing());
}

// As tests run servers: one after another on a database in one process, but never two at once.
TEST(SecondServer, InTheSameProcessIsRefusedToo)
{
    const ScratchFolder folder;
    server::Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    {
        server::World first(options);
        EXPECT_THROW(server::World second(options), std::runtime_error);
    }
    server::World after(options);
    EXPECT_FALSE(WirePlayer(after, "somchai").session.empty());
}

} // namespace
} // namespace vaq::test

// The local server and the client's store killed at random moments: what was answered stays, nothing is done
// twice, and the files still read.
#include "platform/Files.h"
#include "platform/Store.h"
#include "server/Call.h"
#include "server/model/Role.h"
#include "tests/support/Folders.h"
#include "tests/support/WirePlayer.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace vaq::test {
namespace {
// Rounds of each test; every round starts a child process and kills it once.
constexpr int kKills = 50;
constexpr int kGoods = 200101;
constexpr int kWithCoins = 1;
constexpr int kBought = 1506;
constexpr int kPurchasesAtMost = 6;
constexpr int kLongestWaitUs = 3000;

// SIGKILL cannot be caught, so the child gets to flush or close nothing by itself. Waiting for it
// ensures that it has ended, and its files are closed, before the caller opens them again. The
// leading colons pick the system's kill over this one.
void kill(pid_t child)
{
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

// Answers the queries that come down `in`, one a line, until it is killed.
[[noreturn]] void serve(const server::Options& options, int in, int out)
{
    // Opened in the child itself, after the fork, so the connection to the database belongs to
    // this process alone.
    server::World world(options);
    FILE* queries = fdopen(in, "r");
    char* line = nullptr;
    size_t capacity = 0;
    for (ssize_t length; (length = getline(&line, &capacity, queries)) > 0;) {
        // getline keeps the line's end, which is cut off here. The reply gets one of its own, by
        // which readLine finds where it stops.
        const std::string reply = world.answer(std::string_view(line, length - 1)) + "\n";
        if (write(out, reply.data(), reply.size()) != std::ssize(reply))
            break;
    }
    // Leaves without running the exit handlers and static destructors that the fork copied from
    // the test process.
    _exit(0);
}

// Reads one byte at a time, so that nothing after the line's end is taken from the pipe. At the
// end of the stream it returns what has come so far, which is an empty text if the child was
// killed before it replied.
std::string readLine(int from)
{
    std::string line;
    char letter = 0;
    while (read(from, &letter, 1) == 1 && letter != '\n')
        line += letter;
    return line;
}

TEST(Kills, AKilledServerKeepsEveryAnsweredPurchaseAndChargesNoneTwice)
{
    const ScratchFolder folder;
    server::Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    int64_t id = 0;
    std::string session;
    int64_t price = 0;
    const auto coins = [&](server::World& world) {
        int64_t amount = 0;
        world.edit("buyer", [&](server::Call& call) { amount = server::Role(call).amount(server::Currency::Coin); });
        return amount;
    };
    {
        // Makes the account and closes the world again. The id and session are kept and used in
        // every round, so they must outlast the restarts.
        server::World world(options);
        const WirePlayer player(world, "buyer");
        id = player.id;
        session = player.session;
        // Coins for all rounds: at most 50 times 7 purchases, which is 350.
        world.edit("buyer", [&](server::Call& call) {
            server::Role(call).give(server::Currency::Coin, 1'000'000'000);
            price = call.tables.find("shop_goods", kGoods)["coin"].toInt();
        });
    }
    ASSERT_GT(price, 0);

    // A fixed seed repeats the drawn numbers, though not the exact moment at which a kill hits the
    // child.
    std::mt19937 chance(7);
    int flag = 1;
    for (int round = 0; round < kKills; ++round) {
        int down[2];
        int up[2];
        ASSERT_EQ(pipe(down), 0);
        ASSERT_EQ(pipe(up), 0);
        int64_t before = 0;
        {
            // In a block of its own, so that the world is closed before the fork: a SQLite
            // connection must not be carried over into a child.
            server::World world(options);
            before = coins(world);
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(down[1]);
            close(up[0]);
            serve(options, down[0], up[1]);
        }
        // The parent has to close its copy of the writing end, or reading after the kill would
        // wait forever instead of meeting the end of the stream.
        close(down[0]);
        close(up[1]);

        const auto query = [&] {
            // A new request has the opposite sign of the one before, and the same flag again means
            // a resend. The flag therefore carries on from round to round: 1, -1, 1 and so on.
            flag = -flag;
            return fmt::format(
                "method=shop_buySpecific~{}~{}~{}~{}~1&flag={}\n", id, session, kGoods, kWithCoins, flag);
        };
        int answered = 0;
        const int purchases = std::uniform_int_distribution(0, kPurchasesAtMost)(chance);
        for (; answered < purchases; ++answered) {
            const std::string sent = query();
            ASSERT_EQ(write(down[1], sent.data(), sent.size()), std::ssize(sent));
            // Waits for each reply before the next request, so only the last one is open when the
            // kill comes.
            ASSERT_FALSE(recordOf(*Value::parse(readLine(up[0])), kBought).isMissing());
        }
        // The last one is killed somewhere on its way: before it is read, while it is run, or once answered.
        const std::string last = query();
        ASSERT_EQ(write(down[1], last.data(), last.size()), std::ssize(last));
        usleep(std::uniform_int_distribution(0, kLongestWaitUs)(chance));
        kill(child);
        close(down[1]);
        // A reply written before the kill is still in the pipe and can be read now. It then counts
        // as answered, and its purchase has to be in the file.
        const std::string lastReply = readLine(up[0]);
        close(up[0]);
        if (!lastReply.empty())
            ++answered;

        server::World world(options);
        // The coins spent tell the number of purchases: at a price of 100, 300 fewer coins are 3.
        // With 2 answered and the last one not, both 2 and 3 are right, as the kill may have come
        // before or after the commit.
        const int64_t done = (before - coins(world)) / price;
        EXPECT_GE(done, answered) << "round " << round;
        EXPECT_LE(done, purchases + 1) << "round " << round;
        // The client sends the unanswered one again, which must not be charged a second time.
        EXPECT_FALSE(recordOf(Value::parse(world.answer(last.substr(0, last.size() - 1))).value_or(Value()), kBought)
                         .isMissing());
        // After the resend the count is exact: with 2 purchases and the last one, 3 prices are
        // gone, whether or not the killed server had already charged it.
        EXPECT_EQ(before - coins(world), (purchases + 1) * price) << "round " << round;
    }
}

TEST(Kills, AStoreKilledWhileWritingStillReadsAsOneOfItsStates)
{
    // Large, so that writing takes long enough for a kill to fall in the midst of it.
    constexpr size_t kBlobSize = 200'000;
    const ScratchFolder folder;
    // Set before the fork, so that the child's store and the parent's use the same folder.
    Files::folders().storage = folder.path();
    // The letter follows from the count, 27 giving 'b', so a file that mixed two states would show
    // a blob that does not fit its count.
    const auto blobOf = [](int64_t count) { return std::string(kBlobSize, static_cast<char>('a' + count % 26)); };
    std::mt19937 chance(11);
    int64_t last = 0;
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Store store("settings");
            // Goes on from the stored count and writes until it is killed, so counts rise across
            // the rounds.
            for (int64_t count = store.get("state")["count"].toInt64() + 1;; ++count)
                store.set("state", Value::object({{"count", count}, {"blob", blobOf(count)}}));
        }
        usleep(std::uniform_int_distribution(0, 20'000)(chance));
        kill(child);

        const Store store("settings");
        const Value& state = store.get("state");
        // Allowed only while no state has ever been read; after that a missing one is a loss and
        // fails below.
        if (state.isMissing() && last == 0)
            continue; // killed before its first write was through
        ASSERT_TRUE(state.isObject()) << "round " << round;
        // Equal is right too: the child may be killed before its first write, which leaves the
        // state of the round before.
        EXPECT_GE(state["count"].toInt64(), last);
        EXPECT_EQ(state["blob"].toText(), blobOf(state["count"].toInt64())) << "round " << round;
        last = state["count"].toInt64();
    }
    // Nothing is set aside, and the drafts of the killed runs are gone.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string(), "settings.json");
}

} // namespace
} // namespace vaq::test

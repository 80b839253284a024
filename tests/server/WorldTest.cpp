/*
 * Drives a World through WirePlayer, using a small counting method defined here as the thing to
 * call. The method keeps a running total in the player's state, so a later reply shows whether an
 * earlier request was run once, run twice or undone. The tests cover resends, malformed requests,
 * sessions and a restart on the same database file.
 */
#include "tests/support/Folders.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr int kCounted = 9001;
constexpr int kOverLimit = 9002;
constexpr int kSessionEnded = 4;
constexpr int kLimit = 10;

// Changes the state first and refuses afterwards, as a careless method would.
const Method kCount("test_count", {"amount"}, [](Call& call) {
    // A reference into the stored state, so the assignment below is already a write when the limit
    // is checked.
    Value& total = call.state("total");
    total = total.toInt() + call.quantity("amount");
    if (total.toInt() > kLimit)
        throw Refusal(kOverLimit);
    return record(kCounted, {{"total", total}});
});

TEST(World, AResendIsNotRunTwiceAndARefusalChangesNothing)
{
    World world(serverOptions());
    WirePlayer player(world, "somchai");
    EXPECT_EQ(player.send("test_count", {3})["total"].toInt(), 3);
    EXPECT_EQ(player.resend()["total"].toInt(), 3);
    // 3 + 8 = 11 is over the limit of 10. The total has to fall back to 3 for the next request to
    // give 6.
    EXPECT_EQ(player.send("test_count", {8})["msg"].toInt(), kOverLimit);
    // The same text and flag as two requests ago, but a new request.
    EXPECT_EQ(player.send("test_count", {3})["total"].toInt(), 6);
}

TEST(World, MalformedRequestsGetAnErrorRecord)
{
    World world(serverOptions());
    WirePlayer player(world, "somchai");
    EXPECT_EQ(player.send("no_suchMethod")["msg"].toInt(), kBadRequest);
    // No argument, one too many, negative, zero, a trailing letter, and a number too large for 64
    // bits.
    const std::vector<Value> cases[] = {{}, {1, 1}, {-1}, {0}, {"1x"}, {"99999999999999999999"}};
    for (const auto& arguments : cases)
        EXPECT_EQ(player.send("test_count", arguments)["msg"].toInt(), kBadRequest) << Value(arguments).json();
    EXPECT_EQ(world.answer(""), R"({"msg":-2})");
    EXPECT_EQ(player.send("test_count", {1})["total"].toInt(), 1);
}

TEST(World, EveryMethodRefusesAMissingWrongOrForeignSession)
{
    World world(serverOptions());
    WirePlayer player(world, "somchai");
    const WirePlayer other(world, "malee");
    for (const std::string& session : {std::string(), std::string("0123"), other.session}) {
        player.session = session;
        for (const auto& [name, method] : Method::all()) {
            if (method->access == Method::Access::Open)
                continue;
            // As many arguments as the method takes, so that the refusal comes from the session
            // and not from a wrong count.
            const Value reply = player.send(name, std::vector<Value>(method->parameters.size(), 1));
            EXPECT_EQ(reply, Value::array({record(kSessionEnded)})) << name;
        }
    }
}

TEST(World, AccountsSurviveARestartAndNeedTheirPassword)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    {
        // Destroyed at the end of this block, before a second World opens the same file.
        World world(options);
        WirePlayer(world, "somchai").send("test_count", {4});
    }
    World world(options);
    EXPECT_EQ(WirePlayer(world, "somchai", "guess").session, "");
    EXPECT_EQ(WirePlayer(world, "somchai", "").session, "");
    EXPECT_EQ(WirePlayer(world, "somchai").send("test_count", {1})["total"].toInt(), 5);
}

} // namespace
} // namespace vaq::test

// A part of a zone's shared state that was damaged in the database file: it is kept byte for byte and only the
// feature that reads it refuses, with a line in the log; everyone still logs in and reads their own record. The
// server's own count of requests starts again.
#include "server/LocalServer.h"
#include "server/frame/Database.h"
#include "server/model/Role.h"
#include "tests/server/ClockBack.h"
#include "tests/support/Folders.h"
#include "tests/support/LogLines.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>
#include <memory>

namespace vaq::test {
namespace {
using namespace server;

constexpr int kZone = 1;
constexpr int kPlayerInfo = 201;
constexpr int kLoggedIn = 110;
constexpr int kChatRoom = 1;
constexpr const char* kPlayers[] = {"somchai", "malee"};

struct ZonePart {
    const char* part;
    /// The request of the feature that reads it, which refuses; empty for what no feature of its own reads.
    std::string method;
    std::vector<Value> arguments;
};

const ZonePart kZoneParts[] = {
    {"news", "", {}},
    {"flashSale", "activ_buy_getInfo", {}},
    {"events", "activ_info", {}},
    {"chat", "chat_getMsg", {kChatRoom, ""}},
    {"tournament", "battle_getBattleInfo", {1}},
    {"giftCodes", "cdkey_enter", {"FIRST#1"}},
    {"requestCount", "", {}},
};

std::string storedPart(const std::string& file, const std::string& part)
{
    return Database(file).query("SELECT json FROM state WHERE owner = ? AND part = ?", {-kZone, part})[0][0].toText();
}

// Every part of the table, made by what the players do in the morning of the flash sale.
void playAZoneDay(World& world)
{
    for (const char* name : kPlayers) {
        WirePlayer player(world, name);
        player.send("player_changeNameAvatar", {name, "boy_1.png", 1});
        player.edit([](Call& call) {
            Role role(call);
            while (role.level() < 30)
                role.addExp(role.expToNextLevel());
            role.give(Currency::Coin, 100'000);
        });
        player.send("activ_buy_use", {1});
        player.send("activ_info");
        player.send("chat_joinRoom", {kChatRoom});
        player.send("chat_sendMsg", {kChatRoom, "hello"});
        player.send("battle_getBattleInfo", {1});
        player.send("cdkey_enter", {"FIRST#1"});
    }
}

struct Damage {
    const char* what;
    std::string (*of)(const std::string& whole);
};

// Bytes that are no JSON, and JSON of another kind than the part's, which read as it is would be written over.
const Damage kDamages[] = {
    {"cut short", [](const std::string& whole) { return "{" + whole; }},
    {"of another kind",
        [](const std::string& whole) {
            return whole.starts_with('{') ? "[" + whole + "]" : "{\"was\":" + whole + "}";
        }},
};

TEST(DamagedZonePart, BlocksOnlyItsFeature)
{
    for (const ZonePart& damaged : kZoneParts)
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(fmt::format("{} {}", damaged.part, damage.what));
            Clock::useManual(kMidnight + 11 * kHourMs + kMinuteMs); // the flash sale open, a round of the tournament on
            const ScratchFolder folder;
            Options options = serverOptions();
            options.databaseFile = folder.path() + "/world.db";
            {
                World world(options);
                playAZoneDay(world);
            }
            const std::string whole = storedPart(options.databaseFile, damaged.part);
            ASSERT_FALSE(whole.empty()) << "the zone day made no such part";
            Database(options.databaseFile)
                .query(
                    "UPDATE state SET json = ? WHERE owner = ? AND part = ?", {damage.of(whole), -kZone, damaged.part});
            const std::string before = storedPart(options.databaseFile, damaged.part);
            const std::string logged = fmt::format("\"{}\" of zone {}", damaged.part, kZone);

            const LocalServer server(options);
            for (const char* name : kPlayers) {
                testing::internal::CaptureStderr();
                LoopbackPlayer player(server, name);
                const Value info = player.send("player_getInfo", {0}).value_or(Value());
                const Value refused =
                    damaged.method.empty() ? Value() : player.send(damaged.method, damaged.arguments).value_or(Value());
                const std::string log = testing::internal::GetCapturedStderr();
                EXPECT_FALSE(recordOf(player.loginReply, kLoggedIn).isMissing())
                    << name << ": " << player.loginReply.json();
                EXPECT_FALSE(recordOf(info, kPlayerInfo).isMissing()) << name << ": " << info.json();
                if (!damaged.method.empty()) {
                    EXPECT_EQ(refused.json(), record(kServerError).json()) << name;
                }
                if (std::string(damaged.part) == "requestCount") {
                    EXPECT_EQ(linesWith(log, logged), name == kPlayers[0] ? 1U : 0U) << name << ": " << log;
                    EXPECT_TRUE(Value::parse(storedPart(options.databaseFile, damaged.part))) << "starts again";
                    continue;
                }
                // One line, at the first request that met it.
                EXPECT_EQ(linesWith(log, logged), name == kPlayers[0] ? 1U : 0U) << name << ": " << log;
                EXPECT_EQ(linesWith(log, logged), linesWith(log, "vaq-server:")) << name << ": " << log;
                EXPECT_EQ(storedPart(options.databaseFile, damaged.part), before) << name;
            }
        }
}

// The client asks for the chat every few seconds: a damaged chat is said once for all its polls, again when its bytes
// change, and its mend is said too.
TEST(DamagedZonePart, IsSaidOnceUntilItChangesOrIsMended)
{
    constexpr int kPolls = 20;
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    {
        World world(options);
        playAZoneDay(world);
    }
    const std::string whole = storedPart(options.databaseFile, "chat");
    const auto store = [&](const std::string& json) {
        Database(options.databaseFile)
            .query("UPDATE state SET json = ? WHERE owner = ? AND part = 'chat'", {json, -kZone});
    };
    const std::string logged = fmt::format("\"chat\" of zone {}", kZone);
    const LocalServer server(options);
    std::vector<std::unique_ptr<LoopbackPlayer>> players;
    for (const char* name : kPlayers)
        players.push_back(std::make_unique<LoopbackPlayer>(server, name));
    const auto linesOfPolls = [&] {
        testing::internal::CaptureStderr();
        for (int i = 0; i < kPolls; ++i) {
            for (const auto& player : players)
                player->send("chat_getMsg", {kChatRoom, ""});
        }
        return linesWith(testing::internal::GetCapturedStderr(), logged);
    };

    store("{" + whole);
    EXPECT_EQ(linesOfPolls(), 1U) << "damaged";
    EXPECT_EQ(linesOfPolls(), 0U) << "still as it was";
    store("[" + whole);
    EXPECT_EQ(linesOfPolls(), 1U) << "damaged otherwise";
    store(whole);
    EXPECT_EQ(linesOfPolls(), 1U) << "mended";
    EXPECT_EQ(linesOfPolls(), 0U) << "read as ever";
    store("{" + whole);
    EXPECT_EQ(linesOfPolls(), 1U) << "damaged again";
}

} // namespace
} // namespace vaq::test

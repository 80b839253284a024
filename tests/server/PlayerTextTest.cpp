// Texts that a player gives the server to keep: names, chat lines, the account and its password.
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr int kPlayerInfo = 201;
constexpr int kNameRefused = 204;
constexpr int kLoggedIn = 110;
constexpr int kLoginRefused = 111;
constexpr int kChatSent = 1;
constexpr const char* kThaiLetter = "ก"; // three bytes, one unit

// Where a text comes in, and how the server answers one that it keeps or refuses.
struct Door {
    const char* name;
    int longest;
    int refusal;
    std::function<Value(World&, const std::string&)> send;
    std::function<bool(const Value&)> isKept;
};

std::string letters(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += kThaiLetter;
    return text;
}

const Door kDoors[] = {
    {"role name", 18, kNameRefused,
        [](World& world, const std::string& text) {
            return WirePlayer(world, "somchai").send("player_changeNameAvatar", {text, "boy_1.png", 1});
        },
        [](const Value& reply) { return !recordOf(reply, kPlayerInfo).isMissing(); }},
    {"chat line", 256, kBadRequest,
        [](World& world, const std::string& text) {
            return WirePlayer(world, kVeteran).send("chat_sendMsg", {1, text});
        },
        [](const Value& reply) { return reply["state"].toInt() == kChatSent; }},
    {"account", 64, kLoginRefused,
        [](World& world, const std::string& text) { return WirePlayer(world, text).loginReply; },
        [](const Value& reply) { return !recordOf(reply, kLoggedIn).isMissing(); }},
    {"password", 1000, kLoginRefused,
        [](World& world, const std::string& text) { return WirePlayer(world, "somchai", text).loginReply; },
        [](const Value& reply) { return !recordOf(reply, kLoggedIn).isMissing(); }},
};

TEST(PlayerText, OnlyPlainLinesOfTheirFieldsLengthAreKept)
{
    for (const Door& door : kDoors) {
        const std::pair<const char*, std::string> refused[] = {
            {"a NUL", std::string("ab\0cd", 5)},
            {"a control character",
                "ab\x1b"
                "cd"},
            {"broken UTF-8",
                "ab\xe0\xb8"
                "cd"},
            {"one letter too many", letters(door.longest + 1)},
        };
        for (const auto& [what, text] : refused) {
            World world(serverOptions());
            const Value reply = door.send(world, text);
            EXPECT_FALSE(recordOf(reply, door.refusal).isMissing())
                << door.name << " with " << what << ": " << reply.json();
        }
        World world(serverOptions());
        const Value reply = door.send(world, letters(door.longest));
        EXPECT_TRUE(door.isKept(reply)) << door.name << " at its longest: " << reply.json();
    }
}

TEST(PlayerText, ARefusedNameLeavesTheRoleUnnamedAndUnannounced)
{
    World world(serverOptions());
    WirePlayer player(world, "somchai");
    EXPECT_EQ(player.send("player_changeNameAvatar", {std::string("ab\0cd", 5), "boy_1.png", 1})["msg"].toInt(),
        kNameRefused);
    const Value info = recordOf(player.send("player_getInfo", {0}), kPlayerInfo);
    EXPECT_EQ(info["info"]["name"].toText(), "");
    EXPECT_EQ(info["events"], Value::array());
}

} // namespace
} // namespace vaq::test

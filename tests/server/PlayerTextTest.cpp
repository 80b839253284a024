// Texts that a player gives the server to keep: names, chat lines, the account and its password.
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackPlayer.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr int kServerMessage = 2;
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

// Names that others go by show what they are made of; chat lines keep their changes of direction to themselves.
struct Case {
    const char* what;
    std::string text;
};

const Case kHidingNames[] = {
    {"a zero-width space alone", "\u200B"},
    {"a zero-width space after a name", "veteran\u200B"},
    {"a right-to-left override", "ab\u202Ecd"},
    {"an isolate, closed", "ab\u2067cd\u2069"},
    {"a left-to-right mark", "ab\u200E"},
    {"a byte-order mark", "\uFEFFab"},
    {"a noncharacter", "ab\uFFFE"},
    {"the last noncharacter", "ab\U0010FFFF"},
    {"a tag character", "ab\U000E0041"},
    {"a word joiner", "ab\u2060cd"},
    {"a zero-width joiner", "ab\u200Dcd"},
    {"a soft hyphen", "ab\u00ADcd"},
    {"a combining grapheme joiner", "ab\u034Fcd"},
    {"a variation selector", "ab\uFE0F"},
    {"a Hangul filler alone", "\u3164"},
    {"a private-use character", "ab\uE000"},
    {"a supplementary private-use character", "ab\U000F0001"},
    {"blanks alone", "   "},
    {"an ideographic space alone", "\u3000"},
    {"a paste of binary data", "\u202E\uFFFE"},
};

const Case kShowingNames[] = {
    {"Thai", "สมชาย"},
    {"Thai with tone marks and vowel signs", "น้ำใจ"},
    {"Thai with its digits", "ดาบ๙"},
    {"Latin letters and digits", "Somchai99"},
    {"CJK ideographs", "李小龙"},
    {"a blank between words", "ดาบ ไร้ชื่อ"},
};

TEST(PlayerText, NamesRefuseWhatShowsNothingOrTurnsTheTextAfterIt)
{
    const LocalServer server(serverOptions());
    int namer = 0;
    const auto check = [&](const Case& name, bool isKept) {
        LoopbackPlayer player(server, fmt::format("namer{}", ++namer));
        const Value named = player.send("player_changeNameAvatar", {name.text, "boy_1.png", 1}).value();
        EXPECT_EQ(recordOf(named, kPlayerInfo).isMissing(), !isKept) << "role named with " << name.what;
        EXPECT_EQ(recordOf(named, kNameRefused).isMissing(), isKept) << "role named with " << name.what;

        const Value login = askOverLoopback(server, "account_login", {name.text, kPassword, "yor5", ""}).value();
        EXPECT_EQ(recordOf(login, kLoggedIn).isMissing(), !isKept) << "account named with " << name.what;
        EXPECT_EQ(recordOf(login, kLoginRefused).isMissing(), isKept) << "account named with " << name.what;
    };
    for (const Case& name : kHidingNames)
        check(name, false);
    for (const Case& name : kShowingNames)
        check(name, true);
}

// Thai, the client's ideographs, Latin letters and digits mix freely; a refused new name says what to change.
struct Told {
    const char* what;
    std::string name;
    const char* word; // of what the player is told; none for a name that is given
};

const Told kTold[] = {
    {"Thai with Chinese", "สมชาย李", nullptr},
    {"Thai with its mark and Chinese", "ก้侠", nullptr},
    {"Thai, Chinese and a digit", "น้ำ侠9", nullptr},
    {"Latin, Chinese and Thai", "Li李ลี", nullptr},
    {"a tone mark twice", "ก้้อง", "ซ้ำ"},
    {"a tone mark twice beside SARA AM", "น้้ำ", "ซ้ำ"},
    {"Latin with Cyrillic", "Ivan Иван", "ผสม"},
    {"Thai with Cyrillic", "สมชายИван", "ผสม"},
    {"Thai with Lao", "ດາວดาว", "ผสม"},
    {"Chinese beyond the client's", "สม㐀", "ผสม"},
    {"a zero-width space", "ดาว\u200B", "มองไม่เห็น"},
    {"blanks alone", "  ", "มองไม่เห็น"},
};

TEST(PlayerText, ANewNameOfTheGamesScriptsIsGivenAndARefusedOneSaysWhy)
{
    World world(serverOptions());
    int namer = 0;
    for (const Told& told : kTold) {
        const Value role = WirePlayer(world, fmt::format("namer{}", ++namer))
                               .send("player_changeNameAvatar", {told.name, "boy_1.png", 1});
        const Value account = WirePlayer(world, told.name).loginReply;
        for (const auto& [reply, code] : {std::pair{role, kNameRefused}, {account, kLoginRefused}}) {
            EXPECT_EQ(recordOf(reply, code).isMissing(), told.word == nullptr) << told.what << ": " << reply.json();
            const std::string shown = recordOf(reply, kServerMessage)["showtext"].toText();
            EXPECT_TRUE(told.word ? shown.find(told.word) != std::string::npos : shown.empty())
                << told.what << ": " << reply.json();
        }
    }
}

TEST(PlayerText, AChatLineClosesEveryChangeOfDirectionThatItOpens)
{
    const Case kept[] = {
        {"Thai", "สวัสดี จอมยุทธ์"},
        {"an override that is closed", "ab\u202Ecd\u202C ef"},
        {"an isolate that is closed", "ab\u2067cd\u2069"},
        {"an embedding inside an isolate", "\u2066a\u202Bb\u202Cc\u2069"},
        {"a mark, which opens nothing", "ab\u200Fcd"},
        {"a zero-width space, as lines carry today", "ab\u200Bcd"},
    };
    const Case refused[] = {
        {"an override left open", "ab\u202Ecd"},
        {"an isolate left open", "ab\u2068cd"},
        {"a pop with nothing open", "ab\u202Ccd"},
        {"an isolate's end with nothing open", "\u2069ab"},
        {"an embedding closed by an isolate's end", "\u2066\u202A\u2069\u202C"},
    };
    const LocalServer server(serverOptions());
    int chatter = 0;
    const auto send = [&](const Case& line) {
        // A new player each time, with all its horns.
        LoopbackPlayer player(server, fmt::format("chatter{}", ++chatter));
        return player.send("chat_sendMsg", {1, line.text}).value();
    };
    for (const Case& line : kept)
        EXPECT_EQ(send(line)["state"].toInt(), kChatSent) << line.what;
    for (const Case& line : refused)
        EXPECT_EQ(send(line)["msg"].toInt(), kBadRequest) << line.what;
}

// Names stored before the rule are kept as they are, and their accounts still log in.
TEST(PlayerText, AnAccountNamedBeforeTheRuleStillLogsIn)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    const std::string oddName = "odd\u202E\uFFFE";
    {
        World world(options);
        WirePlayer(world, "odd");
    }
    runSql(options.databaseFile, "UPDATE accounts SET name = '" + oddName + "' WHERE name = 'odd'");
    World world(options);
    EXPECT_FALSE(WirePlayer(world, oddName).session.empty());
    EXPECT_EQ(WirePlayer(world, oddName, "guess").session, "");
    EXPECT_FALSE(recordOf(WirePlayer(world, "new\u202E").loginReply, kLoginRefused).isMissing());
}

} // namespace
} // namespace vaq::test

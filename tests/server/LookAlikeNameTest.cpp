// Names that look alike are one name: an account's at its first login and a role's at its naming, over loopback. Names
// are kept as they were given, and two that were stored alike before both stay usable.
#include "server/LocalServer.h"
#include "server/World.h"
#include "server/model/Role.h"
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackPlayer.h"

#include <gtest/gtest.h>
#include <set>

namespace vaq::test {
namespace {
using namespace server;

constexpr int kRegistered = 101;
constexpr int kNameTaken = 102;
constexpr int kWrongPassword = 105;
constexpr int kLoggedIn = 110;
constexpr int kLoginRefused = 111;
constexpr int kPublisherAccount = 113;
constexpr int kPlayerInfo = 201;
constexpr int kNameRefused = 204;
constexpr const char* kOtherPassword = "another-one";

struct Pair {
    const char* what;
    std::string first;
    std::string second;
    bool isOneName;
};

const Pair kPairs[] = {
    {"é composed and decomposed", "Jos\u00E9", "Jose\u0301", true},
    {"SARA AM, and NIKHAHIT with SARA AA", "\u0E19\u0E49\u0E33", "\u0E19\u0E49\u0E4D\u0E32", true},
    {"the tone mark before and after NIKHAHIT", "\u0E19\u0E49\u0E4D\u0E32", "\u0E19\u0E4D\u0E49\u0E32", true},
    {"SARA AM, and the tone mark after NIKHAHIT", "\u0E19\u0E49\u0E33", "\u0E19\u0E4D\u0E49\u0E32", true},
    {"full-width letters", "Jose", "\uFF2A\uFF4F\uFF53\uFF45", true},
    {"another case", "Jos\u00E9", "jos\u00E9", false},
    {"another tone mark", "\u0E19\u0E49\u0E33", "\u0E19\u0E48\u0E33", false},
};

Value ask(const LocalServer& server, const std::string& method, const std::string& account,
    const std::string& password = kPassword)
{
    return askOverLoopback(server, method, {account, password, "yor5", ""}).value_or(Value());
}

TEST(LookAlikeNames, AreOneAccount)
{
    for (const Pair& pair : kPairs) {
        const LocalServer server(serverOptions());
        const LoopbackPlayer first(server, pair.first);
        ASSERT_NE(first.id, 0) << pair.what;
        const LoopbackPlayer second(server, pair.second);
        if (!pair.isOneName) {
            EXPECT_NE(second.id, 0) << pair.what;
            EXPECT_NE(second.id, first.id) << pair.what;
            continue;
        }
        EXPECT_EQ(second.id, first.id) << pair.what;
        EXPECT_EQ(recordOf(second.loginReply, kPublisherAccount)["info"]["acc"].toText(), pair.first) << pair.what;
        EXPECT_FALSE(recordOf(ask(server, "account_login", pair.second, kOtherPassword), kWrongPassword).isMissing())
            << pair.what;
        EXPECT_FALSE(recordOf(ask(server, "account_register", pair.second), kNameTaken).isMissing()) << pair.what;
    }
}

TEST(LookAlikeNames, TheVeteranByAnotherSpellingIsTheVeteran)
{
    const LocalServer server(serverOptions());
    const LoopbackPlayer veteran(server, "\uFF56\uFF45\uFF54\uFF45\uFF52\uFF41\uFF4E");
    EXPECT_EQ(recordOf(veteran.loginReply, kLoggedIn)["pinfo"]["level"].toInt(), 40);
    EXPECT_EQ(LoopbackPlayer(server, kVeteran).id, veteran.id);
}

// The naming checks the index of names, which follows a rename in the same transaction.
TEST(LookAlikeNames, AreOneRoleName)
{
    for (const Pair& pair : kPairs) {
        LocalServer server(serverOptions());
        const auto name = [&](const std::string& account, const std::string& role) {
            LoopbackPlayer player(server, account);
            return player.send("player_changeNameAvatar", {role, "boy_1.png", 1}).value_or(Value());
        };
        ASSERT_FALSE(recordOf(name("first", pair.first), kPlayerInfo).isMissing()) << pair.what;
        const Value second = name("second", pair.second);
        EXPECT_EQ(recordOf(second, kNameRefused).isMissing(), !pair.isOneName) << pair.what << ": " << second.json();
        if (!pair.isOneName)
            continue;

        server.world().edit("first", [](Call& call) { Role(call).setIdentity("renamed", "boy_1.png"); });
        const Value freed = name("second", pair.second);
        EXPECT_EQ(recordOf(freed, kPlayerInfo)["info"]["name"].toText(), pair.second) << pair.what << ", as given";
        EXPECT_FALSE(recordOf(name("third", pair.first), kNameRefused).isMissing()) << pair.what;
        EXPECT_FALSE(recordOf(name("fourth", "renamed"), kNameRefused).isMissing()) << pair.what;
    }
}

// A file of the build before, with two accounts and two roles whose names look alike: each account logs in by its own
// name and password and keeps its role's name, a third spelling means neither, and no new name may look like them.
TEST(LookAlikeNames, StoredAlikeBeforeBothStay)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    const std::string composed = "Jos\u00E9";
    const std::string decomposed = "Jose\u0301";
    const std::string third = "\uFF2A\uFF4F\uFF53\u00E9";
    {
        World world(options);
        for (const auto& [account, password] : {std::pair{"one", kPassword}, {"two", kOtherPassword}}) {
            WirePlayer player(world, account, password);
            player.send("player_changeNameAvatar", {account, "boy_1.png", 1});
        }
    }
    for (const auto& [account, name] : {std::pair{"one", composed}, {"two", decomposed}}) {
        runSql(options.databaseFile,
            fmt::format("UPDATE state SET json = json_set(json, '$.name', '{}') WHERE part = 'role' AND owner = "
                        "(SELECT id FROM accounts WHERE name = '{}')",
                name, account));
        runSql(options.databaseFile, fmt::format("UPDATE accounts SET name = '{}' WHERE name = '{}'", name, account));
    }
    runSql(options.databaseFile, "DROP TABLE name_keys");
    runSql(options.databaseFile, "DROP TABLE name_index");

    const LocalServer server(options);
    std::set<int64_t> ids;
    for (const auto& [name, password] : {std::pair{composed, kPassword}, {decomposed, kOtherPassword}}) {
        LoopbackPlayer player(server, name, password);
        ids.insert(player.id);
        const Value info = recordOf(player.send("player_getInfo", {0}).value_or(Value()), kPlayerInfo);
        EXPECT_EQ(info["info"]["name"].toText(), name);
    }
    EXPECT_EQ(ids.size(), 2);
    EXPECT_FALSE(ids.contains(0));
    EXPECT_FALSE(recordOf(ask(server, "account_login", decomposed), kWrongPassword).isMissing());
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(recordOf(ask(server, "account_login", third), kLoginRefused).isMissing()) << "unmade " << i;
    EXPECT_FALSE(recordOf(ask(server, "account_register", third), kNameTaken).isMissing());
    EXPECT_FALSE(recordOf(ask(server, "account_register", "newcomer"), kRegistered).isMissing());

    LoopbackPlayer newcomer(server, "newcomer");
    for (const std::string& name : {composed, decomposed, third}) {
        const Value named = newcomer.send("player_changeNameAvatar", {name, "boy_1.png", 1}).value_or(Value());
        EXPECT_FALSE(recordOf(named, kNameRefused).isMissing()) << named.json();
    }
}

} // namespace
} // namespace vaq::test

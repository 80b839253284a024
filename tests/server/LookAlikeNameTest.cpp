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
#include <vector>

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
    bool isSecondBad = false; // refused as a new name even where the first is not taken
};

const Pair kPairs[] = {
    {"é composed and decomposed", "Jos\u00E9", "Jose\u0301", true},
    {"SARA AM, and NIKHAHIT with SARA AA", "\u0E19\u0E49\u0E33", "\u0E19\u0E49\u0E4D\u0E32", true},
    {"the tone mark before and after NIKHAHIT", "\u0E19\u0E49\u0E4D\u0E32", "\u0E19\u0E4D\u0E49\u0E32", true},
    {"SARA AM, and the tone mark after NIKHAHIT", "\u0E19\u0E49\u0E33", "\u0E19\u0E4D\u0E49\u0E32", true},
    {"full-width letters", "Jose", "\uFF2A\uFF4F\uFF53\uFF45", true},
    {"Cyrillic a in a Latin name", "paypal", "p\u0430ypal", true, true},
    {"Greek o in a Latin name", "polo", "p\u03BFlo", true, true},
    {"SARA E twice for SARA AE", "\u0E41\u0E01", "\u0E40\u0E40\u0E01", true},
    {"a vowel and a tone mark in the other order", "\u0E01\u0E34\u0E48\u0E07", "\u0E01\u0E48\u0E34\u0E07", true},
    {"a tone mark twice", "\u0E01\u0E49\u0E2D\u0E07", "\u0E01\u0E49\u0E49\u0E2D\u0E07", true, true},
    {"NIKHAHIT beside SARA AM", "\u0E19\u0E49\u0E33", "\u0E19\u0E49\u0E4D\u0E33", true, true},
    {"KHO KHUAT for KHO KHAI", "\u0E02\u0E27\u0E14", "\u0E03\u0E27\u0E14", true},
    {"a space after", "Jose", "Jose ", true},
    {"a space before", "Jose", "\u3000Jose", true},
    {"two spaces for one", "Jo se", "Jo \u00A0se", true},
    {"l for I", "Ilse", "llse", true},
    {"another case", "Jos\u00E9", "jos\u00E9", false},
    {"another tone mark", "\u0E19\u0E49\u0E33", "\u0E19\u0E48\u0E33", false},
    {"another vowel", "\u0E01\u0E34\u0E48\u0E07", "\u0E01\u0E35\u0E48\u0E07", false},
    {"Thai with Latin", "\u0E44\u0E17\u0E22", "\u0E44\u0E17\u0E22 A", false},
    {"Cyrillic alone", "Pavel", "\u041F\u0430\u0432\u0435\u043B", false},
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
        const Value alone = ask(LocalServer(serverOptions()), "account_login", pair.second);
        EXPECT_FALSE(recordOf(alone, pair.isSecondBad ? kLoginRefused : kLoggedIn).isMissing())
            << pair.what << ", alone: " << alone.json();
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
        if (pair.isSecondBad) {
            EXPECT_FALSE(recordOf(freed, kNameRefused).isMissing()) << pair.what << ", alone";
            continue;
        }
        EXPECT_EQ(recordOf(freed, kPlayerInfo)["info"]["name"].toText(), pair.second) << pair.what << ", as given";
        EXPECT_FALSE(recordOf(name("third", pair.first), kNameRefused).isMissing()) << pair.what;
        EXPECT_FALSE(recordOf(name("fourth", "renamed"), kNameRefused).isMissing()) << pair.what;
    }
}

struct StoredAlike {
    const char* what;
    std::string first;
    std::string second; // made before names were held to the rules, if need be
    std::string third; // looks like both
    std::vector<std::string> makeIndexOld;
};

const StoredAlike kStoredAlike[] = {
    {"made before the index", "Jos\u00E9", "Jose\u0301", "\uFF2A\uFF4F\uFF53\u00E9",
        {"DROP TABLE name_keys", "DROP TABLE name_index"}},
    {"indexed in NFKC", "Ilya", "Il\u0443a", "llya",
        {"UPDATE name_keys SET name_key = (SELECT name FROM accounts WHERE accounts.id = owner)",
            "UPDATE name_index SET basis = 'NFKC of Unicode 15.0, tone marks before NIKHAHIT'"}},
};

// A file of a build before, with two accounts and two roles whose names look alike: each account logs in by its own
// name and password and keeps its role's name, a third spelling means neither, and no new name may look like them.
TEST(LookAlikeNames, StoredAlikeBeforeBothStay)
{
    for (const StoredAlike& stored : kStoredAlike) {
        const ScratchFolder folder;
        Options options = serverOptions();
        options.databaseFile = folder.path() + "/world.db";
        {
            World world(options);
            for (const auto& [account, password] : {std::pair{"one", kPassword}, {"two", kOtherPassword}}) {
                WirePlayer player(world, account, password);
                player.send("player_changeNameAvatar", {account, "boy_1.png", 1});
            }
        }
        for (const auto& [account, name] : {std::pair{"one", stored.first}, {"two", stored.second}}) {
            runSql(options.databaseFile,
                fmt::format("UPDATE state SET json = json_set(json, '$.name', '{}') WHERE part = 'role' AND owner = "
                            "(SELECT id FROM accounts WHERE name = '{}')",
                    name, account));
            runSql(
                options.databaseFile, fmt::format("UPDATE accounts SET name = '{}' WHERE name = '{}'", name, account));
        }
        for (const std::string& statement : stored.makeIndexOld)
            runSql(options.databaseFile, statement);

        const LocalServer server(options);
        std::set<int64_t> ids;
        for (const auto& [name, password] : {std::pair{stored.first, kPassword}, {stored.second, kOtherPassword}}) {
            LoopbackPlayer player(server, name, password);
            ids.insert(player.id);
            const Value info = recordOf(player.send("player_getInfo", {0}).value_or(Value()), kPlayerInfo);
            EXPECT_EQ(info["info"]["name"].toText(), name) << stored.what;
        }
        EXPECT_EQ(ids.size(), 2) << stored.what;
        EXPECT_FALSE(ids.contains(0)) << stored.what;
        EXPECT_FALSE(recordOf(ask(server, "account_login", stored.second), kWrongPassword).isMissing()) << stored.what;
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(recordOf(ask(server, "account_login", stored.third), kLoginRefused).isMissing())
                << stored.what << ", unmade " << i;
        }
        EXPECT_FALSE(recordOf(ask(server, "account_register", stored.third), kNameTaken).isMissing()) << stored.what;
        EXPECT_FALSE(recordOf(ask(server, "account_register", "newcomer"), kRegistered).isMissing()) << stored.what;

        LoopbackPlayer newcomer(server, "newcomer");
        for (const std::string& name : {stored.first, stored.second, stored.third}) {
            const Value named = newcomer.send("player_changeNameAvatar", {name, "boy_1.png", 1}).value_or(Value());
            EXPECT_FALSE(recordOf(named, kNameRefused).isMissing()) << stored.what << ": " << named.json();
        }
    }
}

} // namespace
} // namespace vaq::test

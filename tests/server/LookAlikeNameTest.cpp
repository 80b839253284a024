// Names that are drawn the same are one name: an account's at its first login and a role's at its naming, over
// loopback. Names that merely look alike are refused as new names, and never log in to the account they look like.
// Names are kept as they were given, and two that were stored alike before both stay usable.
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

constexpr int kServerMessage = 2;
constexpr int kRegistered = 101;
constexpr int kNameTaken = 102;
constexpr int kWrongPassword = 105;
constexpr int kLoggedIn = 110;
constexpr int kLoginRefused = 111;
constexpr int kPublisherAccount = 113;
constexpr int kPlayerInfo = 201;
constexpr int kNameRefused = 204;
constexpr const char* kOtherPassword = "another-one";
// A word of what the player is told of a name like a taken one.
constexpr const char* kSaysLookAlike = "คล้าย";

enum class Seen {
    Same, // drawn the same: one name
    Alike, // looks like it: the second is refused as a new name while the first is taken
    Apart,
};

struct Pair {
    const char* what;
    std::string first;
    std::string second;
    Seen seen;
    bool isSecondBad = false; // refused as a new name even where the first is not taken
};

const Pair kPairs[] = {
    {"é composed and decomposed", "Jos\u00E9", "Jose\u0301", Seen::Same},
    {"SARA AM, and NIKHAHIT with SARA AA", "\u0E19\u0E49\u0E33", "\u0E19\u0E49\u0E4D\u0E32", Seen::Same},
    {"the tone mark before and after NIKHAHIT", "\u0E19\u0E49\u0E4D\u0E32", "\u0E19\u0E4D\u0E49\u0E32", Seen::Same},
    {"SARA AM, and the tone mark after NIKHAHIT", "\u0E19\u0E49\u0E33", "\u0E19\u0E4D\u0E49\u0E32", Seen::Same},
    {"full-width letters", "Jose", "\uFF2A\uFF4F\uFF53\uFF45", Seen::Same},
    {"SARA E twice for SARA AE", "\u0E41\u0E01", "\u0E40\u0E40\u0E01", Seen::Same},
    {"a vowel and a tone mark in the other order", "\u0E01\u0E34\u0E48\u0E07", "\u0E01\u0E48\u0E34\u0E07", Seen::Same},
    {"a tone mark twice", "\u0E01\u0E49\u0E2D\u0E07", "\u0E01\u0E49\u0E49\u0E2D\u0E07", Seen::Same, true},
    {"NIKHAHIT beside SARA AM", "\u0E19\u0E49\u0E33", "\u0E19\u0E49\u0E4D\u0E33", Seen::Same, true},
    {"a space after", "Jose", "Jose ", Seen::Same},
    {"a space before", "Jose", "\u3000Jose", Seen::Same},
    {"two spaces for one", "Jo se", "Jo \u00A0se", Seen::Same},
    {"Cyrillic a in a Latin name", "paypal", "p\u0430ypal", Seen::Alike, true},
    {"Greek o in a Latin name", "polo", "p\u03BFlo", Seen::Alike, true},
    {"Cyrillic letters alone for Latin ones", "pop", "\u0440\u043E\u0440", Seen::Alike},
    {"l for I", "Ilse", "llse", Seen::Alike},
    {"rn for m", "Salma", "Salrna", Seen::Alike},
    {"KHO KHUAT for KHO KHAI", "\u0E02\u0E27\u0E14", "\u0E03\u0E27\u0E14", Seen::Alike},
    {"KHO KHON for KHO KHWAI", "\u0E04\u0E19", "\u0E05\u0E19", Seen::Alike},
    {"another case", "Jos\u00E9", "jos\u00E9", Seen::Apart},
    {"another tone mark", "\u0E19\u0E49\u0E33", "\u0E19\u0E48\u0E33", Seen::Apart},
    {"another vowel", "\u0E01\u0E34\u0E48\u0E07", "\u0E01\u0E35\u0E48\u0E07", Seen::Apart},
    {"Thai with Latin", "\u0E44\u0E17\u0E22", "\u0E44\u0E17\u0E22 A", Seen::Apart},
    {"Thai with Chinese", "สมชาย", "สมชาย李", Seen::Apart},
    {"Cyrillic alone", "Pavel", "\u041F\u0430\u0432\u0435\u043B", Seen::Apart},
    // Thai letters that a reader tells apart, in common names and words.
    {"DO DEK and TO TAO", "แดง", "แตง", Seen::Apart},
    {"DO DEK and KHO KHWAI", "ดาว", "คาว", Seen::Apart},
    {"KHO KHWAI and DO DEK", "คำ", "ดำ", Seen::Apart},
    {"TO TAO and KHO KHWAI", "ต้น", "ค้น", Seen::Apart},
    {"CHO CHANG and SO SO", "ชาย", "ซาย", Seen::Apart},
    {"CHO CHANG and SO SO in a longer name", "สมชาย", "สมซาย", Seen::Apart},
    {"DO CHADA and TO PATAK", "กฎ", "กฏ", Seen::Apart},
    {"THO THAHAN and THO NANGMONTHO", "ทอง", "ฑอง", Seen::Apart},
    {"MO MA and KHO RAKHANG", "มาก", "ฆาก", Seen::Apart},
};

Value ask(const LocalServer& server, const std::string& method, const std::string& account,
    const std::string& password = kPassword)
{
    return askOverLoopback(server, method, {account, password, "yor5", ""}).value_or(Value());
}

bool says(const Value& reply, int code, const std::string& words)
{
    return !recordOf(reply, code).isMissing()
        && recordOf(reply, kServerMessage)["showtext"].toText().find(words) != std::string::npos;
}

TEST(LookAlikeNames, AreOneAccountOnlyWhereDrawnTheSame)
{
    for (const Pair& pair : kPairs) {
        const LocalServer server(serverOptions());
        const LoopbackPlayer first(server, pair.first);
        ASSERT_NE(first.id, 0) << pair.what;
        const Value alone = ask(LocalServer(serverOptions()), "account_login", pair.second);
        EXPECT_FALSE(recordOf(alone, pair.isSecondBad ? kLoginRefused : kLoggedIn).isMissing())
            << pair.what << ", alone: " << alone.json();
        const LoopbackPlayer second(server, pair.second, kOtherPassword);
        if (pair.seen == Seen::Apart) {
            EXPECT_NE(second.id, 0) << pair.what;
            EXPECT_NE(second.id, first.id) << pair.what;
            EXPECT_EQ(LoopbackPlayer(server, pair.first).id, first.id) << pair.what << ", each with its password";
            EXPECT_FALSE(recordOf(ask(server, "account_login", pair.second), kWrongPassword).isMissing()) << pair.what;
            continue;
        }
        if (pair.seen == Seen::Alike) {
            EXPECT_EQ(second.id, 0) << pair.what;
            if (!pair.isSecondBad) {
                EXPECT_TRUE(says(second.loginReply, kLoginRefused, kSaysLookAlike)) << pair.what;
                EXPECT_TRUE(says(ask(server, "account_register", pair.second), kNameTaken, kSaysLookAlike))
                    << pair.what;
            }
            // With the owner's password too: the name is no spelling of the owner's.
            EXPECT_FALSE(recordOf(ask(server, "account_login", pair.second), kLoginRefused).isMissing()) << pair.what;
            continue;
        }
        EXPECT_EQ(second.id, 0) << pair.what << ", with another password";
        EXPECT_FALSE(recordOf(second.loginReply, kWrongPassword).isMissing()) << pair.what;
        const LoopbackPlayer again(server, pair.second);
        EXPECT_EQ(again.id, first.id) << pair.what;
        EXPECT_EQ(recordOf(again.loginReply, kPublisherAccount)["info"]["acc"].toText(), pair.first) << pair.what;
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
TEST(LookAlikeNames, AreOneRoleNameOnlyWhereDrawnTheSame)
{
    for (const Pair& pair : kPairs) {
        LocalServer server(serverOptions());
        const auto name = [&](const std::string& account, const std::string& role) {
            LoopbackPlayer player(server, account);
            return player.send("player_changeNameAvatar", {role, "boy_1.png", 1}).value_or(Value());
        };
        ASSERT_FALSE(recordOf(name("first", pair.first), kPlayerInfo).isMissing()) << pair.what;
        const Value second = name("second", pair.second);
        EXPECT_EQ(recordOf(second, kNameRefused).isMissing(), pair.seen == Seen::Apart)
            << pair.what << ": " << second.json();
        if (pair.seen == Seen::Apart)
            continue;
        if (pair.seen == Seen::Alike && !pair.isSecondBad) {
            EXPECT_TRUE(says(second, kNameRefused, kSaysLookAlike)) << pair.what << ": " << second.json();
        }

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

// The index as the build before left it: a table of one key, the confusable skeleton, which joined DO DEK with KHO
// KHWAI and l with I.
const char* const kIndexOfTheBuildBefore[] = {
    "DROP TABLE name_keys",
    "CREATE TABLE name_keys (kind TEXT NOT NULL, owner INTEGER NOT NULL, zone INTEGER NOT NULL, name_key TEXT NOT "
    "NULL, "
    "PRIMARY KEY (kind, owner)) WITHOUT ROWID",
    "CREATE INDEX name_keys_by_key ON name_keys (kind, zone, name_key)",
    "INSERT INTO name_keys SELECT 'account', id, zone, replace(replace(name, 'ด', 'ค'), 'I', 'l') FROM accounts",
    "INSERT INTO name_keys SELECT 'role', owner, 1, replace(replace(json ->> '$.name', 'ด', 'ค'), 'I', 'l') "
    "FROM state WHERE part = 'role'",
    "UPDATE name_index SET basis = 'skeleton of ICU 72.1 (Unicode 15.0) after NFKC, spaces as drawn, Thai marks in one "
    "order, no mark twice'",
};

// Its names log in by their own spelling, and those that it joined are free: "คาว" after "ดาว" is an account of its
// own, with its own password and role, and leaves ดาว's session be.
TEST(LookAlikeNames, AFileOfTheBuildBeforeIsIndexedAnew)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    {
        World world(options);
        for (const char* name : {"ดาว", "Ilse"})
            WirePlayer(world, name).send("player_changeNameAvatar", {name, "boy_1.png", 1});
    }
    for (const char* statement : kIndexOfTheBuildBefore)
        runSql(options.databaseFile, statement);

    {
        const LocalServer server(options);
        LoopbackPlayer dao(server, "ดาว");
        ASSERT_NE(dao.id, 0);
        LoopbackPlayer kao(server, "คาว", kOtherPassword);
        EXPECT_NE(kao.id, 0);
        EXPECT_NE(kao.id, dao.id);
        const Value named = kao.send("player_changeNameAvatar", {"คาว", "boy_1.png", 1}).value_or(Value());
        EXPECT_EQ(recordOf(named, kPlayerInfo)["info"]["name"].toText(), "คาว") << named.json();
        EXPECT_FALSE(recordOf(ask(server, "account_login", "คาว"), kWrongPassword).isMissing());
        EXPECT_EQ(
            recordOf(dao.send("player_getInfo", {0}).value_or(Value()), kPlayerInfo)["info"]["name"].toText(), "ดาว");
        EXPECT_NE(LoopbackPlayer(server, "Ilse").id, 0);
        EXPECT_TRUE(says(ask(server, "account_login", "llse"), kLoginRefused, kSaysLookAlike));
    }
    EXPECT_EQ(runSql(options.databaseFile, "SELECT count(*) FROM name_keys WHERE look_key != ''").toInt(), 6);
}

} // namespace
} // namespace vaq::test

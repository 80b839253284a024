// A part of a player's state that was damaged in the database file: no request may write over it, and it keeps its own
// player out of what needs it, nobody else.
#include "core/Reply.h"
#include "server/LocalServer.h"
#include "server/frame/Database.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/support/Folders.h"
#include "tests/support/LogLines.h"
#include "tests/support/LoopbackPlayer.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr const char* kDamaged = "role";

// Every stored part of one owner, as it is in the file.
std::string partsOf(const std::string& file, int64_t owner)
{
    return Database(file).query("SELECT part, json FROM state WHERE owner = ? ORDER BY part", {owner}).json();
}

void damage(const std::string& file, int64_t owner, const std::string& part)
{
    Database database(file);
    const std::string whole =
        database.query("SELECT json FROM state WHERE owner = ? AND part = ?", {owner, part})[0][0].toText();
    database.query(
        "UPDATE state SET json = ? WHERE owner = ? AND part = ?", {whole.substr(0, whole.size() / 2), owner, part});
}

TEST(DamagedPart, NoRequestThatMeetsItWritesOverItOrAnyOtherPart)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    int64_t id = 0;
    std::string session;
    {
        World world(options);
        const WirePlayer made(world, "somchai");
        id = made.id;
        session = made.session;
    }
    {
        Database database(options.databaseFile);
        const std::string whole =
            database.query("SELECT json FROM state WHERE owner = ? AND part = ?", {id, kDamaged})[0][0].toText();
        database.query("UPDATE state SET json = ? WHERE owner = ? AND part = ?",
            {whole.substr(0, whole.size() / 2), id, kDamaged});
    }
    const std::string before = partsOf(options.databaseFile, id);

    World world(options);
    WirePlayer other(world, "malee");
    // Its session from before, since a login would have to read the damaged part.
    WirePlayer player(world, "somchai", "not the password");
    player.id = id;
    player.session = session;
    const Value refused = record(kServerError);
    const Value named = Value::array({record(Msg::kPartDamaged, {{Msg::kDamagedPart, kDamaged}})});
    const std::tuple<const char*, std::function<Value()>, const Value&> requests[] = {
        {"its login", [&] { return WirePlayer(world, "somchai").loginReply; }, named},
        {"a read", [&] { return player.send("player_getInfo", {0}); }, named},
        {"a change", [&] { return player.send("guide_rigidRecord", {1001}); }, named},
        {"another's look at it", [&] { return other.send("player_getInfoById", {id}); }, refused},
    };
    testing::internal::CaptureStderr();
    for (const auto& [what, send, answer] : requests) {
        EXPECT_EQ(send().json(), answer.json()) << what;
        EXPECT_EQ(partsOf(options.databaseFile, id), before) << what;
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // Said by the first that meets it, and not again while it stays as it is.
    EXPECT_EQ(linesWith(log, fmt::format("\"{}\" of player {}", kDamaged, id)), 1U) << log;
    EXPECT_THROW(world.edit("somchai", [](Call& call) { call.state(kDamaged); }), std::runtime_error);
    EXPECT_EQ(partsOf(options.databaseFile, id), before);
}

// A request that goes on without a damaged player writes nothing of that player, not even what it changed before it
// met the damage.
TEST(DamagedPart, WhatIsLeftOutIsNotWritten)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    int64_t id = 0;
    {
        World world(options);
        id = WirePlayer(world, "somchai").id;
        WirePlayer(world, "malee");
    }
    damage(options.databaseFile, id, kDamaged);
    const std::string before = partsOf(options.databaseFile, id);
    World world(options);
    testing::internal::CaptureStderr();
    world.edit("malee", [&](Call& call) {
        EXPECT_FALSE(call.unlessDamaged(id, [&] {
            call.asPlayer(id, [&] {
                call.state("arena").set("lineUp", Value::array());
                call.state(kDamaged);
            });
        }));
        EXPECT_THROW(
            call.unlessDamaged(call.playerId(), [&] { call.asPlayer(id, [&] { call.state(kDamaged); }); }), DamagedPart)
            << "only for the player named";
    });
    EXPECT_NE(testing::internal::GetCapturedStderr().find(fmt::format("\"{}\" of player {}", kDamaged, id)),
        std::string::npos);
    EXPECT_EQ(partsOf(options.databaseFile, id), before);
}

constexpr int kBook = 201011;
constexpr int kOthers = 5;
constexpr int kRankTaskIndex = 3; // of the first chain
constexpr int kAsks = 8;
constexpr const char* kDamagedName = "somchai";

// What another player's request shows of players: the ids, or the names of the level ranking, which has no ids.
using Shown = std::function<std::vector<std::string>(const Value&)>;

std::vector<std::string> idsIn(const Value& list)
{
    std::vector<std::string> ids;
    for (const Value& entry : list.items())
        ids.push_back(entry["playerId"].toText());
    return ids;
}

struct CrossRequest {
    const char* what;
    std::string method;
    std::vector<Value> arguments;
    /// Of the damaged player's parts, those that it reads.
    std::vector<std::string> reads;
    Shown shown;
};

const CrossRequest kCrossRequests[] = {
    {"the level ranking", "activ_levelRank_list", {}, {"role"},
        [](const Value& reply) {
            std::vector<std::string> names;
            for (const Value& entry : recordOf(reply, 3002)["levelRankList"].items())
                names.push_back(entry["name"].toText());
            return names;
        }},
    {"the chain at its ranking task", "task_getInfo", {}, {"role"}, {}},
    {"a rob target", "snatch_getTarget", {kBook}, {"role", "props"},
        [](const Value& reply) { return std::vector<std::string>{reply["target"].toText()}; }},
    {"the arena's fighters and top", "newarena_getInfo", {}, {"role"},
        [](const Value& reply) {
            std::vector<std::string> ids = idsIn(reply["fighters"]);
            for (const std::string& id : idsIn(reply["top"]))
                ids.push_back(id);
            return ids;
        }},
};

size_t countOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Over loopback: a named player high in the ranking, holding the book, above the others on the arena's ladder, and
// with one part damaged; each request of the others that reads across players is answered, without that player
// where it needs the part, with one line in the log for the first request that left it out, and none after.
TEST(DamagedPart, KeepsOnlyItsOwnPlayerOutOfWhatReadsAcrossPlayers)
{
    for (const std::string part : {"role", "props"}) {
        const ScratchFolder folder;
        Options options = serverOptions();
        options.databaseFile = folder.path() + "/world.db";
        int64_t damagedId = 0;
        {
            World world(options);
            WirePlayer damaged(world, kDamagedName);
            damagedId = damaged.id;
            damaged.send("player_changeNameAvatar", {kDamagedName, "boy_1.png", 1});
            damaged.edit([](Call& call) {
                Role role(call);
                while (role.level() < 30)
                    role.addExp(role.expToNextLevel());
                Bag(call).add(kBook, 1);
            });
            damaged.send("newarena_getInfo");
            for (int i = 0; i < kOthers; ++i) {
                WirePlayer other(world, fmt::format("other{}", i));
                other.send("player_changeNameAvatar", {fmt::format("other{}", i), "girl_1.png", 0});
                other.send("newarena_getInfo");
                other.send("task_getInfo");
                other.edit([&](Call& call) {
                    call.state("taskChain1").set("index", kRankTaskIndex);
                    if (i < 2)
                        Bag(call).add(kBook, 1);
                });
            }
        }
        damage(options.databaseFile, damagedId, part);
        const std::string before = partsOf(options.databaseFile, damagedId);
        const std::string logged = fmt::format("\"{}\" of player {}", part, damagedId);

        const LocalServer server(options);
        size_t saidLines = 0;
        for (int i = 0; i < kOthers; ++i) {
            LoopbackPlayer newcomer(server, fmt::format("newcomer{}", i));
            const auto named = newcomer.send("player_changeNameAvatar", {fmt::format("newcomer{}", i), "boy_2.png", 1});
            EXPECT_FALSE(recordOf(named.value_or(Value()), 201).isMissing()) << part << ": naming " << i;
        }
        for (const CrossRequest& request : kCrossRequests) {
            const bool isLeftOut = std::ranges::count(request.reads, part) > 0;
            size_t lines = 0;
            for (int i = 0; i < kOthers; ++i) {
                LoopbackPlayer other(server, fmt::format("other{}", i));
                for (int ask = 0; ask < (request.method == "snatch_getTarget" ? kAsks : 1); ++ask) {
                    testing::internal::CaptureStderr();
                    const Value reply = other.send(request.method, request.arguments).value_or(Value());
                    const std::string log = testing::internal::GetCapturedStderr();
                    const std::string context =
                        fmt::format("{} with its {} damaged, for other{}", request.what, part, i);
                    EXPECT_EQ(reply.json().find("\"msg\":-"), std::string::npos) << context << ": " << reply.json();
                    EXPECT_LE(countOf(log, logged), 1) << context << ": " << log;
                    lines += countOf(log, logged);
                    if (request.shown) {
                        const std::vector<std::string> shown = request.shown(reply);
                        EXPECT_FALSE(shown.empty()) << context;
                        const bool isShown = std::ranges::count(shown, std::to_string(damagedId))
                                + std::ranges::count(shown, kDamagedName)
                            > 0;
                        // A target is one of several.
                        if (isLeftOut || request.method != "snatch_getTarget") {
                            EXPECT_EQ(isShown, !isLeftOut) << context << ": " << reply.json();
                        }
                    }
                }
            }
            EXPECT_TRUE(isLeftOut || lines == 0) << request.what << " with its " << part << " damaged";
            saidLines += lines;
        }
        EXPECT_EQ(saidLines, 1U) << part;
        EXPECT_EQ(partsOf(options.databaseFile, damagedId), before) << part;
    }
}

struct PolledPart {
    const char* part;
    const char* method; ///< that reads it, as the client asks it over and over
};

const PolledPart kPolledParts[] = {
    {"props", "prop_getAll"},
    {"heroes", "champion_getAll"},
    {"mail", "mail_getList"},
    {"lineUp", "champion_getActives"},
};

// A damaged part of the player's is said once for all the requests that meet it, again when its bytes change, and
// its mend is said too, as a zone's part is.
TEST(DamagedPart, IsSaidOnceUntilItChangesOrIsMended)
{
    constexpr int kPolls = 20;
    for (const PolledPart& polled : kPolledParts) {
        SCOPED_TRACE(polled.part);
        const ScratchFolder folder;
        Options options = serverOptions();
        options.databaseFile = folder.path() + "/world.db";
        World world(options);
        WirePlayer player(world, "somchai");
        ASSERT_FALSE(player.send(polled.method).json().starts_with("{\"msg\":-1")) << "read as it is stored";
        const Value stored =
            Database(options.databaseFile)
                .query("SELECT json FROM state WHERE owner = ? AND part = ?", {player.id, polled.part})[0];
        const auto store = [&](const std::optional<std::string>& json) {
            Database database(options.databaseFile);
            if (json)
                database.query(
                    "REPLACE INTO state (owner, part, json) VALUES (?, ?, ?)", {player.id, polled.part, *json});
            else
                database.query("DELETE FROM state WHERE owner = ? AND part = ?", {player.id, polled.part});
        };
        const auto linesOfPolls = [&] {
            testing::internal::CaptureStderr();
            for (int i = 0; i < kPolls; ++i)
                player.send(polled.method);
            return linesWith(
                testing::internal::GetCapturedStderr(), fmt::format("\"{}\" of player {}", polled.part, player.id));
        };
        const std::string whole = stored.isMissing() ? "[]" : stored[0].toText();
        store("{" + whole);
        EXPECT_EQ(linesOfPolls(), 1U) << "damaged";
        EXPECT_EQ(linesOfPolls(), 0U) << "still as it was";
        store("{{" + whole);
        EXPECT_EQ(linesOfPolls(), 1U) << "damaged otherwise";
        store(stored.isMissing() ? std::nullopt : std::optional(whole));
        EXPECT_EQ(linesOfPolls(), 1U) << "mended";
        EXPECT_EQ(linesOfPolls(), 0U) << "read as ever";
    }
}

struct OwnRequest {
    const char* part;
    const char* method;
    std::vector<Value> arguments;
};

// Reads and changes, each of which needs the part.
const OwnRequest kOwnRequests[] = {
    {"props", "prop_getAll", {}},
    {"props", "prop_sell", {202000, 1}},
    {"heroes", "champion_getAll", {}},
    {"heroes", "champion_levelUpStair", {600001}},
    {"mail", "mail_getList", {}},
    {"mail", "mail_recordReaded", {1}},
    {"lineUp", "champion_getActives", {}},
    {"deeds", "achievement_getAllDaily", {}},
    {"role", "player_getInfo", {0}},
    {"role", "guide_rigidRecord", {1001}},
};

// A request of the player's own that cannot go on without a part of the player's is answered as such a login is,
// with the part named, since asking again would not help; another player's look at it is that player's fault no
// more than the asker's, and stays a failure. The part is kept as it is and said once.
TEST(DamagedPart, ARequestOfItsOwnPlayerNamesWhatItCannotGoOnWithout)
{
    constexpr int kAsks = 3;
    for (const OwnRequest& request : kOwnRequests) {
        SCOPED_TRACE(fmt::format("{} with its {} damaged", request.method, request.part));
        const ScratchFolder folder;
        const Options options = serverOptionsIn(folder.path());
        World world(options);
        WirePlayer player(world, "somchai");
        WirePlayer other(world, "malee");
        damage(options.databaseFile, player.id, request.part);
        const std::string before = partsOf(options.databaseFile, player.id);
        const Value named = Value::array({record(Msg::kPartDamaged, {{Msg::kDamagedPart, request.part}})});
        testing::internal::CaptureStderr();
        for (int ask = 0; ask < kAsks; ++ask)
            EXPECT_EQ(player.send(request.method, request.arguments).json(), named.json()) << ask;
        if (std::string_view(request.part) == "role") {
            EXPECT_EQ(other.send("player_getInfoById", {player.id}).json(), record(kServerError).json());
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(linesWith(log, fmt::format("\"{}\" of player {}", request.part, player.id)), 1U) << log;
        EXPECT_EQ(partsOf(options.databaseFile, player.id), before);
    }
}

// The home screen asks for the player record each time it shows: a damaged bag, hero list or line-up leaves out only
// what needs it.
TEST(DamagedPart, ThePlayerRecordGoesOnWithoutWhatNeedsAPartOfTheBagOrTheHeroes)
{
    const std::pair<const char*, std::vector<std::string>> kLeftOut[] = {
        {"props", {"maxProtection", "nowProtection"}},
        {"heroes", {"fightPosition", "metalPoint", "earthPoint"}},
        {"lineUp", {"fightPosition"}},
    };
    for (const auto& [part, fields] : kLeftOut) {
        SCOPED_TRACE(part);
        const ScratchFolder folder;
        const Options options = serverOptionsIn(folder.path());
        World world(options);
        WirePlayer player(world, "somchai");
        const Value whole = recordOf(player.send("player_getInfo", {0}), Msg::kPlayerInfo)["info"];
        damage(options.databaseFile, player.id, part);
        const Value reply = player.send("player_getInfo", {0});
        const Value info = recordOf(reply, Msg::kPlayerInfo)["info"];
        for (const std::string& field : fields) {
            EXPECT_TRUE(whole.has(field)) << field;
            EXPECT_FALSE(info.has(field)) << field << ": " << reply.json();
        }
        EXPECT_EQ(info["coin"].json(), whole["coin"].json()) << reply.json();
    }
}

// The count of the day's deeds is all that a login reads of them: a damaged one keeps the player out only of what
// counts deeds, and is kept as it is.
TEST(DamagedPart, ADamagedCountOfDeedsLeavesTheLoginBe)
{
    constexpr int kLoggedIn = 110;
    const ScratchFolder folder;
    const Options options = serverOptionsIn(folder.path());
    const int64_t id = playerMadeIn(options, "somchai");
    damage(options.databaseFile, id, "deeds");
    const std::string before = partsOf(options.databaseFile, id);
    World world(options);
    testing::internal::CaptureStderr();
    const WirePlayer player(world, "somchai");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(recordOf(player.loginReply, kLoggedIn).isMissing()) << player.loginReply.json();
    EXPECT_NE(
        log.find(fmt::format("\"deeds\" of player {} cannot be read; the request goes on without what needs it", id)),
        std::string::npos)
        << log;
    EXPECT_EQ(partsOf(options.databaseFile, id), before);
}

// What a login cannot go on without is named to the player, who could not get in by trying again; what it can, it
// goes on without. Either way the part is kept as it is, and said once.
TEST(DamagedPart, ALoginGoesOnWithoutWhatItCanAndNamesWhatItCannot)
{
    constexpr int kLoggedIn = 110;
    constexpr int kLogins = 3;
    const struct {
        const char* part;
        bool isLoggedIn;
    } kParts[] = {{"waves", true}, {"role", false}};
    for (const auto& each : kParts) {
        // Named, not bound: clang does not let a lambda capture a binding.
        const char* const part = each.part;
        const bool isLoggedIn = each.isLoggedIn;
        SCOPED_TRACE(part);
        const ScratchFolder folder;
        const Options options = serverOptionsIn(folder.path());
        const int64_t id = playerMadeIn(options, "somchai");
        damage(options.databaseFile, id, part);
        const auto stored = [&] {
            return Database(options.databaseFile)
                .query("SELECT json FROM state WHERE owner = ? AND part = ?", {id, part})
                .json();
        };
        const std::string before = stored();
        World world(options);
        testing::internal::CaptureStderr();
        for (int login = 0; login < kLogins; ++login) {
            const Value reply = WirePlayer(world, "somchai").loginReply;
            EXPECT_EQ(!recordOf(reply, kLoggedIn).isMissing(), isLoggedIn) << reply.json();
            EXPECT_EQ(recordOf(reply, Msg::kPartDamaged)[Msg::kDamagedPart].toText(), isLoggedIn ? "" : part)
                << reply.json();
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(linesWith(log, fmt::format("\"{}\" of player {} cannot be read", part, id)), 1U) << log;
        EXPECT_EQ(stored(), before);
    }
}

} // namespace
} // namespace vaq::test

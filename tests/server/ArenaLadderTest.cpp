// The arena's ladder kept in rows: a ladder that the build before kept as one stored part opens in its order and is
// played on as it would have been, a damaged one is kept as it is, and a kill while it moves leaves it whole.
#include "server/LocalServer.h"
#include "server/frame/Database.h"
#include "server/model/Role.h"
#include "server/pvp/Arena.h"
#include "tests/support/Crowd.h"
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"
#include "tests/support/LogLines.h"
#include "tests/support/LoopbackPlayer.h"
#include "tests/support/SqlWork.h"
#include "tests/support/WirePlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <mutex>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr const char* kOldPart = "arenaLadder";
constexpr int kRounds = 6;
constexpr int kKills = 12;
constexpr int kKilledLadder = 200'000;

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kCrowdCount = 100'000;
// The same ladder of the build before with a small crowd, to compare with in the same run.
constexpr int kSmallCrowdCount = 100;
constexpr int kBook = 201011;
constexpr int kTimings = 7;
// A place, its fighters and a win's swap are looked up in an index, which is a step or two deeper on the long ladder;
// one pass over the ladder would be a hundred thousand steps.
constexpr double kMostStepsDearer = 1.5;
constexpr int64_t kFewStepsMore = 200;
// The ladder of the crowd alone fills nearly a megabyte.
constexpr uintmax_t kMostLogOfAFight = 256 * 1024;
constexpr int kPeerAccounts = 16;
constexpr int kConnectionsEach = 8;
constexpr int kAskedWhileHeld = 20;
// How long a player looks at a screen before the next request, at the least.
constexpr auto kBetweenAsks = 150ms;
// A flood's request waits for the turns of every flooding account before it: about as many requests as there are
// accounts, while another's waits for about one. Served in the order they came, both would wait alike.
constexpr int kFewerTimesHeld = 4;
// At most one in this many of another's asks may wait as long as the flood's own.
constexpr int64_t kMostHeldLongOf = 10;
// However the machine is loaded, the peers stop within this.
constexpr auto kLongestLoad = 20s;

// The ladder as the build before played it on its list of ids.
struct OldLadder {
    std::vector<int64_t> ranks;

    int rankOf(int64_t id)
    {
        const auto found = std::ranges::find(ranks, id);
        if (found == ranks.end()) {
            ranks.push_back(id);
            return static_cast<int>(ranks.size());
        }
        return static_cast<int>(found - ranks.begin()) + 1;
    }

    std::vector<int64_t> top() const
    {
        return {ranks.begin(), ranks.begin() + std::min<ptrdiff_t>(Arena::kTopCount, std::ssize(ranks))};
    }

    std::vector<int64_t> fighters(int64_t id)
    {
        const int rank = rankOf(id);
        std::vector<int64_t> ids;
        for (int above = std::max(1, rank - Arena::kFighterCount); above < rank; ++above)
            ids.push_back(ranks[above - 1]);
        for (int below = rank + 1; ids.size() < Arena::kFighterCount && below <= std::ssize(ranks); ++below)
            ids.push_back(ranks[below - 1]);
        return ids;
    }

    void settle(int64_t winner, int64_t loser)
    {
        const int winnerRank = rankOf(winner);
        const int loserRank = rankOf(loser);
        if (loserRank < winnerRank)
            std::swap(ranks[winnerRank - 1], ranks[loserRank - 1]);
    }
};

std::string listOf(const std::vector<int64_t>& ids)
{
    return Value(Value::Items(ids.begin(), ids.end())).json();
}

void writeOldPart(const std::string& file, const std::string& json)
{
    Database(file).query("REPLACE INTO state (owner, part, json) VALUES (-1, ?, ?)", {kOldPart, json});
}

// The old part as it is stored, missing when there is none.
Value oldPartIn(const std::string& file)
{
    return runSql(file, fmt::format("SELECT json FROM state WHERE owner = -1 AND part = '{}'", kOldPart));
}

// The ids of zone 1's ladder in rows, in their order, as a JSON list.
std::string rowsIn(const std::string& file)
{
    return runSql(file,
        "SELECT '[' || coalesce(group_concat(player_id), '') || ']' FROM "
        "(SELECT player_id FROM arena_ladder WHERE zone = 1 ORDER BY rank)")
        .toText();
}

std::vector<int64_t> idsOf(const Value& entries)
{
    std::vector<int64_t> ids;
    for (const Value& entry : entries.items())
        ids.push_back(entry["playerId"].toInt64());
    return ids;
}

Clock::duration median(std::vector<Clock::duration> durations)
{
    std::ranges::nth_element(durations, durations.begin() + static_cast<ptrdiff_t>(durations.size() / 2));
    return durations[durations.size() / 2];
}

std::string millis(Clock::duration duration)
{
    return fmt::format("{} ms", std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

uintmax_t logSize(const std::string& file)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file + "-wal", error);
    return error ? 0 : size;
}

TEST(ArenaLadder, ALadderOfTheBuildBeforeKeepsItsOrderThroughChallenges)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    const std::vector<std::string> names = {kVeteran, "lek", "noi", "pim", "fah"};
    std::vector<int64_t> ids;
    std::vector<int64_t> bots;
    {
        World world(options);
        for (const std::string& name : names)
            ids.push_back(WirePlayer(world, name).id);
        bots = botIds(world.tables());
    }
    // The cast in another order, with players among them; the last player has not entered yet.
    OldLadder model{{bots.rbegin(), bots.rend()}};
    model.ranks.insert(model.ranks.begin() + 8, ids[0]);
    model.ranks.insert(model.ranks.begin() + 12, {ids[1], ids[2]});
    model.ranks.push_back(ids[3]);
    writeOldPart(options.databaseFile,
        Value::object({{"ranks", Value(Value::Items(model.ranks.begin(), model.ranks.end()))}}).json());

    World world(options);
    EXPECT_TRUE(oldPartIn(options.databaseFile).isMissing());
    EXPECT_EQ(rowsIn(options.databaseFile), listOf(model.ranks));

    std::vector<WirePlayer> players;
    for (const std::string& name : names) {
        players.emplace_back(world, name);
        players.back().edit([](Call& call) { Role(call).give(Meter::Challenges, kRounds); });
    }
    int wins = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (WirePlayer& player : players) {
            SCOPED_TRACE(fmt::format("round {}, player {}", round, player.id));
            const Value info = player.send("newarena_getInfo");
            ASSERT_EQ(info["info"]["topNum"].toInt(), model.rankOf(player.id));
            EXPECT_EQ(idsOf(info["top"]), model.top());
            const std::vector<int64_t> fighters = model.fighters(player.id);
            ASSERT_EQ(idsOf(info["fighters"]), fighters);
            for (const Value& entry : info["fighters"].items())
                EXPECT_EQ(entry["topNum"].toInt(), model.rankOf(entry["playerId"].toInt64()));

            const int64_t other = fighters[static_cast<size_t>(round) % fighters.size()];
            const Value fight = player.send("fight_newArena", {other});
            const bool isWin = fight["info"]["result"]["isAWin"][0].toInt() == 1;
            if (isWin) {
                model.settle(player.id, other);
                ++wins;
            }
            EXPECT_EQ(fight["info"]["reward"]["a"].toInt(), model.rankOf(player.id));
            EXPECT_EQ(fight["info"]["reward"]["b"].toInt(), model.rankOf(other));
        }
    }
    EXPECT_GT(wins, 0);
    EXPECT_EQ(rowsIn(options.databaseFile), listOf(model.ranks));
}

// A refusal leaves the ladder as it was, as it leaves every stored part: here the place that asking for the
// fighters gave a newcomer.
TEST(ArenaLadder, ARefusedChallengeLeavesTheLadderAsItWas)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    World world(options);
    WirePlayer first(world, "lek");
    first.send("newarena_getInfo");
    const std::string before = rowsIn(options.databaseFile);

    WirePlayer late(world, "noi");
    const int64_t topBot = botIds(world.tables()).front();
    EXPECT_EQ(late.send("fight_newArena", {topBot})["msg"].toInt(), kServerError) << "far above";
    EXPECT_EQ(rowsIn(options.databaseFile), before);
    EXPECT_EQ(late.send("newarena_getInfo")["info"]["topNum"].toInt(),
        first.send("newarena_getInfo")["info"]["topNum"].toInt() + 1);
}

TEST(ArenaLadder, ADamagedLadderOfTheBuildBeforeIsKeptAndHoldsUpOnlyTheArena)
{
    const char* damaged[] = {
        R"({"ranks":[100001,100002)",
        R"({"ranks":{"first":100001}})",
        R"([100001,100002])",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        const ScratchFolder folder;
        Options options = serverOptions();
        options.databaseFile = folder.path() + "/world.db";
        {
            World world(options);
            WirePlayer(world, "somchai");
        }
        writeOldPart(options.databaseFile, text);

        testing::internal::CaptureStderr();
        World world(options);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("\"arenaLadder\" of zone 1 cannot be read; it is kept"), std::string::npos) << log;
        EXPECT_EQ(oldPartIn(options.databaseFile).toText(), text);

        WirePlayer player(world, "somchai");
        testing::internal::CaptureStderr();
        EXPECT_EQ(player.send("newarena_getInfo").json(), record(kServerError).json());
        log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("\"arenaLadder\" of zone 1 cannot be read"), std::string::npos) << log;
        EXPECT_EQ(oldPartIn(options.databaseFile).toText(), text);
        EXPECT_EQ(rowsIn(options.databaseFile), "[]");
        EXPECT_EQ(player.send("player_getInfo", {0}).json().find("\"msg\":-"), std::string::npos)
            << "the rest of the game goes on";

        // Mended while the server runs, it is taken at the next look.
        writeOldPart(options.databaseFile, R"({"ranks":[100003,100001]})");
        const Value info = player.send("newarena_getInfo");
        EXPECT_EQ(info["info"]["topNum"].toInt(), 3);
        EXPECT_EQ(rowsIn(options.databaseFile), fmt::format("[100003,100001,{}]", player.id));
        EXPECT_TRUE(oldPartIn(options.databaseFile).isMissing());
    }
}

// Killed while the server moves a long ladder into rows, at moments spread over the time that its start takes.
TEST(ArenaLadder, AKillWhileTheLadderMovesLeavesTheOldPartWhole)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    const std::string made = folder.path() + "/made.db";
    options.databaseFile = made;
    {
        World world(options);
    }
    runSql(made,
        fmt::format("REPLACE INTO state (owner, part, json) SELECT -1, '{}', json_object('ranks', "
                    "(SELECT json_group_array(i) FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                    "SELECT i + 1 FROM n WHERE i < {}) SELECT 10000000 + i AS i FROM n)))",
            kOldPart, kKilledLadder));
    // Players of the zone, since the move leaves out an id that is none.
    runSql(made,
        fmt::format("INSERT INTO accounts (id, zone, name, password_hash) SELECT 10000000 + i, 1, 'p' || i, '' FROM "
                    "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) SELECT i FROM n)",
            kKilledLadder));
    const std::string old = oldPartIn(made).toText();
    const std::string ranks = Value::parse(old).value()["ranks"].json();

    options.databaseFile = folder.path() + "/world.db";
    const auto start = [&] {
        std::filesystem::copy_file(made, options.databaseFile, std::filesystem::copy_options::overwrite_existing);
        const pid_t child = fork();
        if (child == 0) {
            try {
                const World world(options);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        return child;
    };
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(start(), &status, 0);
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_EQ(rowsIn(options.databaseFile), ranks) << "a start that is not killed moves the ladder";

    std::mt19937 chance(5);
    int moved = 0;
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = start();
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, whole.count())(chance)));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        const Value part = oldPartIn(options.databaseFile);
        if (part.isMissing()) {
            EXPECT_EQ(rowsIn(options.databaseFile), ranks) << "round " << round;
            ++moved;
        } else {
            EXPECT_EQ(part.toText(), old) << "round " << round;
            EXPECT_EQ(rowsIn(options.databaseFile), "[]") << "round " << round;
        }
    }
    EXPECT_LT(moved, kKills) << "no kill came before the ladder was moved";
}

// A ladder of the build before in a new file: the cast first, as that build made it, and then a crowd of `count`. The
// veteran may challenge kTimings times. Answers the ladder as stored.
std::string makeOldLadder(const Options& options, int count)
{
    std::vector<int64_t> bots;
    {
        World world(options);
        WirePlayer veteran(world, kVeteran);
        veteran.edit([](Call& call) { Role(call).give(Meter::Challenges, kTimings); });
        bots = botIds(world.tables());
    }
    const int64_t first = addCrowd(options.databaseFile, {.count = count, .book = kBook});
    const std::string cast = Value(Value::Items(bots.begin(), bots.end())).json();
    runSql(options.databaseFile,
        fmt::format("REPLACE INTO state (owner, part, json) SELECT -1, '{}', json_object('ranks', json('{}' || "
                    "(SELECT group_concat(',' || id, '') FROM (SELECT id FROM accounts WHERE id >= {} ORDER BY id)) "
                    "|| ']'))",
            kOldPart, cast.substr(0, cast.size() - 1), first));
    return runSql(options.databaseFile,
        fmt::format("SELECT json_extract(json, '$.ranks') FROM state WHERE owner = -1 AND part = '{}'", kOldPart))
        .toText();
}

// One ladder of the comparison, with its veteran, and what its requests cost.
struct Side {
    const char* what;
    int crowd;
    ScratchFolder folder;
    Options options = serverOptions();
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<LoopbackPlayer> veteran;
    int64_t size = 0; ///< on the ladder, with the veteran
    size_t oldLength = 0; ///< of the ladder as the build before stored it
    std::vector<int64_t> steps;
    std::vector<int64_t> scanned;
    std::vector<Clock::duration> took;

    std::optional<Value> send(SqlWork& work, const std::string& method, const std::vector<Value>& arguments = {})
    {
        work.take();
        const Clock::time_point start = Clock::now();
        std::optional<Value> reply = veteran->send(method, arguments);
        took.push_back(Clock::now() - start);
        const SqlWork::Count count = work.take();
        steps.push_back(count.steps);
        scanned.push_back(count.scanned);
        return reply;
    }

    void forget()
    {
        steps.clear();
        scanned.clear();
        took.clear();
    }
};

// The long ladder's request costs the short one's, in the steps that the database took; the times are only told.
void expectAlike(const Side& small, const Side& large, const char* what)
{
    const int64_t smallSteps = std::ranges::max(small.steps);
    const int64_t largeSteps = std::ranges::max(large.steps);
    EXPECT_LE(largeSteps, static_cast<int64_t>(kMostStepsDearer * static_cast<double>(smallSteps)) + kFewStepsMore)
        << what << " among " << large.crowd << " took " << largeSteps << " steps, among " << small.crowd << " "
        << smallSteps;
    EXPECT_LE(std::ranges::max(large.scanned), std::ranges::max(small.scanned)) << what << ": rows scanned";
    fmt::print("{}: {} ({} steps) among {}, {} ({} steps) among {}\n", what, millis(median(small.took)), smallSteps,
        small.crowd, millis(median(large.took)), largeSteps, large.crowd);
}

// A hundred thousand on a ladder of the build before, over loopback: a player's place, the fighters around it and a
// win's swap take a few lookups, as on a ladder of a hundred, and sixteen players that ask for the arena over and
// over, eight connections each, hold up one who asks now and then for about one of their requests.
TEST(ArenaLadder, AHundredThousandOnItAnswerAtOnceAndHoldUpNobody)
{
    Side small{.what = "small", .crowd = kSmallCrowdCount};
    Side large{.what = "large", .crowd = kCrowdCount};
    SqlWork work;
    for (Side* side : {&small, &large}) {
        side->options.databaseFile = side->folder.path() + "/world.db";
        const std::string old = makeOldLadder(side->options, side->crowd);
        side->server = std::make_unique<LocalServer>(side->options);
        EXPECT_EQ(rowsIn(side->options.databaseFile), old) << side->what;
        side->veteran = std::make_unique<LoopbackPlayer>(*side->server, kVeteran);
        ASSERT_NE(side->veteran->id, 0) << side->what;
        side->size = std::ranges::count(old, ',') + 2;
        side->oldLength = old.size();
    }
    ASSERT_GT(large.oldLength, kMostLogOfAFight);

    for (int i = 0; i < kTimings; ++i) {
        for (Side* side : {&small, &large}) {
            const auto info = side->send(work, "newarena_getInfo");
            ASSERT_TRUE(info && (*info)["fighters"].size() == Arena::kFighterCount)
                << side->what << ": " << (info ? info->json() : "no reply");
            EXPECT_EQ((*info)["info"]["topNum"].toInt(), side->size) << side->what;
        }
    }
    expectAlike(small, large, "the arena");

    small.forget();
    large.forget();
    for (int i = 0; i < kTimings; ++i) {
        for (Side* side : {&small, &large}) {
            const auto info = side->veteran->send("newarena_getInfo");
            ASSERT_TRUE(info);
            const int64_t rival = (*info)["fighters"][0]["playerId"].toInt64();
            runSql(side->options.databaseFile, "PRAGMA wal_checkpoint(TRUNCATE)");
            const uintmax_t before = logSize(side->options.databaseFile);
            const auto fight = side->send(work, "fight_newArena", {rival});
            ASSERT_TRUE(fight && (*fight)["info"]["result"].isObject())
                << side->what << ": " << (fight ? fight->json() : "no reply");
            EXPECT_LE(logSize(side->options.databaseFile) - before, kMostLogOfAFight) << side->what;
            if (i == kTimings - 1) {
                EXPECT_LT((*fight)["info"]["reward"]["a"].toInt64(), side->size) << side->what << ": no place won";
            }
        }
    }
    expectAlike(small, large, "a challenge");
    small.server.reset();

    const LocalServer& server = *large.server;
    std::atomic<bool> isDone = false;
    const Clock::time_point deadline = Clock::now() + kLongestLoad;
    std::vector<std::unique_ptr<LoopbackPlayer>> askers;
    for (int account = 0; account < kPeerAccounts; ++account)
        askers.push_back(std::make_unique<LoopbackPlayer>(server, fmt::format("asker {}", account)));
    std::mutex floodMutex;
    std::vector<Clock::duration> flood; // the waits of the flood's own requests
    std::vector<std::jthread> peers;
    for (const auto& asker : askers) {
        for (int connection = 0; connection < kConnectionsEach; ++connection) {
            peers.emplace_back([&] {
                std::vector<Clock::duration> waits;
                while (!isDone && Clock::now() < deadline) {
                    const Clock::time_point start = Clock::now();
                    asker->send("newarena_getInfo");
                    waits.push_back(Clock::now() - start);
                }
                const std::scoped_lock lock(floodMutex);
                flood.insert(flood.end(), waits.begin(), waits.end());
            });
        }
    }
    LoopbackPlayer other(server, "other");
    std::this_thread::sleep_for(200ms);
    std::vector<Clock::duration> took;
    for (int i = 0; i < kAskedWhileHeld && Clock::now() < deadline; ++i) {
        const Clock::time_point start = Clock::now();
        const auto reply = other.send("player_getInfo", {0});
        took.push_back(Clock::now() - start);
        EXPECT_TRUE(reply);
        std::this_thread::sleep_for(kBetweenAsks);
    }
    isDone = true;
    peers.clear();
    ASSERT_FALSE(took.empty());
    ASSERT_FALSE(flood.empty());
    EXPECT_LE(kFewerTimesHeld * median(took), median(flood))
        << "while the arena was asked for over and over, another waited " << millis(median(took))
        << ", and the flood itself " << millis(median(flood));
    // A single ask that a busy machine preempts may wait long; one who waits in line with the flood waits so each time.
    const auto waitedAsLongAsTheFlood = std::ranges::count_if(took, [&](auto wait) { return wait >= median(flood); });
    EXPECT_LE(waitedAsLongAsTheFlood * kMostHeldLongOf, static_cast<int64_t>(took.size()))
        << waitedAsLongAsTheFlood << " of " << took.size() << " asks waited as long as the flood's own; at worst "
        << millis(std::ranges::max(took));
    fmt::print("while flooded: another waited {} (at worst {}), the flood {}\n", millis(median(took)),
        millis(std::ranges::max(took)), millis(median(flood)));
}

// What another zone's account is, by its login there.
int64_t playerOfZoneTwo(World& world, const std::string& name)
{
    const auto reply = Value::parse(world.answer(wireQuery("account_login", {name, kPassword, 1, ""}, 1), 2));
    return recordOf(reply.value_or(Value()), 110)["playerid"].toInt64();
}

// An old ladder whose top holds ids that are no fighter of the zone (another zone's player, 0, -5, the largest id,
// one in the bots' range that is no bot) and a player twice: the move keeps each fighter once, at its first place,
// leaves the rest out and says how many. Over loopback everyone of the zone is shown the arena, with the ladder in
// that order, and those not on it join at its foot.
TEST(ArenaLadder, AnOldLadderMovesWithEachFighterOnceAndNothingElse)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    const std::vector<std::string> names = {kVeteran, "lek", "noi"};
    std::vector<int64_t> ids;
    std::vector<int64_t> bots;
    int64_t stranger = 0;
    {
        World world(options);
        for (const std::string& name : names)
            ids.push_back(WirePlayer(world, name).id);
        bots = botIds(world.tables());
        stranger = playerOfZoneTwo(world, "stranger");
    }
    ASSERT_GT(stranger, 0);
    const std::vector<int64_t> nobody = {stranger, 0, -5, std::numeric_limits<int64_t>::max(), 999};
    std::vector<int64_t> old = {
        bots[0], nobody[0], ids[0], nobody[1], bots[1], nobody[2], ids[0], nobody[3], nobody[4], ids[1], bots[0]};
    old.insert(old.end(), bots.begin() + 2, bots.end());
    old.push_back(ids[1]);
    std::vector<int64_t> moved = {bots[0], ids[0], bots[1], ids[1]};
    moved.insert(moved.end(), bots.begin() + 2, bots.end());
    writeOldPart(options.databaseFile, Value::object({{"ranks", Value(Value::Items(old.begin(), old.end()))}}).json());

    testing::internal::CaptureStderr();
    {
        World world(options);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rowsIn(options.databaseFile), listOf(moved));
    EXPECT_NE(
        log.find(fmt::format("without {} of its {} places", old.size() - moved.size(), old.size())), std::string::npos)
        << log;

    const LocalServer server(options);
    for (const std::string& name : {names[0], names[1], names[2], std::string("newcomer")}) {
        LoopbackPlayer player(server, name);
        const Value info = player.send("newarena_getInfo").value_or(Value());
        EXPECT_EQ(idsOf(info["top"]), std::vector<int64_t>(moved.begin(), moved.begin() + Arena::kTopCount)) << name;
        const int rank = info["info"]["topNum"].toInt();
        if (name == names[0] || name == names[1]) {
            EXPECT_EQ(rank, std::ranges::find(moved, player.id) - moved.begin() + 1) << name;
        } else {
            moved.push_back(player.id);
            EXPECT_EQ(rank, std::ssize(moved)) << name << " joins at the foot";
        }
    }
    EXPECT_EQ(rowsIn(options.databaseFile), listOf(moved));
}

// A ladder already in rows that holds an id that is no fighter, as a move of the build before left it: the arena
// is still shown, without that place, and the log says so once a request.
TEST(ArenaLadder, APlaceThatHoldsNoFighterIsLeftOutOfWhatIsShown)
{
    constexpr int64_t kNobody = 999;
    constexpr int kItsRank = 3;
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    {
        World world(options);
        WirePlayer(world, "lek").send("newarena_getInfo");
    }
    Database(options.databaseFile)
        .query("UPDATE arena_ladder SET player_id = ? WHERE zone = 1 AND rank = ?", {kNobody, kItsRank});
    const LocalServer server(options);
    for (const char* name : {"lek", "noi"}) {
        LoopbackPlayer player(server, name);
        testing::internal::CaptureStderr();
        const Value info = player.send("newarena_getInfo").value_or(Value());
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(info["top"].isArray()) << name << ": " << info.json();
        EXPECT_EQ(info["top"].size(), Arena::kTopCount - 1) << name;
        EXPECT_EQ(std::ranges::count(idsOf(info["top"]), kNobody), 0) << name;
        EXPECT_EQ(linesWith(log, fmt::format("holds {},", kNobody)), 1U) << name << ": " << log;
        EXPECT_EQ(idsOf(info["fighters"]).size(), static_cast<size_t>(Arena::kFighterCount)) << name;
    }
}

// Entries of an old ladder that are no whole number, a player's id as a text or a number with a point, or null, are
// ids of nobody: the ladder moves without them, says so once, and the arena is shown to the zone.
TEST(ArenaLadder, AnOldLadderWithEntriesThatAreNoWholeNumberMovesWithoutThem)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    int64_t lek = 0;
    std::vector<int64_t> bots;
    {
        World world(options);
        lek = WirePlayer(world, "lek").id;
        bots = botIds(world.tables());
    }
    const std::vector<std::string> odd = {
        fmt::format("\"{}\"", lek), "1.0", "null", fmt::format("{}.0", bots[0]), "\"x\"", "1.5", "[2]"};
    std::vector<std::string> old = {odd[0], fmt::format("{}", bots[0]), odd[1], odd[2], fmt::format("{}", lek)};
    old.insert(old.end(), odd.begin() + 3, odd.end());
    std::vector<int64_t> moved = {bots[0], lek};
    for (size_t i = 1; i < bots.size(); ++i) {
        old.push_back(fmt::format("{}", bots[i]));
        moved.push_back(bots[i]);
    }
    writeOldPart(options.databaseFile, fmt::format("{{\"ranks\": [{}]}}", fmt::join(old, ", ")));

    testing::internal::CaptureStderr();
    {
        World world(options);
    }
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rowsIn(options.databaseFile), listOf(moved));
    EXPECT_NE(log.find(fmt::format("without {} of its {} places", odd.size(), old.size())), std::string::npos) << log;

    const LocalServer server(options);
    for (const char* name : {"lek", "noi"}) {
        LoopbackPlayer player(server, name);
        testing::internal::CaptureStderr();
        const Value info = player.send("newarena_getInfo").value_or(Value());
        log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(idsOf(info["top"]), std::vector<int64_t>(moved.begin(), moved.begin() + Arena::kTopCount)) << name;
        EXPECT_EQ(log, "") << name;
    }
}

} // namespace
} // namespace vaq::test

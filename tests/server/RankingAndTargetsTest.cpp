// The level ranking and the rob targets of a small zone, against what the server gave when it read every player for
// them: the same places in the same order, ties included, and targets from the same players.
#include "server/frame/Database.h"
#include "server/methods/LevelRanks.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/support/Crowd.h"
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"
#include "tests/support/WirePlayer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <span>

namespace vaq::test {
namespace {
using namespace server;

constexpr int kBook = 201011;
constexpr int kShown = 20;
constexpr int kRanking = 3002;
// Enough asks that every holder comes up.
constexpr int kAsksAHolder = 10;
constexpr int kCrowdCount = 40;
constexpr int kOtherZone = 2;

struct Player {
    int level;
    bool isNamed;
    int books;
    bool isProtected;
};

// Levels that tie with each other, with the veteran's (40) and with the cast's (45, 41, 38, 9). Some hold the book,
// some protected, some without a name.
constexpr Player kPlayers[] = {
    {45, true, 1, false},
    {41, true, 0, false},
    {41, true, 2, true},
    {40, true, 1, false},
    {38, false, 1, false},
    {38, true, 0, false},
    {12, true, 1, true},
    {9, true, 1, false},
    {9, false, 0, false},
    {1, true, 3, false},
    {1, false, 1, false},
    {45, true, 1, false},
    {30, true, 0, false},
    {41, true, 1, true},
};

struct Zone {
    std::vector<std::string> accounts;
    std::vector<int64_t> ids; ///< of the accounts, in their order
    std::vector<RankEntry> cast;

    void add(const std::string& account, int64_t id)
    {
        accounts.push_back(account);
        ids.push_back(id);
    }
};

void raiseTo(Call& call, int level)
{
    Role role(call);
    while (role.level() < level)
        role.addExp(role.expToNextLevel());
}

Zone smallZone(World& world)
{
    Zone zone;
    const WirePlayer looker(world, "looker");
    zone.add("looker", looker.id);
    // Taken while no role has a name, so all of it is the cast.
    world.edit("looker", [&](Call& call) { zone.cast = levelRanking(call, kShown); });
    for (size_t i = 0; i < std::size(kPlayers); ++i) {
        const Player& made = kPlayers[i];
        const std::string account = fmt::format("player{}", i);
        WirePlayer player(world, account);
        zone.add(account, player.id);
        player.edit([&](Call& call) {
            Role role(call);
            if (made.isNamed) {
                role.setIdentity(account, i % 2 == 0 ? "boy_1.png" : "girl_1.png");
                role.reachInitState(Role::kPlaying);
            }
            raiseTo(call, made.level);
            Bag bag(call);
            if (made.books > 0)
                bag.add(kBook, made.books);
            if (made.isProtected)
                bag.setProtected(kBook, true);
        });
    }
    const WirePlayer veteran(world, kVeteran);
    zone.add(kVeteran, veteran.id);

    // At the top of the other zone, and in neither list here.
    world.answer(wireQuery("account_login", {"stranger", kPassword, "yor5", ""}, 1), kOtherZone);
    world.edit(
        "stranger",
        [](Call& call) {
            Role(call).setIdentity("stranger", "boy_1.png");
            Role(call).reachInitState(Role::kPlaying);
            raiseTo(call, kPlayers[0].level + 1);
            Bag(call).add(kBook, 1);
        },
        kOtherZone);
    return zone;
}

void addCrowdTo(Zone& zone, const std::string& file)
{
    const int64_t first = addCrowd(file, {.count = kCrowdCount, .book = kBook, .model = zone.ids.back()});
    for (int i = 1; i <= kCrowdCount; ++i)
        zone.add(fmt::format("crowd {}", i), first + i - 1);
}

// As the server ranked them when it read every player: the cast first, then the players by id, in a stable sort.
std::vector<RankEntry> rankingByReadingAll(World& world, const Zone& zone)
{
    std::vector<RankEntry> entries = zone.cast;
    std::vector<int64_t> ids = zone.ids;
    std::ranges::sort(ids);
    world.edit(zone.accounts.front(), [&](Call& call) {
        for (const int64_t id : ids) {
            call.asPlayer(id, [&] {
                const Role role(call);
                const int mark = 1 + static_cast<int>(id % 5);
                if (role.initState() != Role::kUnnamed)
                    entries.push_back({id, role.name(), role.avatar(), role.level(), mark, mark});
            });
        }
    });
    std::ranges::stable_sort(entries, std::greater<>(), &RankEntry::level);
    return entries;
}

std::string textOf(const RankEntry& entry)
{
    return fmt::format("{} {} {} level {} marks {} {}", entry.playerId, entry.name, entry.avatar, entry.level,
        entry.quality, entry.fiveElem);
}

std::vector<std::string> textsOf(std::span<const RankEntry> entries)
{
    std::vector<std::string> texts;
    for (const RankEntry& entry : entries)
        texts.push_back(textOf(entry));
    return texts;
}

int placeIn(const std::vector<RankEntry>& all, int64_t id)
{
    const auto found = std::ranges::find(all, id, &RankEntry::playerId);
    return static_cast<int>(found - all.begin()) + 1; // one after the last for a player without a place
}

void expectRankingAsReadingAll(World& world, const Zone& zone)
{
    const std::vector<RankEntry> all = rankingByReadingAll(world, zone);
    const auto shown = std::span(all).first(std::min<size_t>(all.size(), kShown));
    for (size_t i = 0; i < zone.accounts.size(); ++i) {
        world.edit(zone.accounts[i], [&](Call& call) {
            EXPECT_EQ(textsOf(levelRanking(call, kShown)), textsOf(shown)) << zone.accounts[i];
            EXPECT_EQ(levelRankOf(call), placeIn(all, zone.ids[i])) << zone.accounts[i];
        });
    }
    // And over the wire, as the page asks for it.
    WirePlayer veteran(world, kVeteran);
    const Value reply = recordOf(veteran.send("activ_levelRank_list"), kRanking);
    ASSERT_EQ(reply["levelRankList"].size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const Value& entry = reply["levelRankList"][i];
        EXPECT_EQ(entry["name"].toText(), shown[i].name) << i;
        EXPECT_EQ(entry["level"].toInt(), shown[i].level) << i;
        EXPECT_EQ(entry["quality"].toInt(), shown[i].quality) << i;
    }
    EXPECT_EQ(reply["playerLevelRank"].toInt(), placeIn(all, veteran.id));
}

// Over and over: each target holds the book unprotected and is neither the robber nor the target before, and every
// such holder comes up.
void expectTargetsAsReadingAll(World& world, const Zone& zone, const std::string& robberAccount)
{
    std::set<int64_t> holders;
    int64_t previous = 0;
    world.edit(robberAccount, [&](Call& call) {
        previous = call.state("rob")["target"].toInt64();
        for (const int64_t id : zone.ids) {
            if (id == call.playerId())
                continue;
            call.asPlayer(id, [&] {
                const Bag bag(call);
                if (bag.count(kBook) > 0 && !bag.isProtected(kBook))
                    holders.insert(id);
            });
        }
    });
    ASSERT_GE(holders.size(), 3) << "so that a bot never stands in";
    WirePlayer robber(world, robberAccount);
    std::set<int64_t> offered;
    for (size_t i = 0; i < kAsksAHolder * holders.size(); ++i) {
        const int64_t target = robber.send("snatch_getTarget", {kBook})["target"].toInt64();
        EXPECT_TRUE(holders.contains(target) && target != previous) << target << " after " << previous;
        offered.insert(target);
        previous = target;
    }
    EXPECT_EQ(offered, holders);
}

TEST(RankingAndTargets, AreWhatReadingEveryPlayerGaveAsThePlayersChange)
{
    World world(serverOptions());
    Zone zone = smallZone(world);
    expectRankingAsReadingAll(world, zone);
    expectTargetsAsReadingAll(world, zone, "player0");

    // Levels rise into ties, a role gets its name, books are protected, freed, given and taken.
    world.edit("player12", [](Call& call) { raiseTo(call, 41); });
    world.edit("player9", [](Call& call) { raiseTo(call, 45); });
    WirePlayer unnamed(world, "player4");
    EXPECT_FALSE(recordOf(unnamed.send("player_changeNameAvatar", {"newcomer", "girl_1.png", 0}), 201).isMissing());
    WirePlayer keeper(world, "player2");
    EXPECT_TRUE(keeper.send("prop_protect", {kBook}).toBool()) << "freed";
    WirePlayer holder(world, "player3");
    EXPECT_TRUE(holder.send("prop_protect", {kBook}).toBool()) << "protected";
    world.edit("player5", [](Call& call) { Bag(call).add(kBook, 1); });
    world.edit("player7", [](Call& call) { Bag(call).take(kBook, 1, kNotAllowed); });
    expectRankingAsReadingAll(world, zone);
    expectTargetsAsReadingAll(world, zone, "player0");

    // A won rob takes the last copy of another player's book.
    WirePlayer robber(world, "player1");
    robber.edit([](Call& call) { Role(call).addExp(2'000'000); });
    for (int fight = 0; fight < 5; ++fight) {
        const int64_t target = robber.send("snatch_getTarget", {kBook})["target"].toInt64();
        robber.send("fight_snatch", {target, kBook});
    }
    expectRankingAsReadingAll(world, zone);
    expectTargetsAsReadingAll(world, zone, "player0");
}

// The build before kept nothing beside the players: its file opens with the same ranking and targets, and so does a
// file whose tallies were built on another pack.
TEST(RankingAndTargets, AreTheSameInAFileOfTheBuildBefore)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    Zone zone;
    {
        World world(options);
        zone = smallZone(world);
    }
    addCrowdTo(zone, options.databaseFile);
    {
        World world(options);
        expectRankingAsReadingAll(world, zone);
        expectTargetsAsReadingAll(world, zone, "player0");
    }

    runSql(options.databaseFile, "UPDATE tallies SET basis = 'another pack' WHERE name = 'book'");
    runSql(options.databaseFile, "DELETE FROM tally_members WHERE tally = 'book'");
    World world(options);
    expectTargetsAsReadingAll(world, zone, "player0");
}

// A part that cannot be read when a file of the build before is opened leaves its player out of the tallies, and one
// damaged once they were built is held as it was before: either way, until it is mended the ranking and the targets
// go on without that player, and the next start after the mend builds them whole.
TEST(RankingAndTargets, GoOnWithoutAPartThatCannotBeRead)
{
    const ScratchFolder folder;
    Options options = serverOptions();
    options.databaseFile = folder.path() + "/world.db";
    Zone zone;
    {
        World world(options);
        zone = smallZone(world);
    }
    addCrowdTo(zone, options.databaseFile);
    const auto at = std::ranges::find(zone.accounts, "player11") - zone.accounts.begin();
    const int64_t damaged = zone.ids[at];
    Zone others = zone;
    others.ids.erase(others.ids.begin() + at);
    others.accounts.erase(others.accounts.begin() + at);
    std::map<std::string, std::string> whole;
    const auto damage = [&] {
        for (const char* part : {"role", "props"}) {
            Database database(options.databaseFile);
            whole[part] =
                database.query("SELECT json FROM state WHERE owner = ? AND part = ?", {damaged, part})[0][0].toText();
            database.query(
                "UPDATE state SET json = ? WHERE owner = ? AND part = ?", {whole[part].substr(0, 9), damaged, part});
        }
    };
    const auto mend = [&] {
        for (const auto& [part, json] : whole)
            Database(options.databaseFile)
                .query("UPDATE state SET json = ? WHERE owner = ? AND part = ?", {json, damaged, part});
    };

    damage();
    {
        testing::internal::CaptureStderr();
        World world(options);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(fmt::format("\"role\" of player {}", damaged)), std::string::npos) << log;
        EXPECT_NE(log.find(fmt::format("\"props\" of player {}", damaged)), std::string::npos) << log;
        testing::internal::CaptureStderr();
        expectRankingAsReadingAll(world, others);
        expectTargetsAsReadingAll(world, others, "player0");
        testing::internal::GetCapturedStderr();
    }
    mend();
    {
        World world(options);
        expectRankingAsReadingAll(world, zone);
        expectTargetsAsReadingAll(world, zone, "player0");
    }
    damage();
    {
        World world(options);
        testing::internal::CaptureStderr();
        expectRankingAsReadingAll(world, others);
        expectTargetsAsReadingAll(world, others, "player0");
        testing::internal::GetCapturedStderr();
    }
    mend();
    World world(options);
    expectRankingAsReadingAll(world, zone);
}

} // namespace
} // namespace vaq::test

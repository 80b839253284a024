// A part of a player's state that was damaged in the database file: no request may write over it.
#include "server/frame/Database.h"
#include "tests/support/Folders.h"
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
    const std::pair<const char*, std::function<Value()>> requests[] = {
        {"its login", [&] { return WirePlayer(world, "somchai").loginReply; }},
        {"a read", [&] { return player.send("player_getInfo", {0}); }},
        {"a change", [&] { return player.send("guide_rigidRecord", {1001}); }},
        {"another's look at it", [&] { return other.send("player_getInfoById", {id}); }},
        {"another's look at the level ranking, which reads every level",
            [&] { return other.send("activ_levelRank_list"); }},
    };
    for (const auto& [what, send] : requests) {
        testing::internal::CaptureStderr();
        const Value reply = send();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(reply.json(), record(kServerError).json()) << what;
        EXPECT_NE(log.find(fmt::format("\"{}\" of player {}", kDamaged, id)), std::string::npos) << what << ": " << log;
        EXPECT_EQ(partsOf(options.databaseFile, id), before) << what;
    }
    EXPECT_THROW(world.edit("somchai", [](Call& call) { call.state(kDamaged); }), std::runtime_error);
    EXPECT_EQ(partsOf(options.databaseFile, id), before);
}

} // namespace
} // namespace vaq::test

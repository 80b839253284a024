/*
 * Checks the rules of the server's game model for a single player: charges, meters, rewards,
 * line-up, practice, equipment, news and rooms. A test sets a state up by running work directly on
 * the model through edit, then mostly reads the result from the replies a client would get through
 * send. Where time matters the clock is moved by hand, so a wait of a day costs nothing. Expected
 * values are often differences from an earlier reply, which keeps them free of the amounts a new
 * player starts with.
 */
#include "platform/Clock.h"
#include "server/model/Deeds.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Records.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

// Already in the line-up of a new player, in the second place.
constexpr int kCompanion = 600001;
// Not held by a new player, so a test has to add it before it can be placed.
constexpr int kSmith = 600000;
// Handed to the charges that take their refusal code from the caller, to see that this very code
// comes back.
constexpr int kRefused = 9003;
constexpr int64_t kDayMs = 86'400'000;

class ServerModel : public testing::Test {
protected:
    Value info() { return player.send("player_getInfo", {0})["info"]; }
    // Folds the reply into one text, such as "1:600001,player,0,0": 1 for a change made or 0 for
    // one refused, then the four places in order, 0 for an empty one. Slots are counted from 1.
    std::string place(const Value& unit, int slot)
    {
        const Value reply = player.send("champion_toggleActive", {unit, slot});
        return reply["state"].toText() + ":" + reply["champions"].toText();
    }
    // The code with which the work is refused, or 0.
    int refusalOf(const std::function<void(Call&)>& work)
    {
        // Only a Refusal is turned into a code. Another exception passes through and fails the
        // test instead of looking like a refusal.
        try {
            player.edit(work);
            return 0;
        } catch (const Refusal& refusal) {
            return refusal.reply["msg"].toInt();
        }
    }

    // Declared before the player, which is built on it and has to be destroyed first.
    World world{serverOptions()};
    WirePlayer player{world, "somchai"};
};

TEST_F(ServerModel, ANewPlayerIsSetUpOnceAndARegistrationTakesNoAccountOver)
{
    EXPECT_EQ(recordOf(player.loginReply, 110)["initinfo"].toInt(), Role::kUnnamed);
    const Value first = info();
    EXPECT_GT(first["fiveElem"].toInt(), 0);
    EXPECT_EQ(player.send("champion_getActives").size(), 2);

    // The second argument is a password other than the account's own: a taken name is refused with
    // 102, a wrong login with 105, and only the unused name gets 101.
    EXPECT_EQ(world.answer("method=account_register~somchai~other~-1~&flag=1"), R"({"msg":102})");
    EXPECT_EQ(world.answer("method=account_login~somchai~other~~&flag=1"), R"({"msg":105})");
    EXPECT_TRUE(world.answer("method=account_register~malee~other~-1~&flag=1").starts_with(R"([{"msg":101,)"));
    // A second login compares the whole info, so a set-up that ran again and changed a value would
    // show.
    EXPECT_EQ(WirePlayer(world, "somchai").send("player_getInfo", {0})["info"], first);
}

TEST_F(ServerModel, ChargesAreRefusedOrCountedByTheDay)
{
    EXPECT_EQ(refusalOf([](Call& call) { Role(call).pay(Currency::Cash, 1'000'000); }), kNotEnoughGold);
    EXPECT_EQ(refusalOf([](Call& call) { Role(call).pay(Currency::Coin, 1'000'000); }), kNotEnoughCoins);
    // A negative price would otherwise add money.
    EXPECT_EQ(refusalOf([](Call& call) { Role(call).pay(Currency::Cash, -5); }), kBadRequest);
    EXPECT_EQ(refusalOf([](Call& call) { Role(call).pay(Meter::Energy, 999, kRefused); }), kRefused);
    EXPECT_EQ(refusalOf([](Call& call) { Bag(call).takeAll("202000,1;200102,1", kRefused); }), kRefused);

    const int cash = info()["cash"].toInt();
    player.edit([](Call& call) { Role(call).pay(Currency::Cash, 30); });
    // A whole day, so the date changes whatever the hour was: the total goes on to 30 + 5 = 35
    // while the day's count holds only the 5.
    Clock::advance(kDayMs);
    player.edit([](Call& call) {
        Role(call).pay(Currency::Cash, 5);
        EXPECT_EQ(deedTotal(call, Deed::kSpentCash), 35);
        EXPECT_EQ(deedsToday(call, Deed::kSpentCash), 5);
    });
    EXPECT_EQ(info()["cash"].toInt(), cash - 35);
}

TEST_F(ServerModel, MetersRecoverFromTheMomentOfSpending)
{
    const Value full = info();
    const int64_t period = Role::period(Meter::Stamina);
    // The meter has long been full by now. Recovery counted from before the spending would give
    // all 5 points back at once.
    Clock::advance(10 * period);
    const int64_t spentAt = Clock::epoch();
    player.edit([](Call& call) {
        Role role(call);
        // Uses up one of the day's refills, which apRecCount shows below as one less.
        role.refill(Meter::Challenges);
        role.pay(Meter::Stamina, 5, kRefused);
        role.pay(Meter::Challenges, 3, kRefused);
    });
    // Two and a half periods give back 2 of the 5 points, leaving 3 missing. The recovery mark
    // moves by two whole periods only, so the half already waited still counts towards the next
    // point.
    Clock::advance(2 * period + period / 2);
    const Value later = info();
    EXPECT_EQ(later["sp"].toInt(), full["sp"].toInt() - 3);
    EXPECT_EQ(later["lastSpRecover"].toInt64(), spentAt + 2 * period);
    EXPECT_EQ(later["ap"].toInt(), full["ap"].toInt() - 3);
    EXPECT_EQ(later["daily"]["apRecCount"].toInt(), full["daily"]["apRecCount"].toInt() - 1);

    Clock::advance(kDayMs / 2);
    for (const char* field : {"sp", "ap", "daily"})
        EXPECT_EQ(info()[field], full[field]) << field;
}

TEST_F(ServerModel, ARewardArrivesWholeAndADuplicateHeroBecomesCards)
{
    const int cards = info()["recruitCard"].toInt();
    player.edit([](Call& call) {
        // One more than the level needs, so that the player ends at level 2 with 1 left over.
        const std::string exp = std::to_string(Role(call).expToNextLevel() + 1);
        const Granted granted =
            grant(call, "exp#" + exp + ";c_exp#9999;obj#1201101#2;obj#201011#3;hero#600000;hero#600101;");
        EXPECT_EQ(granted.levelsGained, 1);
        EXPECT_EQ(granted.heroRecords[0]["cardInc"].toInt(), 0);
        // The player holds 600001, and 600101 is a later form of the same hero, so it comes as
        // cards and the hero list below stays at two.
        EXPECT_GT(granted.heroRecords[1]["cardInc"].toInt(), 0);
        const Hero hero = Heroes(call).get(kCompanion);
        // Experience beyond what the next level needs is not kept: the 9999 granted stop at that
        // need.
        EXPECT_EQ(hero.exp, hero.nextLevelRow(call.tables)["needExp"].toInt());
        EXPECT_THROW(grant(call, "gems#4"), std::invalid_argument);
    });
    EXPECT_EQ(std::pair(info()["level"].toInt(), info()["exp"].toInt()), std::pair(2, 1));
    EXPECT_GT(info()["recruitCard"].toInt(), cards);
    EXPECT_EQ(player.send("prop_getKis").size(), 2);
    EXPECT_EQ(player.send("prop_getCheats")[0]["num"].toInt(), 3);
    EXPECT_EQ(player.send("champion_getAll")["list"].size(), 2);
}

TEST_F(ServerModel, TheLineUpSwapsMembersAndAlwaysHoldsThePlayer)
{
    // Refused, as the hero is not held yet.
    EXPECT_EQ(place(kSmith, 3), "0:player,600001,0,0");
    player.edit([](Call& call) { Heroes(call).add(kSmith); });
    // Still refused: the smith has no place to swap, so the player would drop out of the line-up.
    EXPECT_EQ(place(kSmith, 1), "0:player,600001,0,0");
    EXPECT_EQ(place(kSmith, 5), "0:player,600001,0,0");
    // Both stand in the line-up, so they change places.
    EXPECT_EQ(place(kCompanion, 1), "1:600001,player,0,0");
    // The fourth place is empty, so the second is left empty behind the player.
    EXPECT_EQ(place("player", 4), "1:600001,0,0,player");
    // Coming from outside, the smith replaces the companion, who leaves the line-up.
    EXPECT_EQ(place(kSmith, 1), "1:600000,0,0,player");
    EXPECT_EQ(info()["fightPosition"].toInt(), 4);
}

TEST_F(ServerModel, APracticeEndsByTheClockAndANewFormKeepsItsSlotAndKi)
{
    player.edit([](Call& call) {
        Heroes heroes(call);
        Hero hero = heroes.get(kCompanion);
        hero.raiseStair(call.tables);
        hero.state = Hero::kPractising;
        hero.stateEnd = call.now + 60'000;
        heroes.save(hero);
        KiBag ki(call);
        // Both are worn in the same position, so the second takes the first one off, which the
        // equipped value of 0 shows below.
        ki.wear(ki.add(1201101), hero.skinId, 0);
        ki.wear(ki.add(1201102), hero.skinId, 0);
    });
    // A practising hero cannot be placed, and its own slot reads 0 meanwhile.
    EXPECT_EQ(place(kCompanion, 3), "0:player,0,0,0");

    // One second short of the 60 set above, and the list already tells of the end.
    Clock::advance(59'000);
    const Value reply = player.send("champion_getAll");
    const Value hero = reply["list"][0];
    EXPECT_EQ(
        std::tuple(hero["championId"].toInt(), hero["level"].toInt(), hero["state"].toInt()), std::tuple(600101, 2, 2));
    EXPECT_TRUE(hero["ki"].toText().ends_with(",1201102;0,0")) << hero.json();
    EXPECT_EQ(player.send("prop_getKis")[0]["equipped"].toInt(), 0);
    EXPECT_EQ(reply["lvuped"].toText(), "600101");
    // An end is told once: the list before has used it up.
    EXPECT_EQ(player.send("champion_getAll")["lvuped"].size(), 0);
}

// The client shows a sped-up end itself, and counts on the next hero list to tell of it, as of any other end.
TEST_F(ServerModel, ASpedUpPracticeIsToldWithTheNextHeroList)
{
    player.edit([](Call& call) {
        Heroes heroes(call);
        Hero hero = heroes.get(kCompanion);
        hero.state = Hero::kPractising;
        hero.stateEnd = call.now + 600'000;
        heroes.save(hero);
    });
    EXPECT_EQ(player.send("champion_fastPractice", {kCompanion, 5})["msg"].toInt(), 412);
    // The clock has not moved, so the end comes from the request alone. No stair was raised here,
    // so the id stays the same.
    EXPECT_EQ(player.send("champion_getAll")["lvuped"].toText(), std::to_string(kCompanion));
}

TEST_F(ServerModel, EquipmentNeedsAnOpenSlotOfItsType)
{
    player.edit([](Call& call) {
        Equipment equipment(call);
        const Equip move = equipment.add(1620101);
        EXPECT_FALSE(equipment.wear(move, 0));
        EXPECT_FALSE(equipment.wear(move, 2));
        // Each turn adds just what the next level needs, so the loop stops at level 5 exactly.
        for (Role role(call); role.level() < 5;)
            role.addExp(role.expToNextLevel());
        // The object was made before the levels rose, yet it sees the slot open, so the level is
        // not fixed when it is built.
        EXPECT_EQ(equipment.slots()[2].equipId, Equip::kEmpty);
        EXPECT_TRUE(equipment.wear(move, 2));
        EXPECT_TRUE(equipment.wear(equipment.add(1620201), 2));
    });
    const Value rows = player.send("equip_getAll")["equips"];
    // A row for each slot, then one for the piece that the second wear pushed out of slot 2.
    ASSERT_EQ(rows.size(), Equipment::kSlotCount + 1);
    EXPECT_EQ(std::tuple(rows[1]["equipId"].toInt(), rows[2]["equipId"].toInt(), rows[8]["equipId"].toInt()),
        std::tuple(Equip::kLocked, 1620201, 1620101));
}

TEST_F(ServerModel, EachLineOfNewsIsDeliveredOnce)
{
    player.edit([](Call& call) { announce(call, "first"); });
    const Value first = player.send("player_getInfo", {0});
    player.edit([](Call& call) { announce(call, "second"); });
    // Only the last line is compared, as other news may come before it.
    EXPECT_EQ(first["events"].items().back().toText(), "first");
    // Handing back lastEventTime leaves out what was already delivered. The clock is not advanced
    // between the two lines, so they must be told apart however close they are.
    EXPECT_EQ(player.send("player_getInfo", {first["lastEventTime"]})["events"].toText(), "second");
}

TEST_F(ServerModel, TheRoomListNamesTheInnAndTellsWhereThePlayerSits)
{
    const Value before = player.send("chat_getRooms");
    EXPECT_EQ(before["rooms"].size(), 1);
    EXPECT_FALSE(before["rooms"][0]["name"].toText().empty());
    EXPECT_EQ(before["horn"], info()["horn"]);
    // 0 stands for sitting in no room, before joining and again after leaving.
    EXPECT_EQ(before["playerRoom"].toInt(), 0);

    player.send("chat_joinRoom", {before["rooms"][0]["roomId"]});
    EXPECT_EQ(player.send("chat_getRooms")["playerRoom"], before["rooms"][0]["roomId"]);
    player.send("chat_exitRoom", {1});
    EXPECT_EQ(player.send("chat_getRooms")["playerRoom"].toInt(), 0);
}

} // namespace
} // namespace vaq::test

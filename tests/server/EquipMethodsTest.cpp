// Putting equipment on, feeding it and raising its level, another player's character, and the achievements.
#include "platform/Clock.h"
#include "server/model/Deeds.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/support/Rival.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

constexpr int kMove = 1620101; // needs 50, gives 50, certain
constexpr int kSecondMove = 1620102; // needs 200, gives 100
constexpr int kTopMove = 1620110;
constexpr int kSabre = 1610201;
constexpr int kDayMs = 86'400'000;

// Each test gets its own world and a veteran player. Set-up goes through edit, straight into the
// model, while the action under test goes through send as a request, so the answers and the stored
// state can be checked apart from each other.
class EquipMethodsTest : public testing::Test {
protected:
    // Makes an item and returns it as stored, in the bag unless a slot is named. A failed ASSERT
    // inside the lambda leaves only the lambda: the test goes on with the item as it was before
    // wearing, marked as failed.
    Equip add(int equipId, int exp = 0, int slot = Equip::kInBag)
    {
        Equip item;
        player.edit([&](Call& call) {
            Equipment equipment(call);
            item = equipment.add(equipId);
            item.exp = exp;
            // The experience was set on a local copy; without this save the find below would bring
            // back the item without it.
            equipment.save(item);
            if (slot != Equip::kInBag) {
                ASSERT_TRUE(equipment.wear(item, slot));
            }
            // Wearing changes the stored item, so it is read again for the caller to see its slot.
            item = *equipment.find(item.tid);
        });
        return item;
    }

    // Reads the item afresh from the model. It is empty once the item is gone, which is how the
    // feeding test sees that material was used up; a caller that goes straight through the arrow
    // needs an item that still exists.
    std::optional<Equip> stored(int64_t tid)
    {
        std::optional<Equip> item;
        player.edit([&](Call& call) { item = Equipment(call).find(tid); });
        return item;
    }

    // A snapshot as one text: the list of equipment as the client gets it, then the coins and the
    // gold. Two of them compare with a single equality, but a change to anything else, such as the
    // heroes, would not show in it.
    std::string everything()
    {
        std::string all = player.send("equip_getAll").json();
        player.edit([&all](Call& call) {
            for (const Currency currency : {Currency::Coin, Currency::Cash})
                all += " " + std::to_string(Role(call).amount(currency));
        });
        return all;
    }

    // Sends a request that must fail and checks both the answer and that neither equipment nor
    // money moved. Items made for the call have to exist before it, since the first snapshot is
    // taken here.
    void expectRefused(const std::string& method, const std::vector<Value>& arguments, int answer)
    {
        const std::string before = everything();
        const Value reply = player.send(method, arguments);
        // The methods answer under different keys: equip_compose refuses with a msg such as 1010,
        // equip_toggleEquip with a state of 0 and no msg. The msg is preferred where there is one.
        EXPECT_EQ(reply[reply.has("msg") ? "msg" : "state"].toInt(), answer) << method << Value(arguments).json();
        EXPECT_EQ(everything(), before) << method;
    }

    // The world must stay declared before the player: members are built in this order and the
    // player is built from the world.
    World world{serverOptions()};
    WirePlayer player{world, kVeteran};
};

TEST_F(EquipMethodsTest, PutsAnItemIntoAnEmptySlotOrInPlaceOfTheWornOne)
{
    // The veteran's treasure slot 7 is empty: its placeholder has the tid 8.
    const Equip mirror = add(1640201);
    // The first tid names what is in the slot now, the second the item to put on. An empty slot is
    // named by its placeholder, here slot 7 by tid 8.
    Value reply = player.send("equip_toggleEquip", {8, mirror.tid});
    ASSERT_EQ(reply["state"].toInt(), 1);
    EXPECT_EQ(reply["info"]["equipIdx"].toInt(), 7);

    const Equip other = add(1640101);
    // The worn mirror's own tid now names slot 7, so the other treasure takes that slot and the
    // mirror goes back to the bag.
    reply = player.send("equip_toggleEquip", {mirror.tid, other.tid});
    ASSERT_EQ(reply["state"].toInt(), 1);
    EXPECT_EQ(stored(mirror.tid)->slot, Equip::kInBag);
    EXPECT_EQ(stored(other.tid)->slot, 7);

    const Equip sabre = add(kSabre);
    const Equip worn = add(kMove, 0, 2);
    expectRefused("equip_toggleEquip", {other.tid, sabre.tid}, 0); // a weapon into a treasure slot
    expectRefused("equip_toggleEquip", {5, worn.tid}, 0); // already worn
    expectRefused("equip_toggleEquip", {99999, sabre.tid}, 0);
}

TEST_F(EquipMethodsTest, NoSlotOpensBeforeItsLevel)
{
    WirePlayer newcomer(world, "newcomer");
    Equip move;
    newcomer.edit([&move](Call& call) { move = Equipment(call).add(kMove); });
    // Slot 2 opens at level 5; its placeholder has the tid 3.
    EXPECT_EQ(newcomer.send("equip_toggleEquip", {3, move.tid})["state"].toInt(), 0);
    // One award of twenty times the need of the next level carries the newcomer to level 5 or
    // beyond. The same request is then repeated, so the level is all that differs.
    newcomer.edit([](Call& call) { Role(call).addExp(Role(call).expToNextLevel() * 20); });
    EXPECT_EQ(newcomer.send("equip_toggleEquip", {3, move.tid})["state"].toInt(), 1);
}

TEST_F(EquipMethodsTest, FeedingChargesACoinAPointAndTruncatesTheVipExperienceOfEach)
{
    const Equip base = add(kSecondMove, 10);
    const Equip first = add(kMove), second = add(kMove);
    int64_t coins = 0;
    player.edit([&coins](Call& call) { coins = Role(call).amount(Currency::Coin); });

    // VIP level 3 multiplies by 1.3: 50 gives 65 each.
    const Value reply = player.send("equip_compose", {base.tid, fmt::format("{},{}", first.tid, second.tid)});
    ASSERT_EQ(reply["msg"].toInt(), 1008);
    // 10 of its own and twice 65 make 140.
    EXPECT_EQ(reply["nowExp"].toInt(), 140);
    // The price follows the plain 50 points of each item, not the 65 after the VIP bonus: 2 x 50 =
    // 100 coins.
    EXPECT_EQ(reply["nowCoin"].toInt64(), coins - 100);
    EXPECT_EQ(stored(base.tid)->exp, 140);
    EXPECT_FALSE(stored(first.tid));

    const Equip worn = add(kMove, 0, 2), sabre = add(kSabre), top = add(kTopMove), spare = add(kMove);
    // Four cases share the answer 1010: material that is worn, material of another kind, the item
    // fed to itself, and a base already at the top level.
    expectRefused("equip_compose", {base.tid, std::to_string(worn.tid)}, 1010);
    expectRefused("equip_compose", {base.tid, std::to_string(sabre.tid)}, 1010);
    expectRefused("equip_compose", {base.tid, std::to_string(base.tid)}, 1010);
    expectRefused("equip_compose", {top.tid, std::to_string(spare.tid)}, 1010);
    // Leaves exactly 49 coins, one short of the 50 that the spare item would cost.
    player.edit([](Call& call) { Role(call).pay(Currency::Coin, Role(call).amount(Currency::Coin) - 49); });
    expectRefused("equip_compose", {base.tid, std::to_string(spare.tid)}, 206);
}

TEST_F(EquipMethodsTest, ALevelUpUsesTheExperienceAndAFailureHalfOfIt)
{
    const Equip certain = add(kMove, 60);
    // The second argument chooses the way: 0 is the ordinary try, 1 the one that needs gold, as
    // the last refusal of this test shows.
    Value reply = player.send("equip_levelUp", {certain.tid, 0});
    ASSERT_EQ(reply["msg"].toInt(), 1006);
    EXPECT_EQ(reply["nowId"].toInt(), kSecondMove);
    // The level took its 50 out of 60, and the remaining 10 stay on the raised item.
    EXPECT_EQ(stored(certain.tid)->exp, 10);

    // Level 9's ordinary chance is 0.44: try until one fails.
    int failures = 0;
    // Every try takes a new item, because a success turns the old one into the next level. With a
    // chance of 0.44, forty successes in a row are practically impossible (about 5 in 10^15), so
    // the loop ends on a failure.
    for (int attempt = 0; attempt < 40 && failures == 0; ++attempt) {
        const Equip item = add(1620109, 4050);
        reply = player.send("equip_levelUp", {item.tid, 0});
        if (reply["msg"].toInt() == 1005) {
            ++failures;
            EXPECT_EQ(reply["nowId"].toInt(), 1620109);
            EXPECT_EQ(stored(item.tid)->exp, 4050 - 2025);
        }
    }
    EXPECT_EQ(failures, 1);

    // The top item has experience to spare, so only its level can refuse it; the other has 49
    // where 50 are needed.
    const Equip top = add(kTopMove, 9999), empty = add(kMove, 49);
    expectRefused("equip_levelUp", {top.tid, 0}, 1007);
    expectRefused("equip_levelUp", {empty.tid, 0}, 1009);
    expectRefused("equip_levelUp", {99999, 0}, 1004);
    player.edit([](Call& call) { Role(call).pay(Currency::Cash, Role(call).amount(Currency::Cash)); });
    // The item is made while the arguments are evaluated, before the first snapshot, so it does
    // not count as a change.
    expectRefused("equip_levelUp", {add(kMove, 50).tid, 1}, 205);
}

TEST_F(EquipMethodsTest, ARoleBelowTheItemsLimitCannotRaiseIt)
{
    WirePlayer newcomer(world, "newcomer");
    Equip move;
    // At level 1 an action's limit is 1: a level-2 item waits for level 5.
    newcomer.edit([&move](Call& call) {
        move = Equipment(call).add(kSecondMove);
        // Far more than the 200 needed, so that only the role's level can be the reason for the
        // refusal.
        move.exp = 999;
        Equipment(call).save(move);
    });
    EXPECT_EQ(newcomer.send("equip_levelUp", {move.tid, 0})["msg"].toInt(), 207);
}

TEST_F(EquipMethodsTest, AnotherPlayerShowsTheirSlotsOnly)
{
    const int64_t rival = makeRival(world);
    const Value reply = player.send("player_getInfoById", {rival});
    EXPECT_EQ(reply["info"]["name"].toText(), kRivalName);
    EXPECT_EQ(reply["info"]["level"].toInt(), 30);
    EXPECT_EQ(reply["info"]["avatar"].toText(), "girl_1.png");
    // Fatal on purpose: the list is indexed below, and a shorter one should end the test here.
    ASSERT_EQ(reply["equips"].items().size(), 8U);
    EXPECT_EQ(reply["equips"][5]["equipId"].toInt(), 1630503);
    EXPECT_EQ(reply["info"]["quality"].toInt(), 5); // the earth internal's
    EXPECT_EQ(player.send("player_getInfoById", {424242})["msg"].toInt(), kNotAllowed);
}

// Finds the first achievement row of a type, which is in column 7. Column 0 is the id to claim
// with, column 1 the progress and column 2 whether it can be claimed. Without such a row the
// result is a missing value, which the daily test uses to see that a claimed row has left the
// list.
Value rowOfType(const Value& list, int type)
{
    for (const Value& row : list["list"].items()) {
        if (row[7].toInt() == type)
            return row;
    }
    return {};
}

TEST_F(EquipMethodsTest, DailyAchievementsFollowTheDayAndStartAfresh)
{
    // The first login of the day counts, so the veteran may claim at once.
    Value daily = player.send("achievement_getAllDaily");
    EXPECT_EQ(rowOfType(daily, 1)[2].toInt(), 1);
    EXPECT_EQ(daily["dailyCount"].toText(), "1");
    const Value claimed = player.send("achievement_getPrize", {101});
    // A successful claim answers with a list of records, hence the index; a refusal is a single
    // record with its msg at the top.
    EXPECT_EQ(claimed[0]["msg"].toInt(), 2402);
    EXPECT_EQ(claimed[0]["list"][0][0].toInt(), 0); // a chain of one
    EXPECT_EQ(player.send("achievement_getPrize", {101})["msg"].toInt(), kNotAllowed);
    EXPECT_TRUE(rowOfType(player.send("achievement_getAllDaily"), 1).isMissing());

    // Spent coins count in thousands, and show their fraction.
    player.edit([](Call& call) { did(call, {Deed::kSpentCoin, 12'700}); });
    EXPECT_EQ(rowOfType(player.send("achievement_getAllDaily"), 9)[1].numberOr(), 12.7);

    Clock::advance(kDayMs);
    // The player stays connected over midnight, so the login of the new day is recorded by hand.
    player.edit([](Call& call) { did(call, {Deed::kLoginDay}); });
    daily = player.send("achievement_getAllDaily");
    EXPECT_EQ(rowOfType(daily, 1)[0].toInt(), 101);
    EXPECT_EQ(rowOfType(daily, 9)[1].numberOr(), 0);
}

TEST_F(EquipMethodsTest, AGrowthChainMovesOnAndAHeroOwnedBecomesCards)
{
    int64_t gold = 0;
    player.edit([&gold](Call& call) { gold = Role(call).amount(Currency::Cash); });
    // Fatal, because the claims below rely on the chain standing at its first step.
    ASSERT_EQ(rowOfType(player.send("achievement_getAll"), 5)[0].toInt(), 201);
    const Value first = player.send("achievement_getPrize", {201});
    EXPECT_EQ(first[0]["list"][0][0].toInt(), 202);
    EXPECT_EQ(first[0]["list"][0][2].toInt(), 1); // level 40 is past 5 as well
    // The balance comes as the last record of the reply, after the prize's own, and already holds
    // the 30 gold of this step.
    EXPECT_EQ(first.items().back()["cash"].toInt64(), gold + 30);

    const Value second = player.send("achievement_getPrize", {202});
    // The prize is hero 600001, whom the veteran already owns, so record 1103 reports cards in
    // place of a second hero.
    EXPECT_EQ(second[1]["msg"].toInt(), 1103);
    EXPECT_EQ(second[1]["championId"].toInt(), 600001);
    EXPECT_GT(second[1]["cardInc"].toInt(), 0);
    EXPECT_EQ(player.send("achievement_getPrize", {206})["msg"].toInt(), kNotAllowed); // not its turn
}
} // namespace

} // namespace vaq::test

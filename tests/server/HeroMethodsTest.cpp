// What the methods about heroes and ki refuse, and that a refusal costs nothing.
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

// One request and the code it must be answered with; the player's id and session are not among the
// arguments.
struct Case {
    const char* method;
    std::vector<Value> arguments;
    int answer; // `msg`, or else `state`
};

class HeroMethodsTest : public testing::Test {
protected:
    // Sends the cases in order and compares the belongings once at the end, so a change shows that
    // some case in the list had a cost, but not which one.
    void expectRefusals(const std::vector<Case>& cases)
    {
        const std::string before = belongings();
        for (const auto& [method, arguments, answer] : cases) {
            const Value reply = player.send(method, arguments);
            // Some replies carry the code in msg and others in state; msg wins when both are
            // there.
            EXPECT_EQ(reply[reply.has("msg") ? "msg" : "state"].toInt(), answer) << method << Value(arguments).json();
        }
        EXPECT_EQ(belongings(), before);
    }

    // Everything that a refusal could use up, as one text to compare: the lists of heroes, props
    // and ki as the client gets them, and three balances read on the server's side. What is not in
    // it goes unnoticed by expectRefusals.
    std::string belongings()
    {
        std::string all;
        for (const char* list : {"champion_getAll", "prop_getAll", "prop_getKis"})
            all += player.send(list).json();
        player.edit([&all](Call& call) {
            for (const Currency currency : {Currency::Coin, Currency::Cash, Currency::Card})
                all += " " + std::to_string(Role(call).amount(currency));
        });
        return all;
    }

    // Pays exactly the present amount, which leaves 0, so that later requests fail for want of
    // this currency.
    void spendAll(Currency currency)
    {
        player.edit([currency](Call& call) { Role(call).pay(currency, Role(call).amount(currency)); });
    }

    // Puts a new ki in the player's bag and returns its tid, by which the requests name it; kiId
    // is only its kind, and two ki may share it.
    int64_t addKi(int kiId, int exp = 0)
    {
        Ki ki;
        player.edit([&](Call& call) {
            ki = KiBag(call).add(kiId);
            // The experience is set on the local Ki, so it has to be saved back to reach the bag.
            ki.exp = exp;
            KiBag(call).save(ki);
        });
        return ki.tid;
    }

    // Declared before the player, which is built on it and must be destroyed first.
    World world{serverOptions()};
    WirePlayer player{world, kVeteran};
};

TEST_F(HeroMethodsTest, RefusesPracticesStairsAndSkills)
{
    // This practice is accepted with 407 and stays in force, so the same request in the list below
    // gets 607. It runs before the snapshot, as it is no refusal.
    ASSERT_EQ(player.send("champion_practice", {600006, 5, 0})["msg"].toInt(), 407);
    expectRefusals({
        {"champion_practice", {600006, 5, 0}, 607}, {"champion_practice", {600101, 5, 0}, 406},
        {"champion_practice", {600013, 5, 0}, 408}, {"champion_practice", {600019, 5, 0}, -3}, // the top level
        {"champion_practice", {600038, 5, 0}, -2}, // not owned
        {"champion_fastPractice", {600006, 5}, -3}, // 40 minutes are not free
        {"champion_fastPractice", {600006, -1}, -2}, {"champion_fastPractice", {600013, 0}, 411},
        {"champion_levelUpStair", {600006}, 5}, {"champion_skillLvUp", {600013, 320008, 0}, 417}, // opens at level 14
        {"champion_skillLvUp", {600013, 300013, 0}, 417}, // another hero's
    });

    // With both currencies at 0, requests get as far as the price: a fast practice of 600006 by 0
    // is now answered with 205. The second list takes a fresh snapshot, so this spending does not
    // count as a cost.
    spendAll(Currency::Cash);
    spendAll(Currency::Card);
    expectRefusals({
        {"champion_fullExp", {600101}, 205},
        {"champion_fastPractice", {600006, 0}, 205},
        {"champion_buyRoom", {}, 205},
        {"champion_levelUpStair", {600101}, 3},
        {"champion_skillLvUp", {600005, 300013, 1}, 422},
    });
}

TEST_F(HeroMethodsTest, OneRoomIsBoughtAndOneComesWithVipFive)
{
    // The first purchase answers 410 and the second 409, and the second must leave the balances
    // alone.
    EXPECT_EQ(player.send("champion_buyRoom")["msg"].toInt(), 410);
    expectRefusals({{"champion_buyRoom", {}, 409}});
    player.edit([](Call& call) {
        Role role(call);
        EXPECT_EQ(role.practiceRooms(), 2);
        // Only the difference is recharged: if the level needed 1000 and 200 were in the history,
        // it would be 800. That lands exactly on the threshold of level 5.
        role.recharge(call.tables.where("vip", {{"vipLev", 5}})["needCash"].toInt() - role.cashHistory());
        EXPECT_EQ(role.practiceRooms(), 3);
    });
}

TEST_F(HeroMethodsTest, RefusesKiThatDoesNotFitOrFeed)
{
    // The two red ones are of the same kind and differ in experience alone.
    const int64_t red = addKi(1201101), fullRed = addKi(1201101, 20), top = addKi(1201108, 9999);
    const int64_t amber = addKi(1203101), raw = addKi(1200001);
    int64_t worn = 0;
    // A ki that hero 600101 already wears, to show that it can be neither put on another hero nor
    // fed.
    player.edit([&worn](Call& call) { worn = Heroes(call).get(600101).ki[0].tid; });
    // The ki to be fed go as one text of tids: 7 and 9 become "7,9".
    const auto both = [](int64_t first, int64_t second) { return fmt::format("{},{}", first, second); };

    spendAll(Currency::Cash);
    expectRefusals({
        {"champion_equipKi", {600006, amber, 2}, 2}, // the hole below is empty
        {"champion_equipKi", {600006, red, 8}, 2},
        {"champion_equipKi", {600006, amber, 0}, 3},
        {"champion_equipKi", {600006, raw, 0}, 3},
        {"champion_equipKi", {600006, worn, 0}, 4},
        {"ki_compose", {red, ""}, 904},
        {"ki_compose", {red, red}, 904},
        {"ki_compose", {red, both(raw, raw)}, 904},
        {"ki_compose", {red, both(raw, amber)}, 904},
        {"ki_compose", {red, both(raw, worn)}, 904},
        {"ki_compose", {red, both(raw, 99999)}, 907},
        {"ki_levelUp", {red, 0}, 909},
        {"ki_levelUp", {top, 0}, 904},
        {"ki_levelUp", {fullRed, 1}, 207},
    });
}
} // namespace

} // namespace vaq::test

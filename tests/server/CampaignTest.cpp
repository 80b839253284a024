/*
 * Plays campaign requests against a world built for each test and checks the codes and rewards
 * that come back. The first test sends a fixed row of requests as a player with no round under
 * way, and nearly all must be refused. The second writes progress and heroes straight into the
 * player's state, then fights one real battle and compares its report with the role.
 */
#include "server/campaign/Campaign.h"
#include "server/model/Heroes.h"
#include "server/model/Reward.h"
#include "server/model/Role.h"
#include "tests/support/WirePlayer.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using namespace server;

// Some replies are a list of records and others a single record; of a list, the first record
// counts.
int codeOf(const Value& reply)
{
    return (reply.isArray() ? reply[0] : reply)["msg"].toInt();
}

TEST(CampaignServer, NothingCanBeSkippedOrClaimedTwice)
{
    World world(serverOptions());
    WirePlayer player(world, "pupil");
    EXPECT_EQ(player.send("adv_curRound")["roundid"].toInt(), -1);
    struct Step {
        const char* method;
        std::vector<Value> arguments;
        int code;
    };
    // The rows build on each other and must keep their order: task 900001 is let through once with
    // 202, and the same request right after it gets 712.
    const Step steps[] = {
        {"adv_startRound", {801002, 1}, kNotAllowed},
        {"adv_startRound", {801001, 2}, kNotAllowed},
        {"adv_startTask", {900002}, 712},
        {"adv_startTask", {900001}, 202},
        {"adv_startTask", {900001}, 712},
        {"adv_startTask", {900006}, 712},
        {"adv_deployTask", {900004, 600001}, 712},
        {"adv_finishTask", {900004}, kNotAllowed},
        {"adv_finishRound", {}, kNotAllowed},
        {"lottery_getPrize", {1, 0, 0}, 1403},
    };
    for (const Step& step : steps)
        EXPECT_EQ(codeOf(player.send(step.method, step.arguments)), step.code) << step.method;
}

TEST(CampaignServer, OneWinRaisesTheRoleByOneLevelAtMost)
{
    World world(serverOptions());
    WirePlayer player(world, "pupil");
    player.edit([](Call& call) {
        for (const Value& round : call.tables.rows("adventure_round"))
            Campaign(call).recordPass(round["id"].toInt(), 1, 85);
        Campaign(call).enter(804004, 1);
        grant(call, "hero#600038#1;hero#600020#1;hero#600019#1");
        Heroes heroes(call);
        // The loop works on copies, so each raised hero has to be saved, and before the line-up is
        // filled.
        for (Hero hero : heroes.all()) {
            hero.level = 20;
            heroes.save(hero);
        }
        heroes.fillLineUp();
    });
    const Value report = recordOf(player.send("adv_startTask", {900151}), 777)["fightreport"];
    player.edit([&](Call& call) {
        EXPECT_EQ(Role(call).level(), 2);
        // The experience stops one point short of level 3.
        EXPECT_EQ(Role(call).expToNextLevel(), 1);
        // The report names just what the role kept: the 20 points that level 1 took plus those now
        // held in level 2.
        EXPECT_EQ(Reward(report["income"].toText()).amount("exp"), 20 + Role(call).exp());
    });
}

} // namespace
} // namespace vaq::test

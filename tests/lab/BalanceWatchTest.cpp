#include "tools/lab/BalanceWatch.h"

#include "core/Service.h"
#include "tests/journeys/Journey.h"

namespace vaq::test {
namespace {

// The record of requests goes once the two sides agree after its last one, and only then: until they do, it is what
// a failure names.
TEST(BalanceWatchTest, ForgetsOnlyTheRequestsThatBothSidesAgreeAfter)
{
    startManualClock();
    GameDriver game;
    game.enterAs();
    BalanceWatch watch(game);
    const auto ask = [&game] {
        Service::Instance().player_status([](const std::string&) {});
        game.settle();
    };

    ask();
    watch.forgetAgreed();
    EXPECT_FALSE(game.wire.requests().empty()) << "forgotten before the two were compared";

    watch.check(1);
    watch.forgetAgreed();
    EXPECT_TRUE(game.wire.requests().empty()) << "kept once the two agreed";

    ask();
    watch.check(2);
    watch.excuse();
    watch.forgetAgreed();
    EXPECT_FALSE(game.wire.requests().empty()) << "forgotten while spoiled replies were excused";
}

} // namespace
} // namespace vaq::test

// What journeys share: each boots the real client and plays it by touch.
#pragma once

#include "base/Faults.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "data/player/Player.h"
#include "platform/Clock.h"
#include "tests/support/FaultWatch.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace vaq::test {

/// A reply that tells this balance, as any reply may, whichever screen asked.
inline void replyWithBalance(int64_t gold, int64_t coins)
{
    Parser::parse(fmt::format(R"([{{"msg":203,"coin":{},"cash":{}}}])", coins, gold));
}

/// Once the answers are in, the client holds the coins and gold that the server does.
inline void expectBalanceHeld(GameDriver& game)
{
    game.settle();
    const Value role = game.storedOnServer("role");
    EXPECT_EQ(std::pair(int64_t{Global::player->coin}, int64_t{Global::player->cash}),
        std::pair(role["coin"].toInt64(), role["cash"].toInt64()))
        << "coins and gold";
}

/// One run of the client and the server, in a process of its own, so that a test can start them anew.
/// Runs that are given the same folder share the device's files and the server's database; an hour lies between them.
inline void playRun(const GameSetup& setup, const std::function<void(GameDriver&)>& play)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Faults::guard("run", [&] {
            GameDriver game(setup);
            play(game);
        });
        EXPECT_THAT(takeFaults(), testing::IsEmpty());
        endProcess(testing::Test::HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the run failed";
    Clock::advance(3'600'000);
}

} // namespace vaq::test

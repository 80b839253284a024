// The tournament, which runs by itself on the server's clock, a round every few minutes: before the start, betting
// (stage 0), the fights (stage 1, first the four groups' rounds, then the final group of their winners), the winner
// known (stage 2) and over (stage 3). Its fighters are bots drawn for each round; its fights are stored once fought.
#pragma once

#include "server/pvp/Rivals.h"

#include <array>

namespace vaq::server {

class Tournament {
public:
    static constexpr int kGroups = 5;
    static constexpr int kFinalGroup = 5;
    static constexpr int kSlots = 7;

    static constexpr int64_t kSecond = 1000;
    static constexpr int64_t kCycle = 300 * kSecond;
    static constexpr int64_t kStart = 20 * kSecond; ///< betting opens
    static constexpr int64_t kBettingEnds = 80 * kSecond;
    static constexpr int64_t kGroupSemis = kBettingEnds; ///< the first round of groups 1 to 4
    static constexpr int64_t kGroupFinals = 100 * kSecond;
    static constexpr int64_t kFinalSemis = 120 * kSecond;
    static constexpr int64_t kWinnerKnown = 140 * kSecond;
    static constexpr int64_t kOver = 240 * kSecond;

    enum Stage { kBetting = 0, kFighting = 1, kDecided = 2, kFinished = 3 };

    explicit Tournament(Call& call);

    int64_t cycle() const { return call_.now / kCycle; }
    int64_t elapsed() const { return call_.now % kCycle; }
    bool hasStarted() const { return elapsed() >= kStart; }
    /// Before the start it is the betting stage that lies ahead.
    Stage stage() const;
    /// Milliseconds until the start, and left in the stage.
    int64_t untilStart() const { return hasStarted() ? 0 : kStart - elapsed(); }
    int64_t leftInStage() const;

    /// Slot 1 to 7 of a group, as far as the clock has come: 0 where nobody stands yet.
    int64_t fighterAt(int group, int slot);
    /// The stored record of the fight between two fighters of this round, once it has been fought.
    std::optional<Value> fightOf(int64_t a, int64_t b);
    /// The group that a fighter of this round entered, 0 for none.
    int groupOf(int64_t fighter);

    /// The champion of the last round that has one.
    std::optional<int64_t> lastChampion();

    /// What a round came to: each group's winner (group 5's is the champion) and the final's last two.
    struct Result {
        std::array<int64_t, kGroups + 1> winners{}; ///< by group, 1 to 5
        int64_t finalistA = 0;
        int64_t finalistB = 0;
    };
    /// This round's, once its winner is known.
    Result result();
    /// A closed round's, for the last hour of rounds.
    std::optional<Result> resultOf(int64_t cycle);

private:
    Value& round();
    /// Fights a pair and stores it; answers the winner.
    int64_t winnerOf(int64_t a, int64_t b);
    int64_t slotOfFinished(int group, int slot);
    /// Fights what is left of the stored round and keeps its result.
    void close(Value& stored);

    Call& call_;
    bool isClosing_ = false;
};

} // namespace vaq::server

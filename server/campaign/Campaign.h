// A player's way through the campaign: the best result at each round and difficulty, and the runs under way.
// A run is kept while the player visits other rounds, so that entering one never costs another's progress.
#pragma once

#include "server/Call.h"

namespace vaq::server {

class Campaign {
public:
    static constexpr int kDifficulties = 4;
    static constexpr int kLocked = -1;
    static constexpr int kPerfect = 100;

    // The deeds that it reports; the subject is the task or the round.
    static constexpr const char* kFightWon = "campaignWin";
    static constexpr const char* kBossBeaten = "bossBeaten";
    static constexpr const char* kRoundFinished = "roundFinished";

    explicit Campaign(Call& call);

    static int keyOf(int roundId, int diffi) { return roundId * 10 + diffi; }
    static int keyOf(const Value& task) { return keyOf(task["roundId"].toInt(), task["diffiLev"].toInt()); }

    /// The best percentage; 0 for what is open and not yet passed, kLocked for the rest.
    /// Passing a round opens the next; a perfect pass opens the next difficulty.
    int best(int roundId, int diffi) const;
    void recordPass(int roundId, int diffi, int percent);
    int latelyDiffi(int roundId) const { return state_["lately"][std::to_string(roundId)].toInt(); }

    /// Starts that run or takes it up again. Refuses what is locked.
    void enter(int roundId, int diffi);
    /// The key of the run that the player is in; 0 for none.
    int currentKey() const { return state_["current"].toInt(); }
    /// Drops a run, and frees the heroes stationed in it.
    void dropRun(int key);
    /// Record 704; its ids are -1 when there is no run.
    Value runRecord() const;

    // The current run.
    int progress() const { return run()["progress"].toInt(); }
    bool hasEnded(int taskId) const { return run()["ended"].has(std::to_string(taskId)); }
    /// Whether the task is of this run, reached and not yet done.
    bool isOpen(const Value& task) const;
    bool hasPassedKeyPoint() const;
    void endTask(const Value& task);

    void station(const Value& task, int skinId);
    /// How often the stationed hero has done the task; -1 when nobody is stationed.
    int deployCount(const Value& task) const;
    /// In whichever run; false when the hero is not stationed.
    bool withdraw(int heroId);

private:
    const Value& run() const { return state_["runs"][std::to_string(currentKey())]; }
    Value& editRun(int key) { return state_.edit("runs").edit(std::to_string(key)); }
    int storedBest(int roundId, int diffi) const;
    void bringInPosts();

    Call& call_;
    Value& state_;
};

} // namespace vaq::server

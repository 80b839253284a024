// The arena's ladder (shared by the zone) and each player's arena line-up, score and history.
#pragma once

#include "server/pvp/Ladder.h"
#include "server/pvp/Rivals.h"

namespace vaq::server {

class Arena {
public:
    static constexpr int kTopCount = 10;
    static constexpr int kFighterCount = 5;
    static constexpr int kHistoryKept = 20;

    explicit Arena(Call& call);

    /// 1 is first. Puts the player at the foot of the ladder on first asking.
    int rankOf(int64_t id);
    int64_t idAt(int rank);
    int size();
    /// The ranks just above the player's, nearest last; those below when too few are above. A place that holds no
    /// fighter of the zone is passed over.
    std::vector<int64_t> fighters(int64_t id);
    /// Whether the id is a bot of the cast or a player of the zone; one that is neither, which only a ladder of the
    /// build before could hold, is logged once a request.
    bool isFighter(int64_t id);
    /// The winner of a challenge takes the loser's place when that was higher.
    void settle(int64_t winner, int64_t loser);

    /// The arena line-up of the call's player, first made from the campaign's.
    Heroes::LineUp lineUp();
    /// Answers false for a unit that is not the player's, or when the main character would be pushed out.
    bool place(int unit, int slot);
    Rival rival(int64_t id);

    int score();
    void addScore(int amount);

    struct Battle {
        int64_t otherId = 0;
        std::string otherName;
        bool isAttack = true;
        bool isWin = false;
        int rankAfter = 0;
        Value record;
    };
    void addHistory(const Battle& battle);

    /// The score that a place earns with each win.
    static int bonusOf(int rank);

private:
    Value& own() { return call_.state("arena"); }

    Call& call_;
    Ladder ladder_;
};

} // namespace vaq::server

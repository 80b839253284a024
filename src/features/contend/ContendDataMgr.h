// What the tournament's screens share: the last champion and the start, the stage and the player's bet from the
// latest group reply, and the five brackets (group 5 is the final group).
#pragma once

#include "base/Value.h"
#include "core/Hashtable.h"

namespace vaq {

/// The bracket of one group: slots 1 to 4 the first round, 5 and 6 its winners, 7 the group's winner.
class ContendGroupData : public Object {
public:
    static constexpr int kSlots = 7;
    /// Slots 1 and 2 feed 5, slots 3 and 4 feed 6, slots 5 and 6 feed 7.
    static constexpr std::array<std::array<int, 3>, 3> kFights{{{1, 2, 5}, {3, 4, 6}, {5, 6, 7}}};

    explicit ContendGroupData(int group)
        : groupIndex(group)
    {
    }

    const int groupIndex;
    Hashtable<int, Value> GridList;
    std::vector<int> winArr;
    std::vector<int> loseArr;

    void clearAllGridList();
    void updateData(const Value& record, int slot) { GridList.put(slot, record); }
    void fullAllGridList();
    int getPlayId(int slot) const { return GridList.at(slot)["playerId"].toInt(); }
};

struct ContendDataMgr {
    // Stages of the group reply.
    static constexpr int kBetting = 0;
    static constexpr int kClosed = 1;
    static constexpr int kDecided = 2;
    static constexpr int kOver = 3;
    static constexpr int kFinalGroup = 5;

    static inline std::string firstName;
    static inline int64_t startTime = 0;
    static inline int stage = 0;
    static inline int64_t residueTime = 0;
    static inline std::string betName;
    static inline int betIsWin = 0;
    static inline int betPlayerId = 0;
    static inline int betMethod = 0;

    static void init();
    static void fullGroupData(int group, const Value& battleInfo);
    /// None outside 1 to 5.
    static Ref<ContendGroupData> getGroupData(int group);
    /// Keeps the bet of a group reply's `betInfo`, or of an accepted bet.
    static void takeBet(const Value& bet);

private:
    static inline Hashtable<int, Ref<ContendGroupData>> groups_;
};

} // namespace vaq

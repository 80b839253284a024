// The dice board's state for the whole run: the dice, the event chain of the square, the walk back after a fight and
// the end of the board. It also answers events and starts the board's fights.
#pragma once

#include "base/Value.h"

#include <vector>

namespace vaq {

class MeetView;

class MeetManager {
public:
    static inline int action = 0; ///< ordinary dice
    static inline int superAction = 0; ///< red dice, whose number of steps the player chooses
    static inline int actionPrice = 0;
    static inline int superActionPrice = 0;
    static inline MeetView* meetView = nullptr;
    /// The `data` of the last move or answer: a reward text where the event gives one.
    static inline Value eventParam;
    /// The squares to walk back over after a fight; null when there are none.
    static inline std::optional<std::vector<int>> movedPos;
    static inline int isOver = 0;
    /// The events of the square in order; the last is the one to show.
    static inline std::vector<int> eventId;

    static int currentEventId() { return eventId.empty() ? 0 : eventId.back(); }
    static int eventStep() { return static_cast<int>(eventId.size()); }
    /// Milliseconds until the next dice, as the entry's reply tells them; 0 when it does not.
    static int64_t recoveryCount();
    static void setRecoveryCount(int64_t ms);

    /// One id, or several joined by ",".
    static void setEventId(const Value& events);
    static void processEvent(int question, int choice);
    static void showEvent();

    /// Reads the counts and prices of a reply; absent fields are 0.
    static void readDice(const Value& reply);

private:
    static void onAnswer(const std::string& text);
    static void startFight(const Value& reply);

    static inline int64_t nextRecovery_ = 0;
};

} // namespace vaq

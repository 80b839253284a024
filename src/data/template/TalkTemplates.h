// Story dialogues: their lines, the triggers that play them, and the query that finds a trigger.
#pragma once

#include "data/BaseData.h"

namespace vaq {

/// One line; its id is talkId x 10 + orderId.
struct TalkContentTemplate : BaseData {
    static constexpr int POSITION_LEFT = 1;
    static constexpr int POSITION_RIGHT = 2;

    int talkId = 0;
    int orderId = 0;
    std::string npcName; ///< "{player}" for the player, "{aside}" for the narrator
    int position = 0;
    int haveTarget = 0;
    std::string content;
    int sponseId = 0; ///< the speaker: a hero or a monster
    int targetId = 0;
    std::string targetNpc;
    std::string targetPosition;
    int conversations = 0;

    void importData(const Value& row) override;
    bool isLeft() const { return position == POSITION_LEFT; }
    bool isRight() const { return position == POSITION_RIGHT; }
    bool isSingle() const { return haveTarget == 0; }
    bool isDouble() const { return haveTarget == 1; }
};

/// A moment of the game at which a dialogue may play.
struct TalkStatusData : Object {
    static constexpr int ROUND_STATUS_BEGIN = 1;
    static constexpr int ROUND_STATUS_END = 2;
    static constexpr int TASK_STATUS_BEGIN = 1;
    static constexpr int TASK_STATUS_END = 4;
    static constexpr int FIGHT_STATUS_BEGIN = 2;
    static constexpr int FIGHT_STATUS_WAVE_AFTER = 2;
    static constexpr int FIGHT_STATUS_WAVE_BEFORE = 1;
    static constexpr int FIGHT_STATUS_END = 3;
    static constexpr int ACTION_STATUS_BEGIN = 1;
    static constexpr int ACTION_STATUS_END = 2;
    static constexpr int GAME_STATUS_BEGIN = 1;

    int mainId = 0; ///< a round, a task, or a round of the scripted battle
    int status = 0;
    int wave = 0;

    explicit TalkStatusData(int main = 0, int atStatus = 0, int atWave = 0)
        : mainId(main)
        , status(atStatus)
        , wave(atWave)
    {
    }

    /// The id of the trigger that answers it.
    int key() const;
    bool isFightBegin() const { return status == FIGHT_STATUS_BEGIN; }
};

/// Its `name` is its kind, its id the key of the moment that it answers.
struct TalkTriggerTemplate : BaseData {
    static constexpr const char* TALK_TRIGGER_ROUND = "round";
    static constexpr const char* TALK_TRIGGER_TASK = "task";
    static constexpr const char* TALK_TRIGGER_WAVE = "task-wave";
    static constexpr const char* TALK_TRIGGER_INIT = "join";
    static constexpr const char* TALK_TRIGGER_REPORT = "report";

    std::string triggerId;
    int triggerType = 0;
    int talkId = 0;
    int mainId = 0;
    int roundId = 0;
    int taskId = 0;
    int waveId = 0;
    int before = -1;
    int after = -1;

    void importData(const Value& row) override;
    bool isRound() const { return name == TALK_TRIGGER_ROUND; }
    bool isTask() const { return name == TALK_TRIGGER_TASK; }
    bool isWave() const { return name == TALK_TRIGGER_WAVE; }
    bool isInit() const { return name == TALK_TRIGGER_INIT; }
    bool isReport() const { return name == TALK_TRIGGER_REPORT; }
    bool isBefore() const { return before > 0; }
    bool isAfter() const { return after > 0; }
    /// The dialogue's lines.
    std::vector<Ref<TalkContentTemplate>> talkList() const;
};

} // namespace vaq

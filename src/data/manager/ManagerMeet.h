// The dice board's tables.
#pragma once

#include "data/template/MeetTemplates.h"

namespace vaq {

// Holds nothing but static tables, so it needs no instance; they start out empty and have no rows
// to find until init() has run.
class ManagerMeet {
public:
    /// Board, then square.
    static inline Hashtable<int, RecordTable<MapDataTemplate>> meetMapData;
    static inline RecordTable<MeetQuestionTemplate> meetQuestion;
    static inline RecordTable<TerrainTemplate> meetTerrain;
    static inline RecordTable<MapTemplate> meetTable;
    static inline RecordTable<MeetEventTemplate> meetEvent;

    static void init();
};

} // namespace vaq

// The role-level table, the start of a login, and the refresh of the player record.
#pragma once

#include "base/Signal.h"
#include "data/template/RoleTemplates.h"

namespace vaq {

class ManagerPlayer {
public:
    /// By RoleLevelTemplate::kIdBase + level.
    static inline RecordTable<RoleLevelTemplate> roleLevelTable;

    /// A line for the marquee; each refresh begins with an empty one.
    static inline Signal<const std::string&> newsReceived;
    /// After every reply to a refresh and its callback: the badges may have changed.
    static inline Signal<> refreshed;
    /// Somebody else, or the same player in another zone, has logged in: drop what was kept of the one before.
    static inline Signal<> playerChanged;

    static void init();
    static Ref<RoleLevelTemplate> getRoleLevelModel(int id);
    /// Starts the login state from the login or registration record, with empty caches.
    static void initPlayer(const Value& record);
    /// Calls back also when the reply lacks the player record. An ask while a refresh waits to be sent joins it, and
    /// the one reply serves every asker in turn.
    static void refreshPlayerData(Callback callback = {});
};

} // namespace vaq

// Owns the web service, ties its events to the busy indicator and the retry panel, and keeps the in-memory log.
#pragma once

#include "core/web/WebService.h"

namespace vaq {

/// What the retry panel is shown with.
struct RetryChoice {
    Callback retry;
    Callback cancelRetry;
};

class IOManager {
public:
    /// Beyond this the log drops its oldest lines.
    static constexpr size_t kMaxLogBytes = 1 << 20;

    /// Call once the edition's settings are in place.
    static void init();
    /// Every method of the game server.
    static const std::vector<MethodEntry>& methodArray();

    static inline Ref<WebService> http;
    /// While false, requests do not show the busy indicator.
    static inline bool isShowLoading = true;

    static void addLog(const std::string& text);
    /// From now on each line of the log also goes to that file as it comes, so that whatever ends the program its
    /// last lines are there. The file starts anew, with `firstLine` and the lines logged before; on disk the log keeps
    /// to kMaxLogBytes, in the file and the part before it, and the file of the run before is kept beside it. Answers
    /// what the player should hear of what stood in the file's place (a link set aside), which is logged too; or
    /// nothing.
    static std::string keepLogIn(const std::string& path, const std::string& firstLine);
    static bool keepsLog();
    /// Puts the kept log's lines on the disk itself: for the moments after which the program may be ended unasked.
    static void saveLog();
    /// Takes the log, each line ended by a line feed, and leaves it empty.
    static std::string getLog();
};

class ErrorManager {
public:
    /// Logs "name:text". What Faults::guard catches is logged in the same form by itself.
    static void output(const std::string& name, const std::string& text);
};

} // namespace vaq

// The developers' trace. Lines go to the debug console when there is one, else to the trace output; never to the log.
#pragma once

#include "base/Ref.h"

namespace vaq {

class DebugConsole;
class Sprite;

class Debug {
public:
    static constexpr int MessageType_Normal = 1;
    static constexpr int MessageType_Error = 2;
    static constexpr int MessageType_System = 4;
    static constexpr int MessageType_Debug = 8;
    static constexpr int MessageType_DownLoad = 16;
    static constexpr int ShowMessageType_All = 31;

    /// The mask of the types that are written.
    static inline int ShowType = ShowMessageType_All;

    /// Makes the console, if there is none, and puts it into `parent`.
    static void initial(const Ref<Sprite>& parent, double x = 0, double y = 0);
    /// A session id in the value is masked, so a raw reply may be traced. Never pass a password.
    static void Trace(const std::string& value, int msgType = MessageType_Normal);
    static void WriteBlankLine();

    static inline Ref<DebugConsole> _instance;
};

} // namespace vaq

// Reads the game server's replies. Parsing runs the global listeners, so parse each reply once.
#pragma once

#include "core/Hashtable.h"
#include "core/Reply.h"

namespace vaq {

/// A reply's records by their code.
using MsgTable = Hashtable<int, Value>;

class Parser {
public:
    /// The whole reply. Text that is not JSON gives a message box and an empty object.
    static Value parse(const std::string& text);
    /// The records that no global listener took; the last one when a code repeats.
    static MsgTable parseMsg(const std::string& text);

    /// "hh:mm:ss"; the hours are not capped.
    static std::string parseTime(double milliseconds);
    /// As parseTime, after the count of days when there are any.
    static std::string parseDayTime(double milliseconds);

    /// While it lives, the global listeners (and the box for a reply that is not JSON) hear that reply at its first
    /// parsing only; parsing it again gives its caller the same records. The web service hands one reply to every
    /// asker that joined its request, and each parses it.
    class Hearing {
    public:
        explicit Hearing(const std::string& text);
        ~Hearing();
        Hearing(const Hearing&) = delete;
        Hearing& operator=(const Hearing&) = delete;

    private:
        friend class Parser;
        const std::string& text_;
        bool isHeard_ = false;
        Hearing* before_;
    };
};

} // namespace vaq

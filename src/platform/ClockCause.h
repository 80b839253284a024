// Whether the code running now was set off by the clock (a due timeout, a timer's tick, a count-down's end, a
// delayed call) rather than by the player. What the clock sets off may not ask the server as fast as a reply lets it,
// so the web service paces it, and lets it join the same request that is already asked rather than send it twice.
#pragma once

namespace vaq {

class ClockCause {
public:
    static bool active();

    /// What runs while one is alive was set off by the clock. They nest.
    class Scope {
    public:
        Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();
    };
};

} // namespace vaq

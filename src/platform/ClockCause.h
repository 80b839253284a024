// Whether the code running now was set off by the clock (a due timeout, a timer's tick, a count-down's end, a
// delayed call) rather than by the player. What the clock sets off may not ask the server as fast as a reply lets it,
// so the web service paces it, and does not queue it twice while the same request from the same place waits.
#pragma once

namespace vaq {

class ClockCause {
public:
    static bool active();
    /// The repeating source (a timer, a count-down) that set off the code running now. Null for a one-off delay,
    /// which all count as one place, and when the clock set off nothing.
    static const void* origin();

    /// What runs while one is alive was set off by the clock. They nest; one without an origin keeps the origin of
    /// the one around it.
    class Scope {
    public:
        explicit Scope(const void* origin = nullptr);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        const void* outer_;
    };
};

} // namespace vaq

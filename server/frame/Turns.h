// The world's lock, taken in turns: each asker who waits for it (a player's session, an account that logs in) has one
// turn in a round, and one asker's requests go in the order they came. So the many connections of one asker hold up
// another no longer than one of them would: one turn of each asker that waits.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace vaq::server {

class Turns {
public:
    /// Waits for the turn aside of the workers, up to this many at once, so that the connections behind them are
    /// served meanwhile; beyond it a wait holds its worker.
    static constexpr size_t kMostAside = 160;

    Turns() = default;
    Turns(const Turns&) = delete;

    /// The lock while it lives.
    class Turn {
    public:
        Turn(Turns& turns, const std::string& asker);
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { turns_.passOn(); }

    private:
        Turns& turns_;
    };

private:
    struct Waiter;

    void take(const std::string& asker);
    void passOn();

    std::mutex mutex_; // guards the rest
    bool isTaken_ = false;
    /// The waiters of each asker that waits, first in line first.
    std::map<std::string, std::deque<Waiter*>, std::less<>> lines_;
    /// The askers that wait, in the order of their next turns.
    std::deque<std::string> round_;
    size_t aside_ = 0;
};

} // namespace vaq::server

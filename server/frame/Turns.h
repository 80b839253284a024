// The world's lock, taken in turns by those who ask for it (a player's session, an account that logs in): when it is
// passed on, the asker served longest ago goes first, and one asker's requests go in the order they came. So the many
// connections of one asker, asking over and over, hold up another who asks now and then for about one request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace vaq::server {

class Turns {
public:
    /// Waits for the turn aside of the workers, up to this many at once, so that the connections behind them are
    /// served meanwhile; beyond it a wait holds its worker.
    static constexpr size_t kMostAside = 160;
    /// Askers that do not wait are forgotten once served this many turns ago; one that is not known goes after those
    /// that wait, as if it had just been served.
    static constexpr uint64_t kRemembered = 4096;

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
    struct Asker {
        std::deque<Waiter*> line; ///< first in line first
        uint64_t lastTurn = 0;
    };

    void take(const std::string& asker);
    void passOn();
    /// Under the lock.
    Asker& served(const std::string& asker);

    std::mutex mutex_; // guards the rest
    bool isTaken_ = false;
    uint64_t turns_ = 0; // given out so far
    std::map<std::string, Asker, std::less<>> askers_;
    /// The askers that wait, by their last turns.
    std::set<std::pair<uint64_t, std::string>> waiting_;
    size_t aside_ = 0;
};

} // namespace vaq::server

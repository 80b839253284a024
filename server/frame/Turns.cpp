#include "server/frame/Turns.h"

#include "server/frame/Aside.h"

#include <condition_variable>
#include <optional>

namespace vaq::server {

struct Turns::Waiter {
    std::condition_variable woken;
    bool isGiven = false;
};

Turns::Turn::Turn(Turns& turns, const std::string& asker)
    : turns_(turns)
{
    turns_.take(asker);
}

void Turns::take(const std::string& asker)
{
    std::unique_lock lock(mutex_);
    if (!isTaken_) {
        isTaken_ = true;
        served(asker);
        return;
    }
    std::optional<WaitingAside> aside; // before the waiter is in line, which nobody would take it out of if this threw
    if (aside_ < kMostAside) {
        aside.emplace();
        ++aside_;
    }
    Waiter waiter;
    const auto [known, isNew] = askers_.try_emplace(asker);
    Asker& waiting = known->second;
    if (isNew) // goes after those that wait, so that a crowd of new askers is no way to the front
        waiting.lastTurn = turns_;
    if (waiting.line.empty())
        waiting_.emplace(waiting.lastTurn, asker);
    waiting.line.push_back(&waiter);
    waiter.woken.wait(lock, [&] { return waiter.isGiven; });
    if (aside) {
        --aside_;
        aside.reset();
    }
}

// Handed straight to the next, so that no asker that comes meanwhile takes it first.
void Turns::passOn()
{
    const std::lock_guard lock(mutex_);
    if (waiting_.empty()) {
        isTaken_ = false;
        return;
    }
    const std::string asker = waiting_.begin()->second;
    waiting_.erase(waiting_.begin());
    Asker& next = served(asker);
    Waiter& waiter = *next.line.front();
    next.line.pop_front();
    if (!next.line.empty())
        waiting_.emplace(next.lastTurn, asker);
    waiter.isGiven = true;
    waiter.woken.notify_one();
}

Turns::Asker& Turns::served(const std::string& asker)
{
    if (askers_.size() > 2 * kRemembered) {
        std::erase_if(askers_, [this](const auto& entry) {
            return entry.second.line.empty() && entry.second.lastTurn + kRemembered < turns_;
        });
    }
    Asker& found = askers_[asker];
    found.lastTurn = ++turns_;
    return found;
}

} // namespace vaq::server

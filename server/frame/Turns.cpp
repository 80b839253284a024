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
        return;
    }
    std::optional<WaitingAside> aside; // before the waiter is in line, which nobody would take it out of if this threw
    if (aside_ < kMostAside) {
        aside.emplace();
        ++aside_;
    }
    Waiter waiter;
    auto [line, isNew] = lines_.try_emplace(asker);
    line->second.push_back(&waiter);
    if (isNew)
        round_.push_back(asker);
    waiter.woken.wait(lock, [&] { return waiter.isGiven; });
    if (aside) {
        --aside_;
        aside.reset();
    }
}

// Handed straight to the next in the round, so that no asker that comes meanwhile takes it first.
void Turns::passOn()
{
    const std::lock_guard lock(mutex_);
    if (round_.empty()) {
        isTaken_ = false;
        return;
    }
    const std::string asker = std::move(round_.front());
    round_.pop_front();
    const auto line = lines_.find(asker);
    Waiter& next = *line->second.front();
    line->second.pop_front();
    if (line->second.empty())
        lines_.erase(line);
    else
        round_.push_back(asker);
    next.isGiven = true;
    next.woken.notify_one();
}

} // namespace vaq::server

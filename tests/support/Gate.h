// Holds threads until the test lets them go, so that a test can act while work on another thread is under way.
#pragma once

#include "tests/support/Patience.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vaq::test {

class Gate {
public:
    // Counts the arrival, then waits until the gate is open.
    void pass()
    {
        std::unique_lock lock(mutex_);
        ++arrivals_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    void open()
    {
        const std::scoped_lock lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    bool isOpen() const
    {
        const std::scoped_lock lock(mutex_);
        return open_;
    }
    // Whether `count` threads have arrived within `patience`.
    bool awaitArrivals(int count, std::chrono::milliseconds patience = kPatience)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, patience, [&] { return arrivals_ >= count; });
    }
    // Whether the gate was opened within `patience`.
    bool awaitOpen(std::chrono::milliseconds patience = kPatience)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, patience, [this] { return open_; });
    }

    static constexpr std::chrono::milliseconds kPatience = kHangPatience;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int arrivals_ = 0;
    bool open_ = false;
};

} // namespace vaq::test

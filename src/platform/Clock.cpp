/*
 * Reads time from the system's steady and wall clocks, or in manual mode from one counter behind
 * both. The manual epoch is a fixed offset plus that counter, so advancing it moves both alike.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

namespace vaq {
namespace {
constexpr int64_t kLastEpochMs = 253'402'300'799'999; // the end of the year 9999

// Atomic because a test's server reads the same clock from its own thread.
std::atomic<bool> manual = false;
std::atomic<int64_t> manualNow = 0;
std::atomic<int64_t> manualEpochAtZero = 0;

int64_t toMs(auto duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}
} // namespace

int64_t Clock::now()
{
    // Set by the first call, which therefore counts from about 0.
    static const auto start = std::chrono::steady_clock::now();
    return manual ? manualNow.load() : toMs(std::chrono::steady_clock::now() - start);
}

int64_t Clock::epoch()
{
    return manual ? manualEpochAtZero + manualNow : toMs(std::chrono::system_clock::now().time_since_epoch());
}

LocalTime Clock::local(int64_t epochMs)
{
    epochMs = std::clamp<int64_t>(epochMs, 0, kLastEpochMs);
    const std::time_t seconds = epochMs / 1000;
    std::tm time{};
    localtime_r(&seconds, &time);
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec,
        static_cast<int>(epochMs % 1000)};
}

void Clock::useManual(int64_t epochMs)
{
    // Stored before the switch, so that a reader who sees `manual` finds it ready. With the
    // counter at 500, epoch 2000 stores 1500.
    manualEpochAtZero = epochMs - manualNow;
    manual = true;
}

bool Clock::isManual()
{
    return manual;
}

void Clock::advance(int64_t ms)
{
    manualNow += ms;
}

} // namespace vaq

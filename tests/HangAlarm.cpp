#include "tests/HangAlarm.h"

#include "tests/support/Patience.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vaq::test {
namespace {

/// Before the runner's time-out, so that the line is printed by this process and not cut off by the runner.
constexpr auto kHangAlarm = kRunnerTimeout - kHangPatience;

// Written before the alarm is armed and read only by its handler, which may use nothing but async-signal-safe calls.
char hungTest[512];
size_t hungTestLength = 0;

void onAlarm(int)
{
    constexpr char kHead[] = "\n[  FAILED  ] ";
    constexpr char kTail[] = " hung: it did not end within the alarm set before the test runner's time-out\n";
    [[maybe_unused]] ssize_t ignored = write(STDOUT_FILENO, kHead, sizeof kHead - 1);
    ignored = write(STDOUT_FILENO, hungTest, hungTestLength);
    ignored = write(STDOUT_FILENO, kTail, sizeof kTail - 1);
    _exit(EXIT_FAILURE);
}

class HangAlarm : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override
    {
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        hungTestLength = std::min(name.size(), sizeof hungTest);
        std::memcpy(hungTest, name.data(), hungTestLength);
        std::signal(SIGALRM, onAlarm);
        alarm(static_cast<unsigned>(kHangAlarm.count()));
    }

    void OnTestEnd(const testing::TestInfo&) override { alarm(0); }
};

} // namespace

void alarmOnHangs()
{
    testing::UnitTest::GetInstance()->listeners().Append(new HangAlarm);
}

} // namespace vaq::test

#include "base/Faults.h"
#include "platform/Clock.h"
#include "tests/support/FaultWatch.h"

#include <gtest/gtest.h>

namespace {

// Noon in Bangkok on 5 January 2026: far from any daily reset.
constexpr int64_t kStartEpochMs = 1'767'589'200'000;

class FailOnFaults : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const std::string& fault : vaq::test::takeFaults())
            ADD_FAILURE() << "Unexpected fault: " << fault;
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
    setenv("TZ", "ICT-7", 1);
    vaq::Clock::useManual(kStartEpochMs);
    vaq::test::watchFaults();
    vaq::endProcess(RUN_ALL_TESTS());
}

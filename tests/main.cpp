/*
 * Runs the tests on a manual clock and fails a test whose faults are still untaken at its end.
 */
#include "base/Faults.h"
#include "tests/Apart.h"
#include "tests/HangAlarm.h"
#include "tests/support/FaultWatch.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

namespace {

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
    vaq::test::runEachTestApart();
    // The list owns the listener. End events reach the last listener first, so failures come
    // before the printed result.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
    vaq::test::alarmOnHangs();
    vaq::test::startManualClock();
    vaq::test::watchFaults();
    vaq::endProcess(RUN_ALL_TESTS());
}

/*
 * Keeps the message of each reported fault until it is taken, and only once however often it comes
 * in between.
 */
#include "tests/support/FaultWatch.h"

#include "base/Faults.h"

namespace vaq::test {
namespace {
std::vector<std::string> faults;

// The kind is dropped, so equal messages of two kinds count as one.
void remember(Faults::Kind, const std::string& message)
{
    if (std::ranges::find(faults, message) == faults.end())
        faults.push_back(message);
}
} // namespace

void watchFaults()
{
    Faults::reported().connect(&remember);
}

std::vector<std::string> takeFaults()
{
    return std::exchange(faults, {});
}

} // namespace vaq::test

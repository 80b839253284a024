/*
 * Reads and resets the kernel's record of this process's peak resident memory through /proc.
 */
#include "tests/support/Memory.h"

#include <fstream>
#include <string>

namespace vaq::test {
namespace {
constexpr const char* kResetPeak = "5";
} // namespace

size_t residentPeak()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

bool resetResidentPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << kResetPeak;
    // The stream buffers the text, so only the flush shows whether the kernel took it.
    clear.flush();
    return clear.good();
}

} // namespace vaq::test

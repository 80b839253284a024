// Work in a child process of its own, so that a test can start the client anew on the same folders, or kill it.
#pragma once

#include "base/Faults.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vaq::test {

/// The child's status as `waitpid` gives it: it ends with 1 where an expectation failed in it, else as `run` leaves it
/// or is killed by it.
inline int runApart(const std::function<void()>& run)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        run();
        endProcess(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

} // namespace vaq::test

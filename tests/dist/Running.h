// The built programs, run for real: headless, in a session of their own, with their files in a folder of the test's.
#pragma once

#include "tests/support/Patience.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vaq::test {

// A start takes a second or two; more under the sanitizers, and where the fonts' cache is cold.
constexpr auto kStartPatience = kHangPatience;
// Above the launcher's own grace for a program that does not end when asked.
constexpr auto kEndPatience = kHangPatience;
// The client's trace of its first request, for the zone list: by then its loop runs.
constexpr std::string_view kClientIsUp = "/mxserver/main.php?";

std::filesystem::path binFolder();
/// Neither gone nor a zombie.
bool runs(pid_t pid);
/// The running child of that name, or 0.
pid_t runningChild(pid_t parent, std::string_view name);
bool waitFor(const std::function<bool()>& condition, std::chrono::steady_clock::duration patience);

/// One run of a program. `home` holds its data and state folders; runs given the same one share them.
class Running {
public:
    /// `settings` ("NAME=value") go to its environment, over those of this process.
    Running(const std::filesystem::path& program, const std::vector<std::string>& arguments, const std::string& home,
        const std::vector<std::string>& settings = {});
    Running(const Running&) = delete;
    /// Ends the program, and whatever it left, which has come to this process by now.
    ~Running();

    /// How it ended, or nothing when it has not within the patience.
    std::optional<std::string> waitForEnd();
    bool waitForOutput(std::string_view text);
    /// Its standard output and error.
    std::string output() const;
    pid_t pid() const { return pid_; }

private:
    std::string log_;
    pid_t pid_ = 0;
    std::optional<std::string> ending_;
};

} // namespace vaq::test

// One run of a launcher, headless for real, with the client and the server that it starts.
#pragma once

#include "tests/dist/Running.h"
#include "tests/support/Folders.h"

#include <memory>

namespace vaq::test {

class Launch {
public:
    /// With its files in a scratch folder of its own. `settings` go to its environment; `wrapper` is a command that
    /// runs it, such as one that sets a limit.
    explicit Launch(const std::filesystem::path& launcher, const std::vector<std::string>& settings = {},
        const std::vector<std::string>& wrapper = {})
        : folder_(std::make_unique<ScratchFolder>())
        , run_(wrapper.empty() ? launcher : std::filesystem::path(wrapper[0]), wrappedArguments(launcher, wrapper),
              folder_->path(), settings)
    {
    }

    /// With its files in `home`, as another run there has them.
    Launch(const std::filesystem::path& launcher, const std::string& home)
        : run_(launcher, {}, home)
    {
    }

    /// Until the client has asked the server for something.
    bool waitUntilUp()
    {
        return waitFor(
            [&] {
                client_ = runningChild(run_.pid(), "vaq");
                server_ = runningChild(run_.pid(), "vaq-server");
                return client_ && server_ && output().find(kClientIsUp) != std::string::npos;
            },
            kStartPatience);
    }

    /// Until a server other than the one known runs under the launcher, which then becomes the known one.
    bool waitForAnotherServer()
    {
        return waitFor(
            [&] {
                const pid_t now = runningChild(run_.pid(), "vaq-server");
                return now && now != server_ && (server_ = now);
            },
            kStartPatience);
    }

    std::optional<std::string> waitForEnd() { return run_.waitForEnd(); }
    bool waitForOutput(std::string_view text) { return run_.waitForOutput(text); }
    std::string output() const { return run_.output(); }
    pid_t launcher() const { return run_.pid(); }
    pid_t client() const { return client_; }
    pid_t server() const { return server_; }
    const std::string& home() const { return folder_->path(); }

private:
    static std::vector<std::string> wrappedArguments(
        const std::filesystem::path& launcher, const std::vector<std::string>& wrapper)
    {
        if (wrapper.empty())
            return {};
        std::vector<std::string> arguments(wrapper.begin() + 1, wrapper.end());
        arguments.push_back(launcher);
        return arguments;
    }

    std::unique_ptr<ScratchFolder> folder_;
    Running run_;
    pid_t client_ = 0;
    pid_t server_ = 0;
};

} // namespace vaq::test

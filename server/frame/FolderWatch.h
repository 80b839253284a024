// A file renamed, deleted or replaced under the server is met at the next request, and a server that is then killed
// before one comes would leave what it committed in a log that the next start cannot use. So the folder is watched.
#pragma once

#include <functional>
#include <string>
#include <thread>

namespace vaq::server {

class FolderWatch {
public:
    /// What to ask of the system: `None` stands for a system that gives no watch, as one with no instance left.
    enum class Asked { Watch, None };

    /// Calls `changed` on a thread of its own whenever a name in the file's folder comes or goes, or the folder
    /// itself moves. Where the system gives no watch, it does nothing and `fault` says why.
    FolderWatch(const std::string& file, std::function<void()> changed, Asked asked = Asked::Watch);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    /// Empty while it watches.
    const std::string& fault() const { return fault_; }

private:
    void run();

    std::string fault_;
    std::function<void()> changed_;
    int watch_ = -1;
    int stop_[2] = {-1, -1}; ///< a pipe whose writing end is closed to stop the thread
    std::thread thread_;
};

} // namespace vaq::server

// Files replaced away from the frames: writing waits for the disk, for tens of milliseconds on a busy one.

#include "base/Faults.h"
#include "platform/Files.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

namespace vaq {
namespace {

struct Replacements {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::pair<std::string, std::string>> waiting; // paths and their new content, in the order asked
    std::set<std::string> failed;
    bool writing = false;
    bool started = false;
};

// Never destroyed, since the writer may outlive the statics. A forked process gets a fresh one: it has no writer
// thread, and the copy's lock and condition may be held by threads that it does not have.
Replacements* current = nullptr;

Replacements& replacements()
{
    static const bool made = [] {
        current = new Replacements;
        pthread_atfork(nullptr, nullptr, [] { current = new Replacements; });
        beforeEndProcess(&Files::settleReplacements);
        return true;
    }();
    (void)made;
    return *current;
}

void record(Replacements& own, const std::string& path, bool written)
{
    if (written)
        own.failed.erase(path);
    else
        own.failed.insert(path);
}

void write(Replacements& own)
{
    std::unique_lock hold(own.lock);
    for (;;) {
        own.changed.wait(hold, [&] { return !own.waiting.empty(); });
        auto [path, bytes] = std::move(own.waiting.front());
        own.waiting.pop_front();
        own.writing = true;
        hold.unlock();
        const bool written = Files::replace(path, bytes);
        hold.lock();
        own.writing = false;
        record(own, path, written);
        own.changed.notify_all();
    }
}

} // namespace

void Files::replaceAside(const std::string& path, std::string bytes)
{
    Replacements& own = replacements();
    std::unique_lock hold(own.lock);
    if (!own.started) {
        try {
            std::thread(write, std::ref(own)).detach();
            own.started = true;
        } catch (const std::system_error&) {
            // Without a thread the frame waits, but the file is written.
            hold.unlock();
            const bool written = replace(path, bytes);
            hold.lock();
            record(own, path, written);
            return;
        }
    }
    auto waiting = std::ranges::find(own.waiting, path, &std::pair<std::string, std::string>::first);
    if (waiting != own.waiting.end())
        waiting->second = std::move(bytes);
    else
        own.waiting.emplace_back(path, std::move(bytes));
    own.changed.notify_all();
}

bool Files::failedReplacing(const std::string& path)
{
    Replacements& own = replacements();
    const std::lock_guard hold(own.lock);
    return own.failed.contains(path);
}

void Files::settleReplacements()
{
    Replacements& own = replacements();
    std::unique_lock hold(own.lock);
    own.changed.wait(hold, [&] { return own.waiting.empty() && !own.writing; });
}

} // namespace vaq

// Files replaced away from the frames: writing waits for the disk, for tens of milliseconds on a busy one.

#include "base/Faults.h"
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>
#include <utility>

namespace vaq {
namespace {

struct Replacement {
    std::string path;
    std::string bytes;
    Files::ReplacedCallback done;
};

struct Replacements {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Replacement> waiting; // in the order asked
    std::map<std::string, std::string> failed; // paths and the content that they lack
    bool writing = false;
    bool started = false;
};

// Never destroyed, since the writer may outlive the statics. A forked process gets a fresh one: it has no writer
// thread, and the copy's lock and condition may be held by threads that it does not have.
Replacements* current = nullptr;

void finish();

Replacements& replacements()
{
    static const bool made = [] {
        current = new Replacements;
        pthread_atfork(nullptr, nullptr, [] { current = new Replacements; });
        beforeEndProcess(&finish);
        return true;
    }();
    (void)made;
    return *current;
}

// Writes it, records how that went, and tells the one who asked. Called with the lock held, and returns with it.
void make(Replacements& own, std::unique_lock<std::mutex>& hold, Replacement replacement)
{
    own.writing = true;
    hold.unlock();
    const bool written = Files::replace(replacement.path, replacement.bytes);
    const int error = written ? 0 : errno;
    if (replacement.done)
        replacement.done(error);
    hold.lock();
    own.writing = false;
    if (written)
        own.failed.erase(replacement.path);
    else
        own.failed.insert_or_assign(std::move(replacement.path), std::move(replacement.bytes));
    own.changed.notify_all();
}

void write(Replacements& own)
{
    std::unique_lock hold(own.lock);
    for (;;) {
        own.changed.wait(hold, [&] { return !own.waiting.empty(); });
        Replacement next = std::move(own.waiting.front());
        own.waiting.pop_front();
        make(own, hold, std::move(next));
    }
}

// Before the process ends, every write asked for is made. One that failed for want of room, as most do, may find some
// by then, and what it held is kept after all.
void finish()
{
    Files::settleReplacements();
    Replacements& own = replacements();
    const std::lock_guard hold(own.lock);
    for (const auto& [path, bytes] : own.failed)
        Files::replace(path, bytes);
    own.failed.clear();
}

} // namespace

void Files::replaceAside(const std::string& path, std::string bytes, ReplacedCallback done)
{
    Replacements& own = replacements();
    std::unique_lock hold(own.lock);
    if (!own.started) {
        try {
            std::thread(write, std::ref(own)).detach();
            own.started = true;
        } catch (const std::system_error&) {
            // Without a thread the frame waits, but the file is written.
            make(own, hold, {path, std::move(bytes), std::move(done)});
            return;
        }
    }
    auto waiting = std::ranges::find(own.waiting, path, &Replacement::path);
    if (waiting != own.waiting.end()) {
        waiting->bytes = std::move(bytes);
        waiting->done = std::move(done);
    } else {
        own.waiting.push_back({path, std::move(bytes), std::move(done)});
    }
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

/*
 * Passes faults to the listeners of one shared signal, and ends the process in a fixed order:
 * registered finishers, flushed streams, the leak check of a sanitizer build, then an exit that
 * skips static destructors.
 */
#include "base/Faults.h"

#include <cstdio>
#include <cstdlib>

#ifdef VAQ_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace vaq {

Signal<Faults::Kind, const std::string&>& Faults::reported()
{
    static Signal<Kind, const std::string&> signal;
    return signal;
}

void Faults::caught(const std::string& message)
{
    reported().emit(Kind::Caught, message);
}

void Faults::content(const std::string& message)
{
    reported().emit(Kind::Content, message);
}

bool Faults::guard(std::string_view context, const Callback& work)
{
    // Only exceptions derived from std::exception stop here; others pass on to the caller.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        caught(std::string(context) + ":" + error.what());
        return false;
    }
}

namespace {
constexpr int kMostFinishes = 4;
void (*finishes[kMostFinishes])() = {};
} // namespace

void beforeEndProcess(void (*finish)())
{
    // A function registered again finds its own slot and still runs once; a fifth different one
    // aborts.
    for (auto& slot : finishes)
        if (!slot || slot == finish) {
            slot = finish;
            return;
        }
    std::abort();
}

void endProcess(int exitCode)
{
    for (const auto finish : finishes)
        if (finish)
            finish();
    std::fflush(nullptr);
#ifdef VAQ_SANITIZE
    __lsan_do_leak_check();
#endif
    std::_Exit(exitCode);
}

} // namespace vaq

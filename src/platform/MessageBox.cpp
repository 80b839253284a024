#include "platform/MessageBox.h"

#include "base/Text.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <string_view>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vaq {
namespace {

constexpr size_t kBoxColumns = 72;

// Characters, not bytes: a path may hold Thai.
size_t characters(std::string_view text)
{
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// The byte at which the first `count` characters of the text end.
size_t byteAfter(std::string_view text, size_t count)
{
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at) {
        if ((text[at] & 0xC0) != 0x80 && seen++ == count)
            break;
    }
    return at;
}

// A word longer than the line, such as a path, cut into lines of at most `columns` characters: after a slash where
// one is in the line, so that a path reads by its folders, else where the line is full.
std::vector<std::string_view> cutLongWord(std::string_view word, size_t columns)
{
    std::vector<std::string_view> pieces;
    while (characters(word) > columns) {
        const size_t full = byteAfter(word, columns);
        const size_t slash = word.substr(0, full).rfind('/');
        const size_t cut = slash != std::string_view::npos && slash > 0 ? slash + 1 : full;
        pieces.push_back(word.substr(0, cut));
        word.remove_prefix(cut);
    }
    pieces.push_back(word);
    return pieces;
}

// The drivers that show windows on a desktop; any other, such as "offscreen" or "dummy", has none to show a box on.
constexpr std::array kDesktopDrivers = {std::string_view("x11"), std::string_view("wayland")};

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// SDL shows a box through the desktop's own library whatever its video driver, and that box would wait for a click
// that a run without a screen never gets.
bool hasDesktop()
{
    // The variable may name several drivers, to be tried in turn.
    const char* drivers = std::getenv("SDL_VIDEODRIVER");
    if (drivers && *drivers) {
        const auto named = split(drivers, ",");
        if (std::ranges::none_of(
                named, [](const std::string& each) { return std::ranges::count(kDesktopDrivers, each) > 0; }))
            return false;
    }
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

// The desktop's library draws the box in a child process of its own, which a signal that ends this one would leave on
// the screen: while a box shows, a child is made to end with this process.
pid_t showingFor = 0;

void endWithParent()
{
    if (showingFor == 0)
        return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != showingFor)
        ::_exit(1); // the parent ended before the line above
}

// A signal that ends the program while its box shows ends it, even where the window's library had caught it to
// close the window: nothing else waits for it then.
class ShowingBox {
public:
    ShowingBox()
    {
        static const bool registered = ::pthread_atfork(nullptr, nullptr, &endWithParent) == 0;
        (void)registered;
        showingFor = ::getpid();
        for (size_t at = 0; at < kEnding.size(); ++at)
            former_[at] = std::signal(kEnding[at], SIG_DFL);
    }
    ShowingBox(const ShowingBox&) = delete;
    ~ShowingBox()
    {
        showingFor = 0;
        for (size_t at = 0; at < kEnding.size(); ++at)
            std::signal(kEnding[at], former_[at]);
    }

private:
    static constexpr std::array kEnding = {SIGTERM, SIGINT, SIGHUP};
    std::array<void (*)(int), kEnding.size()> former_{};
};

} // namespace

bool showMessageBox(const std::string& title, const std::string& text)
{
    if (!hasDesktop())
        return false;
    const ShowingBox showing;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapForBox(text, kBoxColumns).c_str(), nullptr)
        == 0)
        return true;
    // Not fmt::print, which throws when the write fails.
    std::fprintf(stderr, "vaq: the desktop's box cannot show (%s)\n", SDL_GetError());
    return false;
}

std::string wrapForBox(const std::string& text, size_t columns)
{
    std::string wrapped;
    for (const std::string& line : split(text, "\n")) {
        if (!wrapped.empty())
            wrapped += '\n';
        size_t used = 0;
        for (const std::string& word : split(line, " ")) {
            bool cut = false; // the pieces of one word go on lines of their own
            for (const std::string_view piece : cutLongWord(word, columns)) {
                const size_t length = characters(piece);
                if (std::exchange(cut, true) || (used > 0 && used + 1 + length > columns)) {
                    wrapped += '\n';
                    used = 0;
                } else if (used > 0) {
                    wrapped += ' ';
                    ++used;
                }
                wrapped += piece;
                used += length;
            }
        }
    }
    return wrapped;
}

} // namespace vaq

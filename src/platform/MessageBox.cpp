#include "platform/MessageBox.h"

#include "base/Text.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace vaq {
namespace {

constexpr size_t kBoxColumns = 72;

// Characters, not bytes: a path may hold Thai.
size_t characters(std::string_view text)
{
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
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

} // namespace

bool showMessageBox(const std::string& title, const std::string& text)
{
    return hasDesktop()
        && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapForBox(text, kBoxColumns).c_str(), nullptr)
        == 0;
}

std::string wrapForBox(const std::string& text, size_t columns)
{
    std::string wrapped;
    for (const std::string& line : split(text, "\n")) {
        if (!wrapped.empty())
            wrapped += '\n';
        size_t used = 0;
        for (const std::string& word : split(line, " ")) {
            const size_t length = characters(word);
            if (used > 0 && used + 1 + length > columns) {
                wrapped += '\n';
                used = 0;
            } else if (used > 0) {
                wrapped += ' ';
                ++used;
            }
            wrapped += word;
            used += length;
        }
    }
    return wrapped;
}

} // namespace vaq

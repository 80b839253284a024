#include "platform/MessageBox.h"

#include "base/Text.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

namespace vaq {
namespace {

// The drivers that show windows on a desktop; any other, such as "offscreen" or "dummy", has none to show a box on.
constexpr std::array kDesktopDrivers = {std::string_view("x11"), std::string_view("wayland")};
// The class that a desktop tells the box from the game's window by, where the box opens the display itself.
constexpr const char* kBoxClass = "vaq-box";
constexpr const char* kClassVariable = "SDL_VIDEO_X11_WMCLASS";
// How often the box looks for the player's answer: soon enough for a key, seldom enough to cost nothing.
constexpr Uint32 kPollDelayMs = 10;

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// A signal that ends the program while its box shows ends it, even where the window's library had caught it to
// close the window: nothing else waits for it then.
class ShowingBox {
public:
    ShowingBox()
    {
        for (size_t at = 0; at < kEnding.size(); ++at)
            former_[at] = std::signal(kEnding[at], SIG_DFL);
    }
    ShowingBox(const ShowingBox&) = delete;
    ~ShowingBox()
    {
        for (size_t at = 0; at < kEnding.size(); ++at)
            std::signal(kEnding[at], former_[at]);
    }

private:
    static constexpr std::array kEnding = {SIGTERM, SIGINT, SIGHUP};
    std::array<void (*)(int), kEnding.size()> former_{};
};

// The display, for as long as this lives: opened for the box, unless the game's window has it open already.
class Display {
public:
    Display()
    {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
            open_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            return;
        }
        // Both are read as the display opens, and left as they were for a window that the program opens later.
        const bool classNamed = isSet(kClassVariable);
        if (!classNamed)
            ::setenv(kClassVariable, kBoxClass, 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        open_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
        if (!classNamed)
            ::unsetenv(kClassVariable);
    }
    Display(const Display&) = delete;
    ~Display()
    {
        if (open_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};
using WindowHandle = std::unique_ptr<SDL_Window, Releaser<SDL_DestroyWindow>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;

bool isDismissKey(SDL_Keycode key)
{
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
}

// Waits for the box's window to be dismissed, drawing it again whenever the desktop has lost what it showed.
void waitForDismissal(SDL_Window* window, SDL_Surface* picture, const PixelArea& button)
{
    const Uint32 id = SDL_GetWindowID(window);
    bool pressed = false; // on the button, which a release there then dismisses
    for (SDL_Event event;;) {
        // Polled, not waited for: a wait has the library's other threads wake it with an event sent to the window,
        // which may reach the window once it has gone, an error that would end the program after the player's answer.
        if (!SDL_PollEvent(&event)) {
            SDL_Delay(kPollDelayMs);
            continue;
        }
        switch (event.type) {
        case SDL_QUIT: return;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != id)
                break;
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                return;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
                SDL_BlitSurface(picture, nullptr, SDL_GetWindowSurface(window), nullptr);
                SDL_UpdateWindowSurface(window);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.windowID == id && isDismissKey(event.key.keysym.sym))
                return;
            break;
        case SDL_MOUSEBUTTONDOWN:
            pressed = event.button.windowID == id && button.contains(event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (std::exchange(pressed, false) && event.button.windowID == id
                && button.contains(event.button.x, event.button.y))
                return;
            break;
        default: break;
        }
    }
}

bool cannotShow()
{
    // Not fmt::print, which throws when the write fails.
    std::fprintf(stderr, "vaq: the desktop's box cannot show (%s)\n", SDL_GetError());
    return false;
}

} // namespace

bool canShowMessageBox()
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

bool showPictureBox(const std::string& title, const Bitmap& picture, const PixelArea& button)
{
    if (!canShowMessageBox() || picture.format != PixelFormat::Rgba8888)
        return false;
    const Display display;
    if (!display.isOpen())
        return cannotShow();
    // Made after the library has set its own, which it would otherwise put back over the defaults.
    const ShowingBox showing;
    // Kept above the others, so that a game started while it shows does not hide it.
    const WindowHandle window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        picture.size.width, picture.size.height, SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_HIDDEN));
    // The library reads the pixels but takes a pointer that it could write through.
    const SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()),
        picture.size.width, picture.size.height, 32, picture.size.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!window || !pixels)
        return cannotShow();
    SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());
    // Focused too, so that Enter and Escape reach it even where the desktop would leave the keys with the game.
    SDL_SetWindowInputFocus(window.get());
    SDL_BlitSurface(pixels.get(), nullptr, SDL_GetWindowSurface(window.get()), nullptr);
    SDL_UpdateWindowSurface(window.get());
    waitForDismissal(window.get(), pixels.get(), button);
    return true;
}

} // namespace vaq

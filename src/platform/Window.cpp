/*
 * Owns the process's single SDL window and OpenGL ES 2 context, either visible through open() or
 * hidden through requireGl(). pump() takes SDL's events and handle() sorts them: pointer, key and
 * text input goes to the listener, life events to Application's signals. SDL measures the window
 * and mouse in points while listeners work in pixels, so positions are converted on the way in and
 * out. The state is held in plain globals without a lock.
 */
#include "platform/Window.h"

#include "platform/Application.h"
#include "platform/Gl.h"

#include <SDL.h>
#include <algorithm>
#include <stdexcept>

namespace vaq {
namespace {

constexpr double kAspect = 768.0 / 1152;
constexpr int kRoomForDecorations = 64;
constexpr int kMouseId = 0;
constexpr int kDefaultRefreshRate = 60;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
// True from open() to close(). A context while this is false means headless drawing, and most of
// Window's methods branch on it.
bool shown = false;
bool minimised = false;
bool mouseDown = false;
std::string ownClipboard;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void create(const std::string& title, PixelSize size, Uint32 flags)
{
    // Attributes count only for windows and contexts made after them, so they come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        flags | SDL_WINDOW_OPENGL);
    if (!window)
        fail("cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context)
        fail("OpenGL ES 2 is not available");
}

PixelSize sizeThatFitsDesktop()
{
    // These bounds stand when the display cannot be queried. They give a height of 768 - 64 = 704
    // and a width of 704 * 2 / 3, cut to 469.
    SDL_Rect desktop{0, 0, 1366, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::max(desktop.h - kRoomForDecorations, Window::kMinimumSize.height);
    return {std::min(static_cast<int>(height * kAspect), desktop.w), height};
}

// Above 1 on a HiDPI display, where the window is measured in points.
double pixelsPerPoint()
{
    // A window 480 points wide with a 960 pixel surface gives 2. Zero points gives 1, which avoids
    // dividing by zero.
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    return points > 0 ? static_cast<double>(Window::size().width) / points : 1;
}

std::optional<Key> editingKey(const SDL_Keysym& key)
{
    // By position, so that the shortcuts work on a Thai keyboard layout too.
    if (key.mod & (KMOD_CTRL | KMOD_GUI)) {
        if (key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V)
            return Key::Paste;
        if (key.sym == SDLK_c || key.scancode == SDL_SCANCODE_C)
            return Key::Copy;
    }
    // Keys held with Ctrl that are not shortcuts still arrive here, so Ctrl+Left moves like Left.
    switch (key.sym) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return {};
    }
}

void onKeyDown(const SDL_KeyboardEvent& event, WindowListener& listener)
{
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
        // A held Escape counts once, whereas the editing keys below do repeat.
        if (!event.repeat)
            Application::instance().keyDown.emit(Application::kBackKey);
    } else if (const auto key = editingKey(event.keysym)) {
        listener.onKey(*key);
    }
}

void setMinimised(bool value)
{
    // Restoring a window may bring several events, and focus also returns to windows that were
    // never minimised; only a real change is announced.
    if (std::exchange(minimised, value) == value)
        return;
    Application& application = Application::instance();
    (minimised ? application.deactivated : application.activated).emit();
    application.throttled.emit(minimised ? ThrottleState::Pause : ThrottleState::Resume);
}

void onWindowEvent(const SDL_WindowEvent& event, WindowListener& listener)
{
    switch (event.event) {
    // The user or the desktop resized it, or it went to a display of another scale; an unchanged size is ignored.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        Application::instance().resized.emit(Window::size().width, Window::size().height);
        break;
    case SDL_WINDOWEVENT_EXPOSED: listener.onExposed(); break;
    case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: setMinimised(false); break;
    default: break;
    }
}

void onMouseEvent(const SDL_Event& event, WindowListener& listener)
{
    using enum WindowListener::Pointer;
    const double scale = pixelsPerPoint();
    if (event.type == SDL_MOUSEWHEEL) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        // SDL counts rolling away from the user as positive y, so y is negated: a notch towards
        // the user, -1, becomes +1.
        listener.onWheel(x * scale, y * scale, event.wheel.preciseX - event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        // Movement without the left button held is not reported, so listeners see drags but no
        // hovering.
        if (mouseDown)
            listener.onPointer(kMouseId, Move, event.motion.x * scale, event.motion.y * scale);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        listener.onPointer(kMouseId, mouseDown ? Down : Up, event.button.x * scale, event.button.y * scale);
    }
}

void onFinger(const SDL_TouchFingerEvent& finger, WindowListener::Pointer action, WindowListener& listener)
{
    // A touch pad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Finger ids start at 1, clear of the mouse's 0, and the mask keeps the sum within a positive
    // int.
    const int id = kMouseId + 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
    // SDL gives finger positions as fractions of the window, so they need the pixel size and not
    // pixelsPerPoint(): 0.5 across 960 pixels is 480.
    listener.onPointer(id, action, finger.x * Window::size().width, finger.y * Window::size().height);
}

void handle(const SDL_Event& event, WindowListener& listener)
{
    using enum WindowListener::Pointer;
    switch (event.type) {
    case SDL_QUIT:
        Application::instance().closeRequested.emit();
        // Before the game has started nobody listens.
        if (Application::instance().closeRequested.empty())
            Application::instance().exit(0);
        break;
    case SDL_WINDOWEVENT: onWindowEvent(event.window, listener); break;
    case SDL_KEYDOWN: onKeyDown(event.key, listener); break;
    case SDL_TEXTINPUT: listener.onText(event.text.text); break;
    case SDL_TEXTEDITING: listener.onComposition(event.edit.text); break;
    case SDL_MOUSEWHEEL:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onMouseEvent(event, listener); break;
    case SDL_FINGERDOWN: onFinger(event.tfinger, Down, listener); break;
    case SDL_FINGERMOTION: onFinger(event.tfinger, Move, listener); break;
    case SDL_FINGERUP: onFinger(event.tfinger, Up, listener); break;
    default: break;
    }
}

} // namespace

void Window::open(const std::string& title, std::optional<PixelSize> size)
{
    // Otherwise SDL would also turn touches into mouse events, and one tap would reach the
    // listener twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, the library falls back on drawing nowhere when it finds no display.
    SDL_SetHintWithPriority(
        SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11", SDL_HINT_DEFAULT);
    // The driver is picked here, so its hint has to be set before.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");

    create(title, size.value_or(sizeThatFitsDesktop()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Set before the size is announced below, since size() asks SDL only while this is true.
    shown = true;
    SDL_SetWindowMinimumSize(window, Window::kMinimumSize.width, Window::kMinimumSize.height);
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input on; it stays off until startTextEntry().
    SDL_StopTextInput();
    Application::instance().resized.emit(Window::size().width, Window::size().height);
}

void Window::close()
{
    // Tests the window and not `shown`, so a headless context is torn down too, and a second call
    // does nothing.
    if (!window)
        return;
    Gl::forgetContext();
    // The context goes before the window it was made for, and the video subsystem last.
    SDL_GL_DeleteContext(std::exchange(context, nullptr));
    SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    shown = false;
}

bool Window::isOpen()
{
    return shown;
}

PixelSize Window::size()
{
    PixelSize size;
    if (shown)
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

int Window::refreshMs()
{
    SDL_DisplayMode mode{};
    if (shown)
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // Whole milliseconds: 60 Hz gives 16, 144 Hz gives 6. Headless, or with an unknown rate, 60 Hz
    // is assumed.
    return 1000 / (mode.refresh_rate > 0 ? mode.refresh_rate : kDefaultRefreshRate);
}

void Window::pump(WindowListener& listener, int timeoutMs)
{
    if (!shown) {
        // Sleeps the whole timeout, so that a headless caller's loop keeps its pace instead of
        // spinning.
        SDL_Delay(static_cast<Uint32>(timeoutMs));
        return;
    }
    (Application::instance().keepAwake && !minimised ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    // Only the first event is waited for; the rest are polled until the queue is empty.
    SDL_Event event;
    for (int got = SDL_WaitEventTimeout(&event, timeoutMs); got; got = SDL_PollEvent(&event))
        handle(event, listener);
}

void Window::present()
{
    if (shown)
        SDL_GL_SwapWindow(window);
    else if (context)
        Gl::finish();
}

void Window::requireGl()
{
    if (context)
        return;
    // SDL would otherwise catch SIGINT and SIGTERM and queue a quit event, which pump() does not
    // read while headless.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot draw headless");
    // The hidden window exists just to carry the context. `shown` stays false, so input, size and
    // clipboard remain headless.
    create({}, {1, 1}, SDL_WINDOW_HIDDEN);
}

void Window::startTextEntry(double x, double y, double width, double height)
{
    if (!shown)
        return;
    // The way back from pixels to SDL's points: at 2 pixels per point, 300 becomes 150.
    const auto points = [](double pixels) { return static_cast<int>(pixels / pixelsPerPoint()); };
    SDL_Rect box{points(x), points(y), points(width), points(height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&box);
}

void Window::stopTextEntry()
{
    if (shown)
        SDL_StopTextInput();
}

std::string Window::clipboard()
{
    if (!shown)
        return ownClipboard;
    // SDL allocates this text for the caller; the pointer frees it after the string has been
    // copied.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::setClipboard(const std::string& text)
{
    if (shown)
        SDL_SetClipboardText(text.c_str());
    else
        ownClipboard = text;
}

} // namespace vaq

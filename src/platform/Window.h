// The one window, its input and the clipboard. Life events (resizing, minimising, Escape, closing) go to Application.
// Until open() is called the client is headless: nothing here fails, and the clipboard is the process's own.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Key.h"

namespace vaq {

// Positions are pixels of the drawing surface.
class WindowListener {
public:
    enum class Pointer { Down, Move, Up };

    virtual ~WindowListener() = default;
    virtual void onPointer(int id, Pointer action, double x, double y) = 0;
    // Positive notches scroll towards the end.
    virtual void onWheel(double x, double y, double notches) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onText(const std::string& text) = 0;
    virtual void onComposition(const std::string& text) = 0;
    // The content has to be drawn again.
    virtual void onExposed() = 0;
};

class Window {
public:
    // A window manager keeps the window at least this large; without one it may become any size.
    static constexpr PixelSize kMinimumSize{240, 320};

    // Without a size: portrait, as tall as fits the desktop. Throws, with one line that says why, when it cannot.
    static void open(const std::string& title, std::optional<PixelSize> size = {});
    static void close();
    static bool isOpen();
    static PixelSize size();
    // The time between two refreshes of the display.
    static int refreshMs();

    // Waits up to `timeoutMs` for input and hands on all that there is.
    static void pump(WindowListener& listener, int timeoutMs);
    // Shows the frame just drawn. Headless, it waits until the frame is drawn, as a swap does: a renderer whose frames
    // are only sent on falls behind them, and holds what each of them used, some 100 MB in a few minutes of play.
    static void present();
    // Makes sure that Gl can draw, headless too.
    static void requireGl();

    // The box being typed in tells an input method where to put its candidates.
    static void startTextEntry(double x, double y, double width, double height);
    static void stopTextEntry();
    static std::string clipboard();
    static void setClipboard(const std::string& text);
};

} // namespace vaq

// The running application as the OS sees it: life events, keys, exit and its descriptor.
// The window emits the events; in tests the driver does.
#pragma once

#include "base/Signal.h"

#include <optional>
#include <string>

namespace vaq {

enum class ThrottleState { Resume, Pause, Throttle };

class Application {
public:
    static constexpr int kBackKey = 0x1000016;
    static constexpr const char* kId = "com.lumacore.vaq";
    static constexpr const char* kVersionNumber = "1.0.4";

    static Application& instance();

    Signal<> activated;
    Signal<> deactivated;
    Signal<ThrottleState> throttled;
    /// The new size of the drawable area, in pixels.
    Signal<int, int> resized;
    Signal<int> keyDown;
    /// The player closed the window.
    Signal<> closeRequested;

    /// Whether the screen is kept from dimming; the window follows it.
    bool keepAwake = false;

    /// Ends the main loop after the current turn.
    void exit(int code) { exitCode_ = code; }
    std::optional<int> exitCode() const { return exitCode_; }

    /// What ends the program when the game has no box of its own to say it in, as before its first screen: a first
    /// line for the player, then the detail. The program says it in the desktop's box once its window has closed.
    struct Farewell {
        std::string headline;
        std::string detail;
    };
    /// Ends the main loop after the current turn with a failure, unless an end is under way already.
    void fail(Farewell farewell);
    const std::optional<Farewell>& farewell() const { return farewell_; }

    /// The descriptor document, with the elements `id` and `versionNumber`.
    static std::string descriptor();
    static std::string osName();

    /// The status of a program that ends by a failure that it has said itself.
    static constexpr int kFailed = 1;

private:
    std::optional<int> exitCode_;
    std::optional<Farewell> farewell_;
};

} // namespace vaq

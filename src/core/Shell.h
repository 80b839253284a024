// The door from the lower layers to the application shell in app/, which listens to these.
#pragma once

#include "base/Signal.h"

#include <string>

namespace vaq {

struct Shell {
    /// Builds the tables and the icon atlas (Main::initResource); emit on a successful login or registration.
    static inline Signal<> initResource;
    /// Starts the guides and platform services and shows the first screen (Main::initData).
    static inline Signal<> initData;
    /// Writes the log and ends the application.
    static inline Signal<> exitGame;
    /// Says why the game cannot go on, writes the log and ends the application with a failure.
    static inline Signal<const std::string&> endForFault;
};

struct EventLanch {
    /// The zone screen is built, so the start pictures may go.
    static inline Signal<> lanchEventInitOver;
    static inline Signal<> lanchEventClose;
};

} // namespace vaq

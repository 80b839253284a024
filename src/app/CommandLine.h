// What the `vaq` program is asked for, and whether it has what it needs to start.
#pragma once

#include "platform/Bitmap.h"

namespace vaq {

struct CommandLine {
    static const char* const kUsage;

    /// Throws with one plain line for a word that it does not understand.
    static CommandLine read(const std::vector<std::string>& words);

    /// Sets the zone list's address and the pack's folder. Throws with one plain line, naming the file, when the
    /// pack is incomplete or the data folder cannot be written to.
    void apply() const;

    bool help = false;
    bool version = false;
    std::string zones;
    std::string content;
    std::optional<PixelSize> size;
    /// To show in a box, instead of playing.
    std::optional<std::string> message;
};

} // namespace vaq

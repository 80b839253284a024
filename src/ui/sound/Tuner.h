// The one player of sound effects: a new effect replaces the one that is playing.
#pragma once

#include "ui/sound/SoundInstance.h"

namespace vaq {

class Tuner {
public:
    static Tuner& getInstance();
    static SoundInstance& soundInstance() { return getInstance().channel_; }

    /// `source` is a location from FilePathHelper::getPath; the empty text only silences the channel.
    void play(const std::string& source, double startTime = 0, double endTime = 0, int loops = 1, double delay = 0);
    void stop() { channel_.stop(); }

private:
    Tuner();

    SoundInstance channel_;
};

} // namespace vaq

// A sound player with a volume and a pan, which also apply to what is playing.
#pragma once

#include "ui/sound/SoundBase.h"

namespace vaq {

struct SoundType {
    static constexpr const char* kFight = "fightSound";
    static constexpr const char* kBack = "backSound";
    static constexpr const char* kUi = "uiSound";
};

// Keeps volume and pan outside the channel, because SoundBase opens a new channel for each pass.
class SoundInstance : public SoundBase {
public:
    std::string type = SoundType::kFight;

    double volume() const { return volume_; }
    void setVolume(double volume) { transform(volume, pan_); }
    double pan() const { return pan_; }
    void setPan(double pan) { transform(volume_, pan); }

    void reset() override
    {
        SoundBase::reset();
        // A player that has been reset stays silent until setVolume() is called.
        transform(0, 0);
        type.clear();
    }

private:
    // Without these values a second pass would ignore the volume set during the first.
    Ref<SoundChannel> startChannel(Sound& sound, double startMs) override { return sound.play(startMs, volume_, pan_); }

    void transform(double volume, double pan)
    {
        // Stored even when nothing is playing, so the next pass starts with them.
        volume_ = volume;
        pan_ = pan;
        if (channel_)
            channel_->setTransform(volume, pan);
    }

    double volume_ = 1;
    double pan_ = 0;
};

} // namespace vaq

// Plays one sound in a number of passes, each a stretch of it, with an optional pause between them.
#pragma once

#include "platform/Audio.h"
#include "platform/Loop.h"

namespace vaq {

struct SoundEvent {
    Signal<> soundOnce; ///< a pass has ended
    Signal<> soundOver; ///< all passes are done
    Signal<> soundStop;
    Signal<> soundError; ///< the file could not be loaded
    Signal<> soundComplete; ///< the file has loaded
};

class SoundBase : public Object, public SoundEvent {
public:
    ~SoundBase() override;

    /// A location; empty for no sound. Another source stops the player and starts loading; the same changes nothing.
    void setSource(const std::string& location);
    /// A sound that is at hand is ready at once.
    void setSource(const Ref<Sound>& sound);
    const std::string& source() const { return source_; }

    /// Times in milliseconds; an end that is not after the start means the whole length.
    /// A sound that is still loading plays when it has loaded.
    void play(double startTime = 0, double endTime = 0, int loops = 1, double delay = 0);
    void stop();
    /// Stops and loads the source anew, without playing it.
    void resume();
    virtual void reset();

    int loops() const { return loops_; }
    int currentIndex() const { return currentIndex_; }

protected:
    virtual Ref<SoundChannel> startChannel(Sound& sound, double startMs) { return sound.play(startMs); }

    Ref<SoundChannel> channel_;

private:
    void load();
    void onReady(const Ref<Sound>& sound);
    void playPass();
    void endPass();
    void wait(double ms, void (SoundBase::*next)());
    void stopChannel();

    std::string source_;
    Ref<Sound> sound_; // null until ready
    int loadTicket_ = 0; // only the load that holds the latest is listened to
    double startTime_ = 0;
    double endTime_ = 0;
    double delay_ = 0;
    int loops_ = 1;
    int currentIndex_ = 0;
    bool playWhenReady_ = false;
    Loop::TimeoutId timeout_ = 0;
};

} // namespace vaq

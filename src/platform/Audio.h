// MP3 playback. Sounds may overlap. Without an audio device everything works the same, in silence:
// lengths come from the file and a channel's end from the clock.
#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <deque>

namespace vaq {

/// One playing of a sound. It plays to the sound's end whether or not it is kept.
class SoundChannel : public Object {
public:
    /// Volume from 0 to 1; pan from -1 (left) to 1 (right).
    virtual void setTransform(double volume, double pan) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

class Sound : public Object {
public:
    /// Reads a location (see Files). `done` runs in a later turn, with null when the file is missing or no whole MP3.
    static void load(const std::string& location, std::function<void(Ref<Sound>)> done);
    /// An embedded sound, ready at once; null when the bytes are no MP3. `name` shows in Audio::history.
    static Ref<Sound> fromBytes(const std::string& name, std::string bytes);

    /// In milliseconds.
    virtual double length() const = 0;
    /// Never null.
    virtual Ref<SoundChannel> play(double startMs = 0, double volume = 1, double pan = 0) = 0;
};

class Audio {
public:
    struct Played {
        std::string location;
        double startMs;
        double volume; ///< follows setTransform, as does `pan`
        double pan;
        int64_t endsAt; ///< on Clock::now; the moment of the stop when it was stopped

        bool isPlaying() const;
    };

    /// Opens the default device; false when there is none. Headless runs do not call it.
    static bool open();
    static void close();

    /// The latest playings, oldest first.
    static std::deque<Played> history();
};

} // namespace vaq

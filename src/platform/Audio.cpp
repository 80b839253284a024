/*
 * Plays MP3 sounds through SDL_mixer and keeps a history of what was played. Sound::load or
 * fromBytes makes an Mp3Sound, whose play records a Played entry and returns a Voice that shares
 * it. With the device open, the voice starts on the music stream or on one of 16 channels and sits
 * in the mixer's slot table until it is stopped or its slot is needed again. Whether a sound is
 * playing is read from the clock, not from the device, so timing works in silence too. Audio::open
 * must precede play for a sound to be heard.
 */
#include "platform/Audio.h"

#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Mp3.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <unistd.h>

namespace vaq {
namespace {
constexpr int kSampleRate = 44100;
constexpr int kBytesPerFrame = 4; // 16-bit stereo
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 16;
constexpr int kStream = kVoices; // the slot of the mixer's one music stream
constexpr double kStreamFromMs = 8000; // decoding anything longer at once would hold up a frame
constexpr size_t kHistorySize = 256;

class Mp3Sound : public Sound {
public:
    Mp3Sound(std::string location, std::string bytes, double length)
        : location_(std::move(location))
        , bytes_(std::move(bytes))
        , length_(length)
    {
    }

    double length() const override { return length_; }
    Ref<SoundChannel> play(double startMs, double volume, double pan) override;

    SDL_RWops* reader() const { return SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())); }
    const Mix_Chunk* samples()
    {
        // Decoded on first use and then kept. After a failure the pointer stays null and the next
        // call tries again.
        if (!samples_)
            samples_.reset(Mix_LoadWAV_RW(reader(), SDL_TRUE));
        return samples_.get();
    }

private:
    std::string location_;
    std::string bytes_;
    double length_;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples_{nullptr, &Mix_FreeChunk};
};

class Voice : public SoundChannel {
public:
    Voice(Ref<Mp3Sound> sound, std::shared_ptr<Audio::Played> played)
        : sound_(std::move(sound))
        , played_(std::move(played))
    {
    }

    void start();
    void setTransform(double volume, double pan) override;
    void stop() override;
    bool isPlaying() const override { return played_->isPlaying(); }

private:
    void startStream();
    void startSamples();
    void occupy(int slot);
    void release();

    Ref<Mp3Sound> sound_;
    std::shared_ptr<Audio::Played> played_;
    int slot_ = -1;
    Mix_Music* music_ = nullptr;
    Mix_Chunk stretch_{}; // points into the sound's samples
};

struct Mixer {
    bool isOpen = false;
    // Keeps each voice, and with it its samples, alive while the mixer's thread may read them.
    std::array<Ref<Voice>, kVoices + 1> slots;
    std::deque<std::shared_ptr<Audio::Played>> history;
};

Mixer& mixer()
{
    // Never deleted, so no voice is torn down among the static objects at exit, when SDL may be
    // gone.
    static auto* const instance = new Mixer;
    return *instance;
}

/// Sound libraries print pages of complaints on a machine without a sound card, where silence is all that is wanted.
class MutedStderr {
public:
    MutedStderr()
        : saved_(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    ~MutedStderr()
    {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

double clampOrZero(double value, double least, double most)
{
    // std::clamp would hand a NaN through, and converting that to an integer is undefined.
    return std::isnan(value) ? 0 : std::clamp(value, least, most);
}

Ref<SoundChannel> Mp3Sound::play(double startMs, double volume, double pan)
{
    startMs = clampOrZero(startMs, 0, length_);
    // A 3000 ms sound started at 1000 ends 2000 ms from now, even if no device is open.
    const auto played = std::make_shared<Audio::Played>(
        Audio::Played{location_, startMs, volume, pan, Clock::now() + toInt64(length_ - startMs)});
    mixer().history.push_back(played);
    if (mixer().history.size() > kHistorySize)
        mixer().history.pop_front();

    const auto voice = make<Voice>(this, played);
    if (mixer().isOpen)
        voice->start();
    return voice;
}

void Voice::start()
{
    // The stream cannot be panned.
    if (sound_->length() >= kStreamFromMs && played_->pan == 0 && !Mix_PlayingMusic())
        startStream();
    else
        startSamples();
}

void Voice::startStream()
{
    music_ = Mix_LoadMUSType_RW(sound_->reader(), MUS_MP3, SDL_TRUE);
    // On failure slot_ stays -1, so later calls for volume or release leave the mixer alone.
    if (!music_)
        return;
    occupy(kStream);
    // Music counts plays, so 1 means once, while the 0 given to Mix_PlayChannel counts repeats.
    // The position is in seconds.
    Mix_FadeInMusicPos(music_, 1, 0, played_->startMs / 1000);
}

void Voice::startSamples()
{
    const Mix_Chunk* samples = sound_->samples();
    const int slot = Mix_GroupAvailable(-1);
    // The cast cuts to whole frames before the bytes are counted, so left and right can't swap:
    // 500 ms gives 22050 frames and 88200 bytes.
    const auto skipped = static_cast<Uint32>(played_->startMs * kSampleRate / 1000) * kBytesPerFrame;
    if (!samples || slot < 0 || skipped >= samples->alen)
        return;
    // The leading 0 says that SDL doesn't own the buffer, which belongs to the sound's full chunk.
    stretch_ = {0, samples->abuf + skipped, samples->alen - skipped, MIX_MAX_VOLUME};
    occupy(slot);
    Mix_PlayChannel(slot, &stretch_, 0);
}

void Voice::occupy(int slot)
{
    // A voice that has played out keeps its slot until now. The copied reference keeps it alive
    // while release clears the slot.
    if (const Ref<Voice> finished = mixer().slots[slot])
        finished->release();
    mixer().slots[slot] = this;
    slot_ = slot;
    setTransform(played_->volume, played_->pan); // a slot remembers those of its last sound
}

void Voice::setTransform(double volume, double pan)
{
    played_->volume = volume;
    played_->pan = pan;
    const int level = toInt(clampOrZero(volume, 0, 1) * MIX_MAX_VOLUME);
    if (slot_ == kStream) {
        Mix_VolumeMusic(level);
    } else if (slot_ >= 0) {
        // Panning just dims the far side: a pan of 0.5 gives 127 on the left and 255 on the right.
        const auto side = [](double away) { return static_cast<Uint8>(255 * (1 - clampOrZero(away, 0, 1))); };
        Mix_Volume(slot_, level);
        Mix_SetPanning(slot_, side(pan), side(-pan));
    }
}

void Voice::stop()
{
    // Taking the lesser keeps a sound that has already ended from getting a later end.
    played_->endsAt = std::min(played_->endsAt, Clock::now());
    release();
}

void Voice::release()
{
    if (slot_ < 0)
        return;
    if (slot_ == kStream)
        Mix_FreeMusic(std::exchange(music_, nullptr)); // halts it too
    else
        Mix_HaltChannel(slot_);
    // This may drop the last reference to the voice, so it comes after the halt and nothing may
    // follow it.
    mixer().slots[std::exchange(slot_, -1)] = nullptr;
}
} // namespace

void Sound::load(const std::string& location, std::function<void(Ref<Sound>)> done)
{
    Files::readAsync(location, [location, done = std::move(done)](const std::optional<std::string>& bytes) {
        done(bytes && isWholeMp3(*bytes) ? fromBytes(location, *bytes) : nullptr);
    });
}

Ref<Sound> Sound::fromBytes(const std::string& name, std::string bytes)
{
    const double length = mp3LengthMs(bytes);
    return length > 0 ? make<Mp3Sound>(name, std::move(bytes), length) : nullptr;
}

bool Audio::Played::isPlaying() const
{
    return Clock::now() < endsAt;
}

bool Audio::open()
{
    const MutedStderr muted;
    // No change of format is allowed, so that positions in decoded sounds can be computed.
    if (!mixer().isOpen && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0
        && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        Mix_AllocateChannels(kVoices);
        mixer().isOpen = true;
    }
    return mixer().isOpen;
}

void Audio::close()
{
    if (!std::exchange(mixer().isOpen, false))
        return;
    // The loop runs over a copy, since stop clears entries of the table itself. The voices are
    // halted before the device closes.
    for (const Ref<Voice>& voice : std::array(mixer().slots)) {
        if (voice)
            voice->stop();
    }
    Mix_CloseAudio();
}

std::deque<Audio::Played> Audio::history()
{
    std::deque<Played> list;
    for (const auto& played : mixer().history)
        list.push_back(*played);
    return list;
}

} // namespace vaq

/*
 * Loads a sound and plays its passes, with one timeout that marks either the end of a pass or the
 * end of a pause. A request to play before the sound is ready is remembered and carried out by
 * onReady(). From then on playPass() and endPass() call each other until the passes are used up or
 * stop() cancels the timeout.
 */
#include "ui/sound/SoundBase.h"

#include "base/Text.h"
#include "core/IOManager.h"

#include <fmt/format.h>
#include <set>

namespace vaq {
namespace {
// Music and sounds the game can do without: it plays on in silence, and the log says why, once for each file.
void logUnplayable(const std::string& location)
{
    static std::set<std::string> logged;
    if (logged.insert(location).second)
        IOManager::addLog(
            fmt::format("the content pack's {} is missing or damaged: the game plays on without it", location));
}
} // namespace

SoundBase::~SoundBase()
{
    // Cleans up without stop(), so soundStop is not emitted during destruction.
    Loop::clearTimeout(timeout_);
    stopChannel();
}

void SoundBase::setSource(const std::string& location)
{
    // A sound handed over directly leaves source_ empty, so an empty location must still go on to
    // clear it.
    if (location == source_ && (!location.empty() || !sound_))
        return;
    // Before load(), so that the new load takes a ticket that this stop has not outdated.
    stop();
    source_ = location;
    load();
}

void SoundBase::setSource(const Ref<Sound>& sound)
{
    if (sound == sound_ && source_.empty())
        return;
    setSource("");
    onReady(sound);
}

void SoundBase::play(double startTime, double endTime, int loops, double delay)
{
    startTime_ = startTime;
    endTime_ = endTime;
    loops_ = loops;
    delay_ = delay;
    currentIndex_ = 0;
    playWhenReady_ = !sound_;
    if (sound_)
        playPass();
}

void SoundBase::stop()
{
    // Counts as having no passes left.
    currentIndex_ = loops_;
    playWhenReady_ = false;
    // Makes the callback of a load still under way return without effect.
    ++loadTicket_;
    Loop::clearTimeout(timeout_);
    stopChannel();
    soundStop.emit();
}

void SoundBase::resume()
{
    stop();
    if (!source_.empty())
        load();
}

void SoundBase::reset()
{
    stop();
    source_.clear();
    sound_ = nullptr;
    startTime_ = endTime_ = 0;
    loops_ = 1;
    currentIndex_ = 0;
}

void SoundBase::load()
{
    sound_ = nullptr;
    if (source_.empty())
        return;
    Sound::load(source_, then([this, ticket = loadTicket_](const Ref<Sound>& sound) {
        // The source was changed or the player stopped while this load was running.
        if (ticket != loadTicket_)
            return;
        if (!sound)
            logUnplayable(source_);
        onReady(sound);
        (sound ? soundComplete : soundError).emit();
    }));
}

void SoundBase::onReady(const Ref<Sound>& sound)
{
    sound_ = sound;
    if (sound_ && std::exchange(playWhenReady_, false))
        playPass();
}

void SoundBase::playPass()
{
    // With no loops asked for, this ends at once. Listeners get soundStop from stop() before
    // soundOver.
    if (currentIndex_ >= loops_) {
        stop();
        return soundOver.emit();
    }
    ++currentIndex_;
    stopChannel();
    channel_ = startChannel(*sound_, startTime_);
    // From 200 to 500 waits 300 ms. With an end of 0 and a length of 1000, it waits 800 ms.
    wait((endTime_ > startTime_ ? endTime_ : sound_->length()) - startTime_, &SoundBase::endPass);
}

void SoundBase::endPass()
{
    stopChannel();
    // Remembered because a listener that starts a new pass sets another timeout; going on here
    // would then cut into that pass.
    const Loop::TimeoutId ended = timeout_;
    soundOnce.emit();
    if (timeout_ != ended || !sound_)
        return; // a listener has started something else
    if (delay_ > 0)
        wait(delay_, &SoundBase::playPass);
    else
        playPass();
}

void SoundBase::wait(double ms, void (SoundBase::*next)())
{
    // At most one timeout is pending, so two chains of passes cannot run side by side.
    Loop::clearTimeout(timeout_);
    timeout_ = Loop::setTimeout(toInt64(ms), then(next));
}

void SoundBase::stopChannel()
{
    if (const auto channel = std::exchange(channel_, nullptr))
        channel->stop();
}

} // namespace vaq

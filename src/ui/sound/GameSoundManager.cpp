/*
 * Drives the music channel and the volume of the two effect channels. defaultVolume_ holds the
 * music switch: 0 when off, kOnVolume when on. Raising, lowering and resuming the music all go by
 * it, so it has to be set before they run.
 */
#include "ui/sound/GameSoundManager.h"

#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "core/Global.h"
#include "core/So.h"
#include "platform/Files.h"
#include "ui/sound/Tuner.h"
#include "ui/widgets/ToggleButtonEffect.h"

namespace vaq {
namespace {
constexpr double kLoweredVolume = 0.1;
constexpr int kEndless = std::numeric_limits<int>::max();

std::array<SoundInstance*, 2> effectChannels()
{
    return {&Tuner::soundInstance(), &ToggleButtonEffect::soundInstance()};
}
} // namespace

Ref<GameSoundManager> Global::soundManager = make<GameSoundManager>();

bool GameSoundManager::isSwitchedOff(const char* settingKey)
{
    return So::getValue(settingKey).toInt() != 0;
}

std::string GameSoundManager::musicPath(const std::string& fileName)
{
    return FilePathHelper::getPath("assets/music/background/" + fileName);
}

void GameSoundManager::init()
{
    Config::controller->ApplySilentSwitch();
    // A second call only applies the silent switch again and leaves the channel and its volume
    // alone.
    if (soundInstance)
        return;
    soundInstance = make<SoundInstance>();
    defaultVolume_ = isSwitchedOff(Config::SETTINGS_BG_MUSIC) ? 0 : kOnVolume;
    changeUp();
    if (isSwitchedOff(Config::SETTINGS_SOUND_EFFECT))
        stopEffect();
    else
        resumeEffect();
}

void GameSoundManager::playFight(const std::string& soundStr)
{
    if (isBareFileName(soundStr))
        playTrack(soundStr);
    else
        playCommon();
}

void GameSoundManager::changeVolume(double volume)
{
    if (soundInstance)
        soundInstance->setVolume(volume);
}

void GameSoundManager::changeDown()
{
    // The smaller value keeps muted music muted: 0.8 drops to 0.1, but 0 stays 0.
    changeVolume(std::min(kLoweredVolume, defaultVolume_));
}

void GameSoundManager::stopSound()
{
    pauseSound();
    // With 0 stored, a later resumeSound() leaves the music stopped.
    defaultVolume_ = 0;
}

void GameSoundManager::startSound()
{
    // Set first, because resumeSound() reads it to choose the volume and to decide whether to
    // play.
    defaultVolume_ = kOnVolume;
    resumeSound();
}

void GameSoundManager::pauseSound()
{
    changeVolume(0);
    if (soundInstance)
        soundInstance->stop();
}

void GameSoundManager::resumeSound()
{
    changeUp();
    // The track starts again from its beginning, not from where it was paused.
    if (soundInstance && defaultVolume_ != 0)
        playLooped();
}

void GameSoundManager::stopEffect()
{
    for (SoundInstance* channel : effectChannels()) {
        // The volume stays at 0 after the stop, so effects started later are silent too.
        channel->setVolume(0);
        channel->stop();
    }
}

void GameSoundManager::resumeEffect()
{
    // Only the volume comes back; an effect that was stopped is not played again.
    for (SoundInstance* channel : effectChannels())
        channel->setVolume(kOnVolume);
}

void GameSoundManager::playTrack(const std::string& fileName)
{
    if (!soundInstance)
        return;
    // The same track is not loaded again, but playLooped() still restarts it.
    soundInstance->setSource(musicPath(fileName));
    playLooped();
}

void GameSoundManager::playLooped()
{
    soundInstance->play(0, 0, kEndless);
}

} // namespace vaq

// Owns the music channel and applies the player's two switches. Until init() the music operations do nothing.
// What is switched off still plays, at volume 0.
#pragma once

#include "ui/sound/SoundInstance.h"

namespace vaq {

class GameSoundManager : public Object {
public:
    static constexpr double kOnVolume = 0.8;

    /// Whether the local store says that this switch (Config::SETTINGS_...) is off.
    static bool isSwitchedOff(const char* settingKey);
    /// The location of a file in the music folder.
    static std::string musicPath(const std::string& fileName);

    /// The music channel; null before init.
    Ref<SoundInstance> soundInstance;

    void init();

    // Each plays its track looped, from its beginning.
    void playLogin() { playTrack("login.mp3"); }
    void playCommon() { playTrack("common.mp3"); }
    /// Anything but a bare file name gives the common music.
    void playFight(const std::string& soundStr);
    void playWinFail(bool isWin) { playTrack(isWin ? "fight_win.mp3" : "fight_fail.mp3"); }
    void playLottery() { playTrack("lottery_Run.mp3"); }

    void changeVolume(double volume);
    /// Lowers the music for a jingle, and raises it again.
    void changeDown();
    void changeUp() { changeVolume(defaultVolume_); }

    // The music switch.
    void stopSound();
    void startSound();
    // The application goes to the background and comes back.
    void pauseSound();
    void resumeSound();
    // The effects switch.
    void stopEffect();
    void resumeEffect();

private:
    void playTrack(const std::string& fileName);
    void playLooped();

    double defaultVolume_ = kOnVolume;
};

} // namespace vaq

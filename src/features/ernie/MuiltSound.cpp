/*
 * Keeps a pool of players that initSource() rebuilds and playMuilt() walks through in a circle.
 */
#include "features/ernie/MuiltSound.h"

#include "core/Config.h"
#include "ui/sound/GameSoundManager.h"
#include "ui/sound/Tuner.h"

namespace vaq {
namespace {
double volumeOf(const char* setting)
{
    return GameSoundManager::isSwitchedOff(setting) ? 0 : GameSoundManager::kOnVolume;
}
} // namespace

void MuiltSound::initSource(const std::vector<std::string>& paths)
{
    players_.clear();
    next_ = 0;
    for (const std::string& path : paths) {
        players_.push_back(make<SoundInstance>());
        players_.back()->setVolume(volumeOf(Config::SETTINGS_BG_MUSIC));
        players_.back()->setSource(path);
        // Tuner's shared player follows the effects switch, unlike the pool.
        Tuner::soundInstance().setVolume(volumeOf(Config::SETTINGS_SOUND_EFFECT));
    }
}

void MuiltSound::playMuilt()
{
    // An empty pool would mean a modulo by zero. With 3 players the turns go 0, 1, 2, 0.
    if (!players_.empty())
        players_[next_++ % players_.size()]->play();
}

} // namespace vaq

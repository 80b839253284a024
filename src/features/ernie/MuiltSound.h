// Plays its sounds in turn, so that quick ticks overlap instead of cutting each other off.
#pragma once

#include "ui/sound/SoundInstance.h"

#include <vector>

namespace vaq {

class MuiltSound {
public:
    /// The ticks follow the music switch, not the effects switch.
    void initSource(const std::vector<std::string>& paths);
    void playMuilt();

private:
    std::vector<Ref<SoundInstance>> players_;
    size_t next_ = 0;
};

} // namespace vaq

/*
 * Plays effects through one shared channel and traces those that fail to load.
 */
#include "ui/sound/Tuner.h"

#include "core/Debug.h"

namespace vaq {

Tuner& Tuner::getInstance()
{
    static Tuner instance;
    return instance;
}

Tuner::Tuner()
{
    // The handler goes through getInstance(), so it must not run before this constructor has
    // returned.
    channel_.soundError.connect([] { Debug::Trace("音效错误:" + soundInstance().source()); });
}

void Tuner::play(const std::string& source, double startTime, double endTime, int loops, double delay)
{
    channel_.setSource(source);
    channel_.play(startTime, endTime, loops, delay);
}

} // namespace vaq

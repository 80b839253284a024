#include "tests/support/Guides.h"

#include "core/Global.h"
#include "ui/guide/GuideSteps.h"
#include "ui/guide/HardGuideManager.h"

#include <stdexcept>

namespace vaq::test {

void followGuide(GameDriver& game, int firstStep, int lastStep)
{
    for (int step = firstStep; step <= lastStep; ++step) {
        if (!GuideStep::find(step))
            continue;
        game.waitUntil([step] { return HardGuideManager::currentStepID() == step; }, "step " + std::to_string(step));
        game.waitForScreen(Screen::HardGuideView);
        game.advance(600);
        const auto hole = HardGuideManager::targetOf(step, 0);
        game.tapAt(hole ? hole->stageBounds().center() : Point{400, 500});
    }
    game.waitUntilGone(Screen::HardGuideView);
    if (Global::isHardGuiding)
        throw std::runtime_error("the guide is still on after step " + std::to_string(lastStep));
}

} // namespace vaq::test

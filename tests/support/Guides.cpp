/*
 * Walks a player through the guide's steps one by one, and checks at each that the mask fits its
 * control and the bubbles stay on the screen before it taps to go on. It relies on each tap
 * bringing the next step, and fails through the game driver when that does not come in time.
 */
#include "tests/support/Guides.h"

#include "core/Global.h"
#include "display/Stage.h"
#include "ui/guide/GuideSteps.h"
#include "ui/guide/HardGuideManager.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace vaq::test {
namespace {
constexpr double kTolerance = 0.5;

// Compares position and size, each within half a pixel: x of 10 and 10.4 match, 10 and 10.5 do
// not.
bool near(const Rect& a, const Rect& b)
{
    return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance
        && std::abs(a.width - b.width) < kTolerance && std::abs(a.height - b.height) < kTolerance;
}

/// The touch mask must lie exactly over the control that it lets touches through to.
void expectHoleOver(GameDriver& game, int step, const Ref<Node>& hole)
{
    const Rect mask = game.node("HardGuideView/Patch")->stageBounds();
    const Rect control = hole->stageBounds();
    if (!near(mask, control)) {
        game.fail(fmt::format("the hole of step {} lies at {} {} {}x{}, its control at {} {} {}x{}", step, mask.x,
            mask.y, mask.width, mask.height, control.x, control.y, control.width, control.height));
    }
}
/// Every bubble's words must be on the screen.
void expectBubblesOnScreen(GameDriver& game, int step)
{
    const Rect screen = Stage::instance().stageBounds();
    for (const Ref<Node>& bubble : game.node<Sprite>("HardGuideView/BubbleLayer")->children()) {
        const Rect area = bubble->stageBounds();
        // All four edges are checked with the same tolerance, so rounding at the border is no
        // failure: on a screen 768 wide a bubble may end at 768.5 but not at 769.
        if (area.x < screen.x - kTolerance || area.y < screen.y - kTolerance
            || area.x + area.width > screen.x + screen.width + kTolerance
            || area.y + area.height > screen.y + screen.height + kTolerance) {
            game.fail(fmt::format(
                "the bubble of step {} leaves the screen: {} {} {}x{}", step, area.x, area.y, area.width, area.height));
        }
    }
}
} // namespace

void followGuide(GameDriver& game, int firstStep, int lastStep, bool toTheEnd)
{
    // For looking at the bubbles: a picture of every step into this folder.
    const char* pictures = std::getenv("VAQ_GUIDE_PICTURES");
    for (int step = firstStep; step <= lastStep; ++step) {
        const GuideStep* guideStep = GuideStep::find(step);
        // Step numbers may have gaps; one that has no step is passed over.
        if (!guideStep)
            continue;
        game.waitUntil([step] { return HardGuideManager::currentStepID() == step; }, "step " + std::to_string(step));
        game.waitForScreen(Screen::HardGuideView);
        // The places checked and tapped below are those that hold after this wait, not those of
        // the moment the view appears.
        game.advance(600);
        if (pictures)
            game.savePicture(fmt::format("{}/{}.png", pictures, step));
        // Null for a step without a hole, and possibly for one whose target is not found; both
        // skip the mask check and are tapped at a fixed point.
        const auto hole = guideStep->hasHole ? HardGuideManager::targetOf(step, 0) : nullptr;
        if (hole)
            expectHoleOver(game, step, hole);
        expectBubblesOnScreen(game, step);
        game.tapAt(hole ? hole->stageBounds().center() : Point{400, 500});
    }
    // The last tap has been made, but the guide may still be on, so a caller can go on from here
    // with the next steps.
    if (!toTheEnd)
        return;
    game.waitUntilGone(Screen::HardGuideView);
    // Checked apart from the view, since the flag could stay set after the view has gone.
    if (Global::isHardGuiding)
        throw std::runtime_error("the guide is still on after step " + std::to_string(lastStep));
}

} // namespace vaq::test

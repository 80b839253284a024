/*
 * Drives the display from the clock and the window: update moves animations on, touch and wheel
 * find the node under a point, render paints. Stage and overlay are siblings in a private screen
 * sprite whose scale and position fit the laid-out area into the window, so hit tests and painting
 * both start there. Stopping holds back time and input, but not drawing.
 */
#include "display/Stage.h"

#include "base/Faults.h"
#include "display/MovieClip.h"
#include "display/Painter.h"
#include "display/Scroller.h"
#include "display/TextInput.h"
#include "display/Texture.h"
#include "display/Tween.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Window.h"

#include <algorithm>

namespace vaq {
namespace {

// After a longer hold-up, animations go on from where they were instead of jumping to catch up.
constexpr std::int64_t kLongestStepMs = 250;

// Counts on a grid fixed to the clock, so rounding does not add up between updates: 33 ms is still
// frame 0, 34 ms is frame 1.
std::int64_t frameAt(std::int64_t ms)
{
    return ms * Stage::kFramesPerSecond / 1000;
}

// Parents come before their children. The references keep the nodes alive while earlier listeners
// change the tree.
void collectFrameListeners(Node& node, std::vector<Ref<Node>>& listeners)
{
    if (!node.enterFrame.empty())
        listeners.emplace_back(&node);
    if (const Sprite* sprite = node.asSprite()) {
        for (const auto& child : sprite->madeChildren())
            collectFrameListeners(*child, listeners);
    }
}

} // namespace

Stage& Stage::instance()
{
    // Never deleted, so its destructor does not run among those of static objects at exit.
    static Stage* const stage = new Stage;
    return *stage;
}

Stage::Stage()
    : screen_(make<Sprite>())
    , overlay_(make<Sprite>())
    , updatedAt_(Clock::now())
{
    // Set by hand, as this sprite has no parent to take it from. It must precede the addChild
    // calls, which pass it down.
    screen_->onStage_ = true;
    screen_->addChild(this);
    screen_->addChild(overlay_);
    overlay_->setName("overlay");
    if (Window::isOpen())
        resize(Window::size().width, Window::size().height);
    Application::instance().resized.connect(this, &Stage::resize);
}

void Stage::start()
{
    // A repeated start leaves the time alone, so that no step is lost.
    if (!std::exchange(started_, true))
        updatedAt_ = Clock::now();
}

void Stage::stop()
{
    started_ = false;
    touches_.cancelAll();
}

Node* Stage::hitTest(Point local)
{
    Node* hit = Sprite::hitTest(local);
    return hit ? hit : this;
}

Ref<Node> Stage::nodeAt(Point point)
{
    return screen_->hitTest(screen_->transform().inverted().map(point));
}

// A window of a few pixels on one side would otherwise have screens laid out for thousands of design units on the
// other, and made of as many parts, too small to see.
void Stage::resize(int width, int height)
{
    const PixelSize window{width, height};
    if (width <= 0 || height <= 0 || window == window_)
        return;
    window_ = window;
    const PixelSize least = Window::kMinimumSize;
    const Rect area{
        0, 0, static_cast<double>(std::max(width, least.width)), static_cast<double>(std::max(height, least.height))};
    // If the minimum were 400 by 300, a window of 200 by 300 would give a fit of 0.5: the area is
    // drawn 200 by 150, starting at y = 75.
    const double fit = std::min({1.0, width / area.width, height / area.height});
    screen_->setScale(fit);
    screen_->setPosition((width - area.width * fit) / 2, (height - area.height * fit) / 2);
    // Below the minimum, the window can change while the area does not; then only scale and
    // position follow, and no event is sent.
    if (area == area_)
        return;
    change(area_, area);
    Faults::guard("resize", [&] { resized.emit(); });
}

void Stage::touch(int id, TouchPhase phase, Point position)
{
    if (!started_)
        return;
    if (phase == TouchPhase::Began) {
        // Held, because listeners to the loss of focus may take the node away before the touch
        // begins on it.
        const Ref<Node> target = nodeAt(position);
        if (const auto input = TextInput::focused(); input && !(input == target))
            Faults::guard("focus", [&] { input->clearFocus(); });
        if (target)
            touches_.begin(id, target, position);
        return;
    }
    if (phase == TouchPhase::Ended && touches_.isDown(id))
        Faults::guard("click", [&] { clicked.emit(); });
    touches_.follow(id, phase, position);
}

void Stage::wheel(Point position, double notches)
{
    const Ref<Node> target = nodeAt(position);
    if (!started_ || !target)
        return;
    for (const auto& node : target->bubblePath()) {
        if (const auto scroller = node.as<Scroller>(); scroller && scroller->turnWheel(notches))
            return;
    }
}

void Stage::update()
{
    const std::int64_t now = Clock::now();
    // A gap of 2000 ms counts as 250, and a clock that went back counts as none. The time moves on
    // even while stopped.
    const std::int64_t before = std::clamp(std::exchange(updatedAt_, now), now - kLongestStepMs, now);
    if (!started_ || before == now)
        return;
    Tween::advanceAll(static_cast<double>(now - before) / 1000);
    // At most eight frames are caught up. A listener may stop the stage, which ends the loop.
    for (std::int64_t frame = frameAt(before); frame < frameAt(now) && started_; ++frame) {
        MovieClip::advanceAll(1.0 / kFramesPerSecond);
        sendFrameEvent();
    }
}

void Stage::sendFrameEvent()
{
    std::vector<Ref<Node>> listeners;
    collectFrameListeners(*screen_, listeners);
    for (const auto& node : listeners) {
        if (node->isOnStage())
            Faults::guard("frame", [&] { node->enterFrame.emit(); });
    }
}

std::int64_t Stage::nextFrameTime() const
{
    // Rounds up to the first millisecond that frameAt counts to the next frame: after frame 0 that
    // is 1029 / 30 = 34, since 33 would still be frame 0.
    return ((frameAt(Clock::now()) + 1) * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}

void Stage::render()
{
    static Painter painter;
    // Cleared before painting, so that a redraw requested during it, as by a waiting text, is kept
    // for the next frame.
    changed_ = false;
    ++framesDrawn_;
    painter.renderFrame(*screen_, window_);
    // The next frames show the pages that are still on their way.
    if (Texture::isStreaming())
        changed_ = true;
}

} // namespace vaq

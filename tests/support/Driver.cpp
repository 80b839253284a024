/*
 * Turns a test's wishes into touches, keys and clock time on the one stage. After construction the
 * clock moves through moveClockTo alone, which runs timers, stage frames and posted work at each
 * stop, so waiting costs little real time. A tap by path, text or node goes the same way: wait for
 * a reachable target, drag it out from behind its scroller, then touch it at a point that the hit
 * test gives. Failures end in fail(), which throws with a dump of the screen.
 */
#include "tests/support/Driver.h"

#include "base/Text.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "display/TextInput.h"
#include "display/Texture.h"
#include "display/Tween.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gl.h"
#include "platform/Loop.h"
#include "platform/Window.h"
#include "tests/support/Patience.h"
#include "tests/support/ScreenQuery.h"
#include "ui/widgets/PacedRows.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <thread>

namespace vaq::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kIoPollInterval = 200us;
constexpr int kDragSteps = 6;
constexpr int kRestFrames = 4;
constexpr int kMostDrags = 200;
constexpr int kMostPictureRounds = 8;

Stage& stage()
{
    return Stage::instance();
}

// A touch point found now would be off the target by the next frame while a scroller above it
// still moves.
bool isInMovingScroller(const Ref<Node>& node)
{
    return std::ranges::any_of(node->bubblePath(), [](const Ref<Node>& above) {
        const auto scroller = above.as<Scroller>();
        return scroller && scroller->isScrolling();
    });
}

// For a node that a scroller hides it is the scroller that must be open to touch, since
// bringIntoView can then drag the node out.
bool canBeReached(const Ref<Node>& node)
{
    const auto scroller = scrollerHiding(node);
    return touchPoint(scroller ? Ref<Node>(scroller) : node).has_value();
}

// Names the first node that cannot be reached. When all can be, the index was too high or a
// scroller never came to rest, so it gives the count: "0 of it on screen" when the search found
// nothing.
std::string whyUnreachable(const std::vector<Ref<Node>>& nodes)
{
    const auto blocked = std::ranges::find_if_not(nodes, canBeReached);
    if (blocked == nodes.end())
        return fmt::format("{} of it on screen", nodes.size());
    const Rect area = inView(*blocked, aimArea(*blocked));
    if (!(*blocked)->isShown() || area.isEmpty())
        return "it is out of view";
    return "it is covered by " + stage().nodeAt(area.center())->path();
}

} // namespace

// A manual clock that is already set keeps its time, so a start time chosen before the driver is
// made holds. The first tap also keeps its distance, counted from here.
Driver::Driver(int width, int height)
{
    if (!Clock::isManual())
        Clock::useManual(Clock::epoch());
    lastTapAt_ = Clock::now();
    stage().resize(width, height);
}

void Driver::settle()
{
    // Measured on the real clock: the manual one stands still in here and would never reach a
    // deadline.
    const auto deadline = std::chrono::steady_clock::now() + kHangPatience;
    for (Loop::turn(); Loop::hasPosted() || (waitsForIo && Loop::pendingIo() > 0); Loop::turn()) {
        if (std::chrono::steady_clock::now() > deadline)
            fail("posted work or I/O never came to an end");
        // Sleeps only when I/O alone is awaited; posted work is run at once by the next turn.
        if (!Loop::hasPosted())
            std::this_thread::sleep_for(kIoPollInterval);
    }
}

// Stops at every timeout on the way, so that timers fire at their own moment.
void Driver::moveClockTo(std::int64_t time)
{
    settle();
    while (Clock::now() < time) {
        // The nearest of the goal, the next frame and the next timer. From 1000 to 1040, with a
        // timer at 1005 and a frame at 1016, the clock stops at 1005 and 1016 before it goes on.
        const std::int64_t next = std::min({time, stage().nextFrameTime(), Loop::nextDue().value_or(time)});
        // At least 1 ms, so that a timer or frame already due cannot keep the loop on the spot.
        // The clock may pass the goal by that much.
        Clock::advance(std::max<std::int64_t>(next - Clock::now(), 1));
        Loop::turn();
        stage().update();
        settle();
        drawIfDue();
    }
}

// As the main loop does.
void Driver::drawIfDue()
{
    if (!drawsFrames || Clock::now() < nextDraw_)
        return;
    // The larger of the two gaps counts: a refresh of 16 ms with a least gap of 100 gives a
    // drawing every 100 ms at most. A running tween moves the next time on even if nothing needs
    // drawing at this moment.
    if (Stage::needsDrawing() || Tween::anyMoving())
        nextDraw_ = Clock::now() + std::max<std::int64_t>(Window::refreshMs(), leastMsBetweenFrames);
    if (Stage::needsDrawing()) {
        stage().render();
        Window::present();
    }
}

void Driver::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        moveClockTo(stage().nextFrameTime());
}

void Driver::advance(std::int64_t ms)
{
    moveClockTo(Clock::now() + ms);
}

bool Driver::holdsWithin(const Condition& condition, std::int64_t ms)
{
    // The condition is tested before the deadline, so it is tried at least once, even with 0 ms,
    // and once more at the frame that reaches the deadline.
    const std::int64_t deadline = Clock::now() + ms;
    for (settle(); !condition(); step()) {
        if (Clock::now() >= deadline)
            return false;
    }
    return true;
}

void Driver::waitUntil(const Condition& condition, const std::string& what, std::int64_t ms)
{
    if (!holdsWithin(condition, ms))
        fail(fmt::format("waited {} ms in vain for {}", ms, what));
}

void Driver::waitFor(std::string_view text, std::int64_t ms)
{
    waitUntil([&] { return sees(text); }, fmt::format("the text \"{}\"", text), ms);
}

Ref<Node> Driver::find(std::string_view path) const
{
    const auto nodes = nodesAtPath(path);
    return nodes.empty() ? nullptr : nodes.back();
}

bool Driver::sees(std::string_view text) const
{
    return !nodesWithText(text).empty();
}

std::vector<std::string> Driver::texts() const
{
    std::vector<std::string> all;
    for (const auto& field : shownTexts())
        all.push_back(field->text());
    return all;
}

std::vector<std::string> Driver::cutOffTexts() const
{
    std::vector<std::string> lines;
    for (const auto& field : shownTexts()) {
        if (field->isCutOff()) {
            lines.push_back(fmt::format("{}: \"{}\" takes {:.0f}x{:.0f} in a box of {:.0f}x{:.0f}", field->path(),
                field->text(), field->textWidth(), field->textHeight(), field->box().width, field->box().height));
        }
    }
    return lines;
}

void Driver::tap(std::string_view path, int index)
{
    tapFound([&] { return nodesAtPath(path); }, index, std::string(path));
}

void Driver::tapText(std::string_view text, int index)
{
    tapFound([&] { return nodesWithText(text); }, index, fmt::format("the text \"{}\"", text));
}

void Driver::tap(const Ref<Node>& target)
{
    tapFound([&] { return std::vector{target}; }, 0, target->path());
}

// Searches anew at every frame, because nodes may come, go or be covered while it waits. `index`
// counts only the nodes that can be reached: with the first of three covered, index 0 takes the
// second.
void Driver::tapFound(const Search& search, int index, const std::string& what)
{
    // Rests before the search rather than after it, so that the screen does not change between
    // finding the target and touching it.
    restAfterLastTap();
    Ref<Node> target;
    const auto found = [&] {
        auto nodes = search();
        std::erase_if(nodes, std::not_fn(canBeReached));
        target = index < std::ssize(nodes) ? nodes[static_cast<size_t>(index)] : nullptr;
        return target && !isInMovingScroller(target);
    };
    if (!holdsWithin(found, kPatienceMs))
        fail(fmt::format("cannot tap {}: {}", what, whyUnreachable(search())));
    bringIntoView(target);
    // Asked again after the drags, which have moved the target and may have left it under
    // something else.
    const auto point = touchPoint(target);
    if (!point)
        fail(fmt::format("cannot tap {} after scrolling: {}", what, whyUnreachable({target})));
    tapAt(*point);
}

// Drags until no scroller hides the target or a drag no longer moves anything. With the scroller's
// centre at y 500 and the target's at 900 the distance is -400, so the finger goes up; in a window
// 600 high that takes a drag of 300 and then one for the rest. With nested scrollers, each turn
// asks afresh which one hides it.
void Driver::bringIntoView(const Ref<Node>& target)
{
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const auto scroller = scrollerHiding(target);
        if (!scroller || !pull(scroller, scroller->stageBounds().center() - aimArea(target).center()))
            return;
    }
}

bool Driver::pull(const Ref<Scroller>& scroller, Point distance)
{
    const auto from = touchPoint(scroller);
    if (!from)
        fail("cannot drag " + scroller->path() + ": " + whyUnreachable({scroller}));
    // An axis without range gets no movement, so a vertical list is not pulled sideways by a
    // target that is off centre.
    const Point range = scroller->playerRange();
    const Rect window = scroller->stageBounds();
    // At most half a window, so that a list makes every row on the way.
    const Point way{range.x > 0 ? std::clamp(distance.x, -window.width / 2, window.width / 2) : 0,
        range.y > 0 ? std::clamp(distance.y, -window.height / 2, window.height / 2) : 0};
    // Less than a pixel is no drag, and a zero length would be divided by below.
    if (way.length() < 1)
        return false;

    const Point before = scroller->scroll();
    // As long as the tap distance and one pixel more, in the direction of the drag: the first move
    // makes the touch a drag, and the second carries the content the whole way.
    const Point slack = way * ((TouchEvent::kTapDistance + 1) / way.length());
    touch(TouchPhase::Began, *from);
    touch(TouchPhase::Moved, *from + slack);
    touch(TouchPhase::Moved, *from + slack + way);
    // The finger rests before it lifts, so that the content is not flung on past the target.
    step(kRestFrames);
    touch(TouchPhase::Ended, *from + slack + way);
    return scroller->scroll() != before;
}

void Driver::scrollToText(const Ref<Scroller>& list, std::string_view text)
{
    const auto appeared = [&] {
        // The text must lie in this list; the same words elsewhere on the screen do not count.
        return std::ranges::any_of(nodesWithText(text), [&](const Ref<Node>& field) { return field->isInside(*list); });
    };
    const Rect window = list->stageBounds();
    // The first pass pulls the content down and right, back to its start, and the second goes
    // through to the end. Each stops as soon as the text is there or a pull moves nothing.
    for (const double direction : {1, -1}) {
        while (!appeared() && pull(list, Point{window.width, window.height} * direction)) {
        }
    }
    if (!appeared())
        fail(fmt::format("{} has no text \"{}\"", list->path(), text));
}

void Driver::restAfterLastTap()
{
    moveClockTo(lastTapAt_ + tapIntervalMs);
}

void Driver::tapAt(Point point)
{
    restAfterLastTap();
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
    // Noted after both touches and before the frame that follows, so the interval runs from the
    // tap itself.
    lastTapAt_ = Clock::now();
    step();
}

void Driver::drag(Point from, Point to, bool fling)
{
    touch(TouchPhase::Began, from);
    for (int part = 1; part <= kDragSteps; ++part) {
        step();
        // Equal parts, one a frame: a drag of 60 pixels moves by 10 at a time. The factor 1.0
        // keeps the division from being one of integers, which would give 0 until the last part.
        touch(TouchPhase::Moved, from + (to - from) * (1.0 * part / kDragSteps));
    }
    // A fling lets no frame pass between the last move and the lift; otherwise the finger stands
    // still first.
    step(fling ? 0 : kRestFrames);
    touch(TouchPhase::Ended, to);
    step();
}

void Driver::swipe(const Ref<Node>& target, double dx, double dy)
{
    const auto from = touchPoint(target);
    if (!from)
        fail("cannot swipe " + target->path() + ": " + whyUnreachable({target}));
    drag(*from, *from + Point{dx, dy});
}

void Driver::touch(TouchPhase phase, Point point, int id)
{
    stage().touch(id, phase, point);
    settle();
}

void Driver::type(const std::string& text)
{
    if (!TextInput::focused())
        fail("no input has the focus");
    TextInput::focused()->type(text);
    settle();
}

void Driver::press(Key key)
{
    if (!TextInput::focused())
        fail("no input has the focus");
    TextInput::focused()->press(key);
    settle();
}

void Driver::fill(const Ref<Node>& input, const std::string& text)
{
    tap(input);
    press(Key::End);
    // Counts decoded characters, not bytes: "é" is two bytes but one press. The End key comes
    // first because Backspace takes what stands before the cursor.
    for (size_t left = decodeUtf8(TextInput::focused()->text()).size(); left > 0; --left)
        press(Key::Backspace);
    type(text);
}

void Driver::back()
{
    Application::instance().keyDown.emit(Application::kBackKey);
    step();
}

void Driver::resize(int width, int height)
{
    Application::instance().resized.emit(width, height);
    step();
}

Bitmap Driver::picture()
{
    settle();
    // A picture shows the rows, texts and pages that would come in later frames as they will be.
    PacedRows::fillViews();
    TextField::finishWaiting();
    stage().render();
    // Each drawing may ask for more pictures or texts, so it finishes and draws again until none
    // are on their way. After eight such rounds it gives up rather than loop for ever.
    for (int round = 0; Texture::isStreaming() || TextField::isWaiting(); ++round) {
        if (round == kMostPictureRounds)
            fail("the screen still has pictures and texts on their way");
        Texture::finishStreaming();
        TextField::finishWaiting();
        stage().render();
    }
    // Texts whose scale has just changed are sharp from their second frame on.
    if (Stage::needsDrawing())
        stage().render();
    return Gl::readPixels();
}

void Driver::savePicture(const std::string& path)
{
    if (!Files::replace(path, picture().toPng()))
        throw std::runtime_error("cannot write " + path);
}

std::string Driver::dump() const
{
    return describeScreen();
}

void Driver::fail(const std::string& problem) const
{
    // The problem stands both before and after the dump, so that it is found at either end of a
    // long output. The dump is virtual, so a derived driver's additions are in it.
    throw std::runtime_error(problem + "\nOn screen:\n" + dump() + "(" + problem + ")");
}

} // namespace vaq::test

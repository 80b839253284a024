/*
 * Runs the client until an exit code is set. Each pass waits for input for as long as timeToSleep
 * allows and hands it to the stage or the focused text input, then turns the loop, updates the
 * stage and draws if that is needed and due. The time of the next draw is carried from pass to
 * pass, so that it bounds both the sleep and the rate of frames.
 */
#include "display/MainLoop.h"

#include "base/Faults.h"
#include "display/Stage.h"
#include "display/TextInput.h"
#include "display/Tween.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/Window.h"

#include <algorithm>

namespace vaq {
namespace {

constexpr std::int64_t kIoPollMs = 4;
constexpr std::int64_t kStoppedWaitMs = 250;

class StageInput : public WindowListener {
public:
    void onPointer(int id, Pointer action, double x, double y) override
    {
        using enum TouchPhase;
        Stage::instance().touch(id, action == Pointer::Down ? Began : action == Pointer::Move ? Moved : Ended, {x, y});
    }
    void onWheel(double x, double y, double notches) override { Stage::instance().wheel({x, y}, notches); }
    void onKey(Key key) override { edit(&TextInput::press, key); }
    void onText(const std::string& text) override { edit(&TextInput::type, text); }
    void onComposition(const std::string& text) override { edit(&TextInput::compose, text); }
    void onExposed() override { Stage::requestRedraw(); }

private:
    static void edit(auto method, const auto& argument)
    {
        if (const auto input = TextInput::focused())
            (input.get()->*method)(argument);
    }
};

int timeToSleep(std::int64_t nextDraw)
{
    const Stage& stage = Stage::instance();
    const std::int64_t now = Clock::now();
    std::int64_t wake = stage.isStarted() ? stage.nextFrameTime() : now + kStoppedWaitMs;
    // Counts only with a reason to draw: on an idle screen nextDraw soon lies in the past, and the
    // loop would never sleep.
    if (Stage::needsDrawing() || (stage.isStarted() && Tween::anyMoving()))
        wake = std::min(wake, nextDraw);
    if (Loop::pendingIo() > 0)
        wake = std::min(wake, now + kIoPollMs);
    wake = std::min(wake, Loop::nextDue().value_or(wake));
    // With now at 1000, a frame due at 1030, a draw at 1016 and I/O pending, this gives 1004 -
    // 1000 = 4. A time already past gives 0.
    return Loop::hasPosted() ? 0 : static_cast<int>(std::max<std::int64_t>(wake - now, 0));
}

} // namespace

void runMainLoop()
{
    Stage& stage = Stage::instance();
    StageInput input;
    std::int64_t nextDraw = 0;
    while (!Application::instance().exitCode()) {
        Faults::guard("input", [&] { Window::pump(input, timeToSleep(nextDraw)); });
        Loop::turn();
        stage.update();
        if (Clock::now() < nextDraw)
            continue;
        // Where presenting does not wait for the display, this does.
        if (Stage::needsDrawing() || Tween::anyMoving())
            nextDraw = Clock::now() + Window::refreshMs();
        if (Stage::needsDrawing() && Faults::guard("draw", [&] { stage.render(); }))
            Window::present();
    }
}

} // namespace vaq

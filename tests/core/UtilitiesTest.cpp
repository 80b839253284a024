/*
 * Checks the touch, geometry, pooling and trace helpers. Touches are played on the shared Stage by
 * stroke(), which drives both the tap test and the debug console's buttons and scrolling, and the
 * clock is moved by hand where timing counts.
 */
#include "core/Debug.h"
#include "core/DebugConsole.h"
#include "core/Lang.h"
#include "core/ObjectPool.h"
#include "core/TapTests.h"
#include "core/ViewUtil.h"
#include "display/Quad.h"
#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/TraceOutput.h"

#include <gmock/gmock.h>

namespace vaq::test {
namespace {
using namespace testing;

void stroke(std::initializer_list<Point> points)
{
    Stage::instance().touch(0, TouchPhase::Began, *points.begin());
    // The first point is sent again as a move, so even a one-point stroke has a Began, a Moved and
    // an Ended.
    for (const Point point : points)
        Stage::instance().touch(0, TouchPhase::Moved, point);
    Stage::instance().touch(0, TouchPhase::Ended, *std::rbegin(points));
}

TEST(TapTests, ATapEndsNearItsStartAndClicksAreGuardedAgainstRepeats)
{
    std::string seen;
    Stage::instance().add<Quad>(500, 500)->touched.connect([&](TouchEvent& event) {
        EventProcesstor::updateTouch(event);
        seen += EventProcesstor::isTouch(event) ? "tap " : "";
        seen += CheckClick::isClick(event) ? "click " : "";
        EventProcesstor::eventOver(event);
    });
    const auto after = [&](int ms, std::initializer_list<Point> points) {
        Clock::advance(ms);
        stroke(points);
        return std::exchange(seen, "");
    };
    // Strays 25 from its start but ends 5 away, and only the end decides. The last stroke of this
    // test ends 20 away and is no tap.
    EXPECT_EQ(after(1000, {{10, 10}, {35, 10}, {15, 10}}), "tap click ");
    EXPECT_EQ(after(400, {{300, 300}}), "tap ");
    // 500 ms after the last accepted click. The tap refused at 400 ms did not restart the wait.
    EXPECT_EQ(after(100, {{300, 300}}), "tap click ");
    EXPECT_EQ(after(1000, {{10, 10}, {30, 10}}), "");
}

TEST(ViewUtil, TheScaleCountsTwice)
{
    const auto parent = Stage::instance().add<Sprite>();
    parent->setPosition(100, 200);
    const auto node = parent->add<Quad>(10, 10);
    node->setScale(2);
    // Half of the scaled width of 20 is 10, doubled again by the scale to 20, so x is 100 + 20;
    // the offset of 3 is added to y unscaled.
    EXPECT_EQ(ViewUtil::getOffsetGlobalPoint(node, 0.5, 0, 0, 3), (Point{120, 203}));
}

TEST(ObjectPool, KeepsEachObjectOnceUnderItsOwnClass)
{
    struct Cell : Object {};
    struct WideCell : Cell {};
    const Ref<Cell> wide = make<WideCell>();
    ObjectPool::SaveObject(wide);
    ObjectPool::SaveObject(wide);
    // The pool goes by the object's real class, not by the Ref<Cell> it was saved through.
    EXPECT_FALSE(ObjectPool::GetObject<Cell>() == wide);
    EXPECT_TRUE(ObjectPool::GetObject<WideCell>() == wide);
    EXPECT_FALSE(ObjectPool::GetObject<WideCell>() == wide);
}

TEST(Debug, TracesAreFilteredCutAndMasked)
{
    std::vector<std::string> lines;
    TraceOutput::written().connect([&](const std::string& line) { lines.push_back(line); });
    Debug::Trace("");
    Debug::Trace(std::string(10001, 'x'), 3);
    Debug::Trace(R"({"sessionid":"abc"})", Debug::MessageType_Error);
    Debug::ShowType = Debug::MessageType_Normal;
    Debug::Trace("dropped", 3);
    EXPECT_THAT(lines,
        ElementsAre(
            getLang("utils.Debug_0") + std::string(10000, 'x'), getLang("utils.Debug_4") + R"({"sessionid":"***"})"));
}

TEST(Debug, TheConsoleEscapesPagesAndClears)
{
    Debug::initial(&Stage::instance().overlay());
    const auto console = Debug::_instance;
    Debug::Trace("</font><b>&", Debug::MessageType_Error);
    EXPECT_EQ(console->htmlText(), "<p><font color='#FF0000'>[错]&lt;/font&gt;&lt;b&gt;&amp;</font></p>");
    for (int i = 1; i < 50; ++i)
        Debug::Trace("line");

    const auto tap = [&](const char* button) { stroke({console->child(button)->stageBounds().center()}); };
    tap("open");
    stroke({{100, 100}, {100, 89}});
    EXPECT_EQ(console->scrollLine(), 0);
    // It takes 12 pixels of drag to move one line; the 11 before moved none.
    stroke({{100, 100}, {100, 88}});
    EXPECT_EQ(console->scrollLine(), 1);
    tap("panel/next");
    EXPECT_EQ(console->scrollLine(), 11);
    tap("panel/last");
    tap("panel/previous");
    // With 50 lines the last position is 50 - 16 = 34, and a page back takes off 10, giving 24.
    EXPECT_EQ(console->scrollLine(), 50 - 16 - 10);
    tap("panel/clear");
    EXPECT_EQ(console->htmlText(), "");
    tap("panel/close");
    EXPECT_FALSE(console->findChild("panel"));
}

} // namespace
} // namespace vaq::test

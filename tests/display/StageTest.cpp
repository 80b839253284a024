#include "platform/Window.h"
#include "tests/display/DisplayTest.h"

namespace vaq::test {
namespace {

using StageTest = DisplayTest;

// Whatever the window, the stage is laid out at least as large as the window's minimum; a window smaller than that on
// either side shows all of it, scaled down and centred, and a touch reaches what is drawn under it.
TEST_F(StageTest, AWindowBelowTheMinimumShowsTheMinimumScaledDownAndTouchesWhatItShows)
{
    struct Case {
        PixelSize window;
        Rect stageArea; // the stage's own, in its units
        Rect shown; // where the window shows it
    };
    const Case kCases[] = {
        {{720, 1280}, {0, 0, 720, 1280}, {0, 0, 720, 1280}},
        {{240, 320}, {0, 0, 240, 320}, {0, 0, 240, 320}},
        {{120, 1000}, {0, 0, 240, 1000}, {0, 250, 120, 500}},
        {{1000, 160}, {0, 0, 1000, 320}, {250, 0, 500, 160}},
        {{1, 8000}, {0, 0, 240, 8000}, {0, 3983.33, 1, 33.33}},
        {{8000, 1}, {0, 0, 8000, 320}, {3987.5, 0, 25, 1}},
    };
    const auto corner = place(stage, {0, 0}, 40, 40, 0xFF0000);
    watch(corner, "corner");
    for (const Case& each : kCases) {
        SCOPED_TRACE(fmt::format("{}x{}", each.window.width, each.window.height));
        stage.resize(each.window.width, each.window.height);
        corner->setPosition(stage.width() - 40, stage.height() - 40);
        EXPECT_EQ(stage.localBounds(), each.stageArea);
        const Rect shown = stage.stageBounds();
        for (const auto& [got, wanted] : {std::pair{shown.x, each.shown.x}, {shown.y, each.shown.y},
                 {shown.width, each.shown.width}, {shown.height, each.shown.height}})
            EXPECT_NEAR(got, wanted, 0.01);

        // The corner's last pixel, in the window.
        const Rect drawn = corner->stageBounds();
        const Point inside{drawn.right() - 0.01, drawn.bottom() - 0.01};
        EXPECT_EQ(stage.nodeAt(inside), corner);
        EXPECT_NE(stage.nodeAt({drawn.x - 0.5, drawn.y - 0.5}), corner);
        driver.tapAt(inside);
        EXPECT_THAT(takeLog(), ElementsAre("corner began", "corner ended", "corner tapped"));
    }

    // The picture is the window's, with the square in its lower right corner.
    stage.resize(120, 1000);
    corner->setPosition(200, 960);
    const Bitmap picture = driver.picture();
    EXPECT_EQ(picture.size, (PixelSize{120, 1000}));
    EXPECT_EQ(picture.colorAt(119, 749), 0xFF0000u);
    EXPECT_EQ(picture.colorAt(101, 731), 0xFF0000u);
    EXPECT_NE(picture.colorAt(119, 751), 0xFF0000u);
    EXPECT_NE(picture.colorAt(98, 749), 0xFF0000u);
}

} // namespace
// A driver draws only for a picture, unless it is to draw as the game's main loop does: once after a change, and not
// while the screen stands still.
TEST_F(StageTest, ADriverDrawsFramesAsTheGameDoesOnlyWhenAskedTo)
{
    constexpr int kSteps = 5;
    for (const bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "drawing" : "not drawing");
        driver.drawsFrames = drawing;
        stage.render();
        const int before = stage.framesDrawn();
        place(stage, {0, 0}, 40, 40);
        driver.step(kSteps);
        EXPECT_EQ(stage.framesDrawn() - before, drawing ? 1 : 0);
        driver.step(kSteps);
        EXPECT_EQ(stage.framesDrawn() - before, drawing ? 1 : 0);
    }
}

} // namespace vaq::test

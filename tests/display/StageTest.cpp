#include "display/Image.h"
#include "display/Texture.h"
#include "platform/Window.h"
#include "tests/display/DisplayTest.h"

#include <malloc.h>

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

// Headless, a frame is shown once it is drawn, as a swap shows it: the renderer keeps nothing of the frames before.
// A frame that is only sent on leaves the renderer behind, holding some megabytes for each frame that it owes.
TEST_F(StageTest, HeadlessFramesLeaveTheRendererHoldingNothingOfTheFramesBefore)
{
#ifdef VAQ_SANITIZE
    GTEST_SKIP() << "the sanitizers' heap tells nothing of its use";
#endif
    constexpr int kPictures = 40;
    constexpr int kImages = 200;
    constexpr int kFrames = 100;
    constexpr int kSide = 380;
    constexpr double kMostGrowthMb = 8;
    const auto heapMb = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024 / 1024;
    };
    std::vector<Ref<Texture>> pictures;
    for (int picture = 0; picture < kPictures; ++picture)
        pictures.push_back(Texture::fromColor(20 + picture, 20 + picture, 0x102030 * (picture % 7 + 1)));
    std::vector<Ref<Node>> images;
    for (int image = 0; image < kImages; ++image)
        images.push_back(place<Image>(stage, {0, 0}, pictures[image % kPictures]));
    double first = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Every image moves in every frame, so that no two frames draw alike.
        for (int image = 0; image < kImages; ++image)
            images[image]->setPosition({static_cast<double>((image * 7 + frame) % kSide),
                static_cast<double>((image * 13 + frame * 3) % kSide)});
        stage.render();
        Window::present();
        if (frame == 0)
            first = heapMb();
    }
    EXPECT_LT(heapMb() - first, kMostGrowthMb);
}

} // namespace vaq::test

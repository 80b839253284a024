#include "display/Painter.h"
#include "display/Image.h"
#include "display/Texture.h"
#include "tests/display/DisplayTest.h"

#include <functional>

namespace vaq::test {
namespace {

using PainterTest = DisplayTest;

constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;

int batchesOf(Node& root)
{
    Painter painter;
    painter.gather(root, {400, 400});
    return painter.batchCount();
}

// A quad joins an earlier batch of its picture past others that it does not overlap, and keeps its place where it
// overlaps one.
TEST_F(PainterTest, BatchesAPictureAcrossOthersOnlyWhereNothingBetweenOverlapsIt)
{
    const auto red = Texture::fromColor(30, 30, kRed);
    const auto blue = Texture::fromColor(30, 30, kBlue);
    struct Case {
        double blueAt;
        double secondRedAt;
        int batches;
    };
    for (const Case& each : {Case{50, 100, 2}, Case{20, 40, 3}, Case{50, 70, 3}}) {
        place<Image>(stage, {0, 0}, red);
        place<Image>(stage, {each.blueAt, 0}, blue);
        place<Image>(stage, {each.secondRedAt, 0}, red);
        EXPECT_EQ(batchesOf(stage), each.batches) << each.blueAt << " " << each.secondRedAt;
        const Bitmap picture = driver.picture();
        EXPECT_EQ(picture.colorAt(static_cast<int>(each.secondRedAt) + 5, 10), kRed);
        EXPECT_EQ(picture.colorAt(static_cast<int>(each.blueAt) + 5, 10), kBlue);
        EXPECT_EQ(picture.colorAt(static_cast<int>(each.blueAt) + 25, 10),
            each.secondRedAt < each.blueAt + 30 ? kRed : kBlue);
        stage.removeChildren();
    }
}

// An opaque quad over the whole screen hides what lies beneath it, which is left out; one that lets anything through
// is not enough.
TEST_F(PainterTest, LeavesOutWhatAnOpaqueScreenHides)
{
    place<Image>(stage, {0, 0}, Texture::fromColor(30, 30, kRed));
    place<Image>(stage, {50, 0}, Texture::fromColor(30, 30, kRed, 0.5));
    const auto cover = place(stage, {0, 0}, 400, 400, kBlue);
    place<Image>(stage, {100, 0}, Texture::fromColor(30, 30, kRed));
    EXPECT_EQ(batchesOf(stage), 2);
    EXPECT_EQ(driver.picture().colorAt(10, 10), kBlue);

    const auto seeThrough = [&](const std::function<void()>& change, const std::function<void()>& undo) {
        change();
        EXPECT_EQ(batchesOf(stage), 4);
        undo();
    };
    seeThrough([&] { cover->setAlpha(0.99); }, [&] { cover->setAlpha(1); });
    seeThrough([&] { cover->setX(1); }, [&] { cover->setX(0); });
    seeThrough(
        [&] {
            cover->setRotation(0.01);
            cover->setScale(2);
        },
        [&] {
            cover->setRotation(0);
            cover->setScale(1);
        });
    EXPECT_EQ(batchesOf(stage), 2);
}

} // namespace
} // namespace vaq::test

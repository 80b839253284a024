#include "display/Opacity.h"
#include "display/Image.h"
#include "display/Painter.h"
#include "display/Texture.h"
#include "tests/display/DisplayTest.h"
#include "tools/pack/Bitmap.h"

#include <cstring>

namespace vaq::test {
namespace {

// 130 wide, so that rows span three words: opaque but for a clear column at x = 100, a half-clear pixel at (70, 5)
// and a clear bottom row.
Bitmap mixedPage(PixelFormat format)
{
    Bitmap bitmap({130, 12}, format);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 130; ++x) {
            const int alpha = y == 11 || x == 100 ? 0 : x == 70 && y == 5 ? 128 : 255;
            const auto at = static_cast<std::size_t>(y * 130 + x);
            if (format == PixelFormat::Rgba8888) {
                bitmap.pixels[at * 4 + 3] = static_cast<std::uint8_t>(alpha);
            } else {
                const auto value = static_cast<std::uint16_t>(0x8880 | alpha >> 4);
                std::memcpy(&bitmap.pixels[at * 2], &value, sizeof value);
            }
        }
    }
    return bitmap;
}

TEST(Opacity, TellsWhetherEveryPixelOfABoxIsOpaque)
{
    struct Case {
        int left, top, right, bottom;
        bool opaque;
    };
    const Case cases[] = {
        {0, 0, 100, 11, false}, // the half-clear pixel
        {0, 0, 70, 11, true},
        {71, 0, 100, 11, true}, // across a word's edge
        {71, 0, 101, 11, false}, // the clear column
        {101, 0, 130, 11, true},
        {101, 0, 130, 12, false}, // the clear row
        {63, 6, 65, 7, true},
        {70, 5, 71, 6, false},
        {10, 3, 10, 8, false}, // empty
        {120, 0, 131, 4, false}, // beyond the page
        {-1, 0, 10, 4, false},
    };
    for (const PixelFormat format : {PixelFormat::Rgba8888, PixelFormat::Rgba4444}) {
        const Opacity opacity(mixedPage(format));
        for (const Case& box : cases)
            EXPECT_EQ(opacity.isOpaque(box.left, box.top, box.right, box.bottom), box.opaque)
                << box.left << "," << box.top << " to " << box.right << "," << box.bottom;
    }
    Bitmap clear({8, 8});
    EXPECT_FALSE(Opacity(clear).isOpaque(0, 0, 1, 1));
    EXPECT_FALSE(Opacity().isOpaque(0, 0, 1, 1));
    EXPECT_TRUE(Opacity::whole({8, 8}).isOpaque(0, 0, 8, 8));
    EXPECT_FALSE(Opacity::whole({8, 8}).isOpaque(0, 0, 9, 8));
}

using OpaqueDrawing = DisplayTest;

// A page of 128 x 128 with an opaque picture of 100 x 90 at (10, 12), in stripes that show any shift of its pixels,
// and clear around it; with `edged`, the packer has repeated its edge once around it.
Ref<Texture> stripedPicture(bool edged)
{
    pack::Bitmap picture(100, 90);
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 100; ++x)
            picture.pixels[static_cast<std::size_t>(y * 100 + x)] =
                0xFF000000u | (x * 37 % 256) << 16 | (y * 53 % 256) << 8 | 0x40;
    }
    pack::Bitmap page(128, 128);
    if (edged)
        page.place(picture, 10, 12);
    else
        for (int y = 0; y < 90; ++y)
            std::memcpy(&page.pixels[static_cast<std::size_t>((y + 12) * 128 + 10)], &picture.pixels[y * 100], 400);
    return Texture::fromBytes(page.toPng(), "striped.png")->region({10, 12, 100, 90});
}

int unblendedQuads(Node& root)
{
    Painter painter;
    painter.gather(root, {400, 400});
    return painter.unblendedQuads();
}

// Drawn without blending where it is opaque, a picture looks as it does blended: at its edges too, where smoothing
// reads the clear pixels beside it, at any scale, offset and mirroring.
TEST_F(OpaqueDrawing, LooksTheSameAsBlended)
{
    struct Case {
        Point at;
        Point scale;
        bool edged;
    };
    const Case cases[] = {
        {{20, 20}, {1, 1}, true},
        {{20, 20}, {1, 1}, false},
        {{10.3, 20.6}, {1.7, 1.3}, false},
        {{5.5, 7.25}, {0.8, 0.9}, true},
        {{5.5, 7.25}, {0.8, 0.9}, false},
        {{300.4, 40}, {-1.3, 1.5}, false},
        {{30, 380.2}, {2.1, -2.6}, false},
    };
    place(stage, {0, 0}, 400, 400, 0x336699);
    const int background = unblendedQuads(stage);
    for (const Case& each : cases) {
        const auto image = place<Image>(stage, each.at, stripedPicture(each.edged));
        image->setScale(each.scale.x, each.scale.y);
        const Bitmap opaque = driver.picture();
        EXPECT_GT(unblendedQuads(stage), background) << each.at.x;
        // Not quite opaque, so blended everywhere: the tint stays the same.
        image->setAlpha(0.999);
        EXPECT_EQ(unblendedQuads(stage), background);
        const Bitmap blended = driver.picture();
        int differing = 0;
        for (std::size_t at = 0; at < opaque.pixels.size(); ++at)
            differing += std::abs(opaque.pixels[at] - blended.pixels[at]) > 1;
        EXPECT_EQ(differing, 0) << "at " << each.at.x << "," << each.at.y << " scaled " << each.scale.x;
        image->removeFromParent();
    }
}

// What is not wholly opaque, or is too small to gain by it, is blended as before.
TEST_F(OpaqueDrawing, BlendsWhatIsNotWhollyOpaque)
{
    pack::Bitmap page(100, 100);
    for (uint32_t& pixel : page.pixels)
        pixel = 0xFF204080;
    page.pixels[50 * 100 + 50] = 0x80204080;
    const auto half = place<Image>(stage, {0, 0}, Texture::fromBytes(page.toPng(), "half.png"));
    driver.picture();
    EXPECT_EQ(unblendedQuads(stage), 0);
    half->removeFromParent();

    const auto small = place<Image>(stage, {0, 0}, stripedPicture(true));
    small->setScale(0.5);
    driver.picture();
    EXPECT_EQ(unblendedQuads(stage), 0);
    small->setScale(1);
    EXPECT_EQ(unblendedQuads(stage), 1);
}

} // namespace
} // namespace vaq::test

/*
 * Packs small solid pictures onto shared pages and checks what they draw and when pages come and
 * go. The tests read the static counters first and compare against those readings, so they don't
 * depend on what other texts hold. Room is given back by dropping the last Ref to a picture, which
 * makes the order of clearing the stage and the vectors part of what is tested.
 */
#include "display/TextPages.h"
#include "display/Image.h"
#include "display/Painter.h"
#include "display/Texture.h"
#include "tests/display/DisplayTest.h"

namespace vaq::test {
namespace {

using TextPagesTest = DisplayTest;

// Opaque, four bytes a pixel in the order red, green, blue, alpha: 0x00FF00 becomes 0, 255, 0,
// 255.
Bitmap solid(PixelSize size, Color color)
{
    Bitmap bitmap(size);
    for (size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        bitmap.pixels[at] = static_cast<std::uint8_t>(color >> 16);
        bitmap.pixels[at + 1] = static_cast<std::uint8_t>(color >> 8);
        bitmap.pixels[at + 2] = static_cast<std::uint8_t>(color);
        bitmap.pixels[at + 3] = 255;
    }
    return bitmap;
}

} // namespace

TEST_F(TextPagesTest, PicturesSideBySideOnAPageDrawAloneAndTogether)
{
    const int pages = TextPages::pageCount();
    const Color colors[] = {0xFF0000, 0x00FF00, 0x0000FF};
    std::vector<Ref<Texture>> pictures;
    for (const Color color : colors)
        pictures.push_back(TextPages::place(solid({30, 10}, color)));
    EXPECT_EQ(TextPages::pageCount(), pages + 1);

    // Stretched, as in a zoom, so that sampling reaches beyond each picture's edge.
    for (size_t at = 0; at < pictures.size(); ++at) {
        const auto image = place<Image>(stage, {20, 20 + 60.0 * static_cast<double>(at)}, pictures[at]);
        image->setScale(1.5);
    }
    Painter painter;
    painter.gather(stage, {400, 400});
    EXPECT_EQ(painter.batchCount(), 1) << "the pictures of one page are drawn together";
    const Bitmap screen = driver.picture();
    for (size_t at = 0; at < pictures.size(); ++at) {
        const int top = 20 + 60 * static_cast<int>(at);
        // Scaled by 1.5 a picture covers 45 x 15, from (20, top) to (65, top + 15), so this is its
        // middle.
        EXPECT_EQ(screen.colorAt(42, top + 7), colors[at]);
        // The scan goes two pixels beyond the picture at the left and top and three at the right
        // and bottom, where blended edges lie.
        for (int y = top - 2; y < top + 18; ++y) {
            for (int x = 18; x < 68; ++x) {
                const std::uint32_t seen = screen.colorAt(x, y);
                // Masking out the picture's own colour lets its edge fade to any shade, while a
                // single bit of another channel betrays a neighbour.
                EXPECT_EQ(seen & ~colors[at] & 0xFFFFFF, 0u) << "a neighbour shows at " << x << "," << y;
            }
        }
    }
    // The images hold the textures as well as the vector does, so both must let go before the page
    // is empty.
    stage.removeChildren();
    pictures.clear();
    EXPECT_EQ(TextPages::pageCount(), pages) << "an empty page is no longer drawn from";
    const int held = TextPages::heldPages();
    const auto again = TextPages::place(solid({30, 10}, colors[0]));
    EXPECT_EQ(TextPages::heldPages(), held) << "the page that emptied is used again";
}

TEST_F(TextPagesTest, FreedShelvesAreUsedAgainAndLargePicturesGoOnTheirOwn)
{
    const int pages = TextPages::pageCount();
    const int pictures = TextPages::pictureCount();
    const PixelSize size{100, 20};
    std::vector<Ref<Texture>> placed;
    while (TextPages::pageCount() < pages + 2)
        placed.push_back(TextPages::place(solid(size, 0xFFFFFF)));
    // The last one placed had opened the second page; without it the first page is left full.
    placed.pop_back();
    EXPECT_EQ(TextPages::pageCount(), pages + 1);

    // The first shelf, emptied, takes as many again.
    const auto perShelf = static_cast<size_t>(TextPages::kPageSize.width / (size.width + 2));
    placed.erase(placed.begin(), placed.begin() + static_cast<std::ptrdiff_t>(perShelf));
    for (size_t at = 0; at < perShelf; ++at)
        placed.push_back(TextPages::place(solid(size, 0xFFFFFF)));
    EXPECT_EQ(TextPages::pageCount(), pages + 1);
    // No room is left over, so one more must open a page: the pictures before it took just the
    // emptied shelf.
    placed.push_back(TextPages::place(solid(size, 0xFFFFFF)));
    EXPECT_EQ(TextPages::pageCount(), pages + 2);

    const int shared = TextPages::pictureCount();
    const auto large = TextPages::place(solid({TextPages::kLargestShared.width, 40}, 0xFFFFFF));
    // An unchanged count means that it went past the shared pages.
    EXPECT_EQ(TextPages::pictureCount(), shared);
    EXPECT_EQ(large->width(), TextPages::kLargestShared.width);

    placed.clear();
    EXPECT_EQ(TextPages::pageCount(), pages);
    EXPECT_EQ(TextPages::pictureCount(), pictures);
}

} // namespace vaq::test

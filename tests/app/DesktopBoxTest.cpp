/*
 * Draws message boxes into bitmaps and checks their layout from the bands of ink found inside the
 * frame, one band per line of text.
 */
#include "app/DesktopBox.h"
#include "tests/support/InkLines.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {

TEST(DesktopBoxPicture, DrawsThaiMarksOnTheirLetters)
{
    PixelArea button;
    const Bitmap picture = drawMessageBox(kMarkedThenBare, button);
    // The exact count guards the indexing below: band 0 is left out, and bands 1 and 2 are
    // compared with each other.
    const std::vector<InkBand> lines = inkBands(picture, kBoxFrameMargin);
    ASSERT_EQ(lines.size(), 3U);
    expectMarksOnTheirLetters(lines[1], lines[2]);
}

TEST(DesktopBoxPicture, BreaksALongPathAndWordWithinItsPaperAboveItsButton)
{
    const std::string path = "/home/somebody/.local/share/vaq/" + std::string(8, 'a') + "/a/folder/that/is/deep/"
        + "and/deeper/still/and/then/some/more/tavo.log";
    // Unlike the path, this has no slash or space to break at, so the wrapping must split the word
    // itself.
    const std::string word(120, 'w');
    for (const std::string& text : {path, "ไฟล์ " + path + " อ่านไม่ได้", word}) {
        SCOPED_TRACE(text);
        PixelArea button;
        const Bitmap picture = drawMessageBox("เกมเริ่มไม่ได้\n\n" + text, button);
        const std::vector<InkBand> lines = inkBands(picture, kBoxFrameMargin);
        // One headline plus at least two wrapped lines makes three; the blank line between them
        // leaves no ink and adds no band.
        ASSERT_GE(lines.size(), 3U) << "the headline, then the text on two lines or more";
        for (const InkBand& line : lines) {
            EXPECT_GT(line.left, kBoxFrameMargin + 8);
            EXPECT_LT(line.right, picture.size.width - kBoxFrameMargin - 8);
        }
        EXPECT_GT(button.y, lines.back().bottom);
        EXPECT_LE(button.y + button.height, picture.size.height - kBoxFrameMargin);
        EXPECT_GT(button.x, 0);
        EXPECT_LT(button.x + button.width, picture.size.width);
    }
}

} // namespace
} // namespace vaq::test

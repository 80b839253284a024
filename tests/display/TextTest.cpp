/*
 * Lays out, rasterises and edits mostly Thai text, and checks the results by measured sizes, by
 * the pixels of a 400 x 400 picture and by static counters. Pixel tests give letters, halo and
 * background pure colours, so that a pixel's colour tells which part it belongs to. The counters
 * are compared with a reading taken earlier in the same test. Where a test puts several fields on
 * the stage in turn, each is removed before the next is drawn, or their pixels would mix.
 */
#include "display/Painter.h"
#include "display/TextInput.h"
#include "display/TextLayout.h"
#include "display/TextPages.h"
#include "display/Texture.h"
#include "platform/Gl.h"
#include "platform/Window.h"
#include "tests/display/DisplayTest.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vaq::test {

using TextTest = DisplayTest;

namespace {
// Texts' pictures held, whether on shared pages or on pages of their own.
int pictures()
{
    // Live pages count the shared pages too, so these are taken out and the pictures on them put
    // in: 5 live pages, 2 of them shared and holding 7 pictures, give 5 - 2 + 7 = 10.
    return Texture::livePages() - TextPages::heldPages() + TextPages::pictureCount();
}
} // namespace

TEST_F(TextTest, ThaiWrapsBetweenWordsAndTheBoxSaysWhenItIsTooSmall)
{
    const double word = make<TextField>(400, 40, "โรงเรียน")->textWidth();
    // The text has no spaces, so line breaks can come only from knowing the words. A box of 1.3
    // words would have room for part of a second word; the width of one word, checked below, shows
    // that none was split.
    const auto field = stage.add<TextField>(word * 1.3, 60, "โรงเรียนโรงเรียนโรงเรียน");
    EXPECT_EQ(field->numLines(), 3);
    EXPECT_NEAR(field->textWidth(), word, 0.5);
    EXPECT_THAT(driver.cutOffTexts(), ElementsAre(HasSubstr("โรงเรียน")));

    field->setAutoScale(true);
    EXPECT_FALSE(field->isCutOff());
    field->setAutoScale(false);
    field->setLeading(-6);
    field->setAutoHeight(true);
    // Leading counts between lines and not after the last: three lines of 30 less two gaps of 6
    // give 78.
    EXPECT_EQ(field->height(), 3 * 30 - 2 * 6);
    EXPECT_FALSE(field->isCutOff());
    field->setWrap(false);
    // Unwrapped, the three words stand on one line in a box 1.3 words wide, and a height that
    // follows the text can't help with that.
    EXPECT_TRUE(field->isCutOff());

    // A new text is laid out once, though the height follows it; a height set by hand gives way to the text's.
    const int64_t layouts = TextField::layoutsMade();
    field->setText("โรงเรียน");
    EXPECT_EQ(field->height(), 30);
    field->setHeight(100);
    EXPECT_EQ(field->height(), 30);
    // The count covers the new text, the height set by hand and both readings of the height.
    EXPECT_EQ(TextField::layoutsMade() - layouts, 1);
}

// A text measures, wraps and is drawn alike at every size but for its scale.
TEST_F(TextTest, ATextScalesWithItsSize)
{
    const std::string line = "โรงเรียน ID:42";
    // Draws the line alone and returns the distance between its first and last red rows. The
    // thresholds leave out faint edge pixels. If nothing is drawn the result is -1 - 400 = -401,
    // which fails the comparison below rather than passing as a small height.
    const auto inkRows = [&](double size) {
        const auto field = place<TextField>(stage, {0, 0}, 400, 300, line, "", size, 0xFF0000);
        const Bitmap picture = driver.picture();
        field->removeFromParent();
        int top = 400;
        int bottom = -1;
        for (int at = 0; at < 400 * 400; ++at) {
            const Color color = picture.colorAt(at % 400, at / 400);
            if ((color >> 16 & 255) > 128 && (color >> 8 & 255) < 64) {
                top = std::min(top, at / 400);
                bottom = std::max(bottom, at / 400);
            }
        }
        return bottom - top;
    };
    const double width = make<TextField>(4000, 100, line, "", 20)->textWidth();
    const int lines = make<TextField>(width * 0.8, 1000, line + " " + line, "", 20)->numLines();
    const int rows = inkRows(20);
    // Two copies of the line are about 2.5 times as long as the box is wide, so they need a third
    // line.
    ASSERT_GT(lines, 2);
    for (const double size : {11.0, 17.5, 33.0, 64.0}) {
        SCOPED_TRACE(size);
        const double ratio = size / 20;
        // Width grows in step with the size: at 33 the ratio is 1.65. The allowance is half a unit
        // and one percent of the width at size 20.
        EXPECT_NEAR(make<TextField>(4000, 100, line, "", size)->textWidth(), width * ratio, 0.5 + 0.01 * width);
        const auto wrapped = make<TextField>(width * ratio * 0.8, 1000, line + " " + line, "", size);
        EXPECT_EQ(wrapped->numLines(), lines);
        EXPECT_NEAR(inkRows(size), rows * ratio, 2 + 0.05 * rows * ratio);
    }
}

TEST_F(TextTest, TextIsRasterisedOnlyWhenDrawnAndKeepsItsMarksColoursAndHalo)
{
    const int before = pictures();
    const auto field = place<TextField>(stage, {0, 100}, 200, 10, "", "", 40, 0xFF0000);
    // The first span names no colour and takes the field's red; the second brings its own green.
    // The byte 0xFF can't occur in UTF-8, and the text must be drawn in spite of it.
    field->setSpans({{"ที่ปู่", {}}, {"น้ำ\xFF", 0x00FF00}});
    field->setHalo(0x0000FF, 1);
    field->setScale(2);
    driver.advance(100);
    // Time has passed with the field on the stage, but no picture was asked for, so nothing has
    // been rasterised.
    EXPECT_EQ(pictures(), before);

    const Bitmap picture = driver.picture();
    std::map<Color, std::set<int>> rowsOf;
    // Rows are filed under the exact colour, so blended edge pixels land under keys that nobody
    // looks up.
    for (int at = 0; at < 400 * 400; ++at)
        rowsOf[picture.colorAt(at % 400, at / 400)].insert(at / 400);
    // Must come before the lines below, which take the first and last row of each set and need one
    // to be there.
    ASSERT_FALSE(rowsOf[0xFF0000].empty() || rowsOf[0x00FF00].empty() || rowsOf[0x0000FF].empty());
    // Two marks above and one below, far outside the low box; the halo goes round them all.
    EXPECT_GT(*rowsOf[0xFF0000].rbegin() - *rowsOf[0xFF0000].begin(), 70);
    // The halo's first row is above the topmost mark and its last row below the lowest, so it
    // isn't cut at the box or at the letters.
    EXPECT_LT(*rowsOf[0x0000FF].begin(), *rowsOf[0xFF0000].begin());
    EXPECT_GT(*rowsOf[0x0000FF].rbegin(), *rowsOf[0xFF0000].rbegin());
    field->removeFromParent();
    // The test still holds its Ref here: leaving the stage is enough to give up the picture,
    // without the field being destroyed.
    EXPECT_EQ(pictures(), before);
}

// A halo reaches its spread beyond the letters on every side; a shadow lies off them by its offset.
TEST_F(TextTest, AHaloSpreadsEvenlyAndAShadowLiesByItsOffset)
{
    constexpr double kScale = 2;
    struct Case {
        double spread;
        Point offset;
    };
    // A case without an offset tests the halo, the other the shadow. The 0.5 is not passed to
    // setShadow: it is the reach that the shadow is expected to have by itself.
    for (const Case& each : {Case{4, {}}, Case{0.5, {3, 2}}}) {
        SCOPED_TRACE(each.spread);
        const auto field = place<TextField>(stage, {20, 100}, 160, 60, "ทองคำ", "", 30, 0xFF0000, true);
        if (each.offset == Point{})
            field->setHalo(0x0000FF, 1, each.spread);
        else
            field->setShadow(0x0000FF, 1, each.offset);
        field->setScale(kScale);
        const Bitmap picture = driver.picture();
        field->removeFromParent();
        // The extents of each colour's strong pixels: left, top, right, bottom.
        std::map<Color, std::array<int, 4>> extents;
        for (int at = 0; at < 400 * 400; ++at) {
            const Color color = picture.colorAt(at % 400, at / 400);
            // Sorts each pixel into letters, halo or neither. Red is tested first, and whatever is
            // too weak in both channels goes under 0 with the background.
            const Color strong = (color >> 16 & 255) > 200 ? 0xFF0000 : (color & 255) > 200 ? 0x0000FF : 0;
            auto [box, added] = extents.try_emplace(strong, std::array{400, 400, -1, -1});
            // Starting from an inverted box, the first pixel of a colour sets all four sides and
            // later ones only widen them.
            box->second = {std::min(box->second[0], at % 400), std::min(box->second[1], at / 400),
                std::max(box->second[2], at % 400), std::max(box->second[3], at / 400)};
        }
        ASSERT_TRUE(extents.contains(0xFF0000) && extents.contains(0x0000FF));
        const auto& letters = extents[0xFF0000];
        const auto& halo = extents[0x0000FF];
        const double reach = each.spread * kScale;
        const Point shift = each.offset * kScale;
        // The halo of 4 at scale 2 reaches 8 pixels on all sides. For the shadow the reach is 1
        // and the shift (6, 4): its left edge lies 1 - 6 = -5 from the letters' edge, that is 5
        // pixels inside, and its right edge 1 + 6 = 7 outside.
        EXPECT_NEAR(letters[0] - halo[0], reach - shift.x, 1.5);
        EXPECT_NEAR(letters[1] - halo[1], reach - shift.y, 1.5);
        EXPECT_NEAR(halo[2] - letters[2], reach + shift.x, 1.5);
        EXPECT_NEAR(halo[3] - letters[3], reach + shift.y, 1.5);
    }
}

TEST_F(TextTest, APreparedTextHasItsPictureBeforeItIsDrawnAndLooksAsIfDrawnFirst)
{
    constexpr double kScale = 1.5;
    // Makes a new field each time, so that the prepared one can't borrow the picture of the one
    // drawn first.
    const auto makeField = [] {
        auto field = make<TextField>(200, 60, "ที่ปู่น้ำ", "", 30, 0xFF0000, true);
        field->setHalo();
        field->setPosition(20, 100);
        field->setScale(kScale);
        return field;
    };
    stage.addChild(makeField());
    const Bitmap drawnFirst = driver.picture();
    stage.removeChildren();

    const int before = pictures();
    const auto prepared = makeField();
    const Matrix matrix = stage.stageTransform() * prepared->transform();
    // The length of the matrix's first column is the horizontal scale on the screen, here the
    // field's 1.5 times the stage's own. The field is not on the stage yet, so the two transforms
    // are multiplied by hand.
    prepared->prepare(std::hypot(matrix.a, matrix.b));
    EXPECT_EQ(pictures(), before + 1);
    stage.addChild(prepared);
    EXPECT_EQ(driver.picture().pixels, drawnFirst.pixels);
    // Still one picture more: drawing took the prepared one and rasterised nothing again.
    EXPECT_EQ(pictures(), before + 1);
}

// Passing over the sizes at which an autoscaled text is surely cut off must never pass over one at which it fits.
TEST_F(TextTest, ALayoutForetellsOnlyCutsThatALayoutAtThatSizeMakes)
{
    struct Case {
        std::string text;
        Rect box;
        bool wrap;
        double leading;
    };
    const std::string words = "กระบี่ผ่าเมฆ Lv2 (กระบวนท่าที่สอง) ฟันศัตรูทั้งแถว";
    const Case cases[] = {
        {words, {0, 0, 180, 30}, false, 0},
        {words, {0, 0, 180, 60}, true, 0},
        {words, {0, 0, 120, 90}, true, -4},
        {"โรงเรียนโรงเรียนโรงเรียน", {0, 0, 90, 40}, true, 2},
        {"ID:10000101 500000/138", {0, 0, 100, 28}, true, 0},
    };
    for (const Case& each : cases) {
        TextFormat format{.size = 30, .bold = true, .leading = each.leading, .wrap = each.wrap};
        const auto first = layOutText({{each.text, {}}}, format, each.box);
        int foretold = 0;
        // Each step is 6 % smaller, from 28.2 and about 26.5 down to the last size above 8.
        for (double size = format.size * 0.94; size > 8; size *= 0.94) {
            format.size = size;
            // The forecast binds one way only: a no leaves open whether the text fits, so such
            // sizes are passed over here.
            if (!first->isSurelyCutOffAt(size))
                continue;
            ++foretold;
            EXPECT_TRUE(layOutText({{each.text, {}}}, format, each.box)->isCutOff()) << each.text << " at " << size;
        }
        // Without this, a forecast that says no at every size would pass.
        EXPECT_GT(foretold, 0) << each.text;
    }
}

// A frame lays out and rasterises new texts only for a while; the others follow in the next frames, oldest first.
TEST_F(TextTest, TextsThatAFrameHasNoTimeForArriveInTheNextFrames)
{
    // Even with no time at all a frame gets one text done, which gives the test a steady pace of
    // one a frame. The setting is static and outlives the test, so it is put back at the end.
    Painter::setTextTimePerFrame(std::chrono::microseconds(0));
    const Color colors[] = {0xFF0000, 0x00FF00, 0x0000FF};
    std::vector<Ref<TextField>> fields;
    for (int at = 0; at < 3; ++at)
        fields.push_back(place<TextField>(stage, {0, 100.0 * at}, 400, 90, "ทดสอบ", "", 60, colors[at]));
    // Yellow is not among the colours looked for. This field is last in the queue and leaves the
    // stage before its turn comes.
    const auto gone = place<TextField>(stage, {0, 300}, 400, 90, "ทดสอบ", "", 60, 0xFFFF00);
    // Tells by colour which of the three fields can be seen. In the order they were added the
    // flags must read true before false: {1, 1, 0} is right, {0, 1, 0} means that a later text
    // overtook an earlier one.
    const auto shownCount = [&](const Bitmap& picture) {
        std::vector<bool> shown(3);
        for (int at = 0; at < 400 * 400; ++at) {
            const auto found = std::ranges::find(colors, picture.colorAt(at % 400, at / 400));
            if (found != std::end(colors))
                shown[static_cast<size_t>(found - std::begin(colors))] = true;
        }
        EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater<>())) << "not the oldest first";
        return std::ranges::count(shown, true);
    };

    stage.render();
    EXPECT_EQ(shownCount(Gl::readPixels()), 1);
    EXPECT_TRUE(TextField::isWaiting());
    gone->removeFromParent();
    // Read after the first frame, so the first text is already in it and just the other two may be
    // added.
    const int before = pictures();
    std::vector<long> shown;
    // The bound of 20 frames ends the loop even if the stage never stops asking to be drawn.
    for (int frame = 0; Stage::needsDrawing() && frame < 20; ++frame) {
        stage.render();
        shown.push_back(shownCount(Gl::readPixels()));
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 3);
    EXPECT_FALSE(TextField::isWaiting());
    EXPECT_EQ(pictures(), before + 2) << "a text that left the stage while it waited was rasterised";

    // A text once drawn that changes is drawn in the very frame of the change: it never blanks.
    for (const auto& field : fields)
        field->setText("ทดสอบอีก");
    stage.render();
    EXPECT_EQ(shownCount(Gl::readPixels()), 3);
    EXPECT_FALSE(TextField::isWaiting());

    // A picture shows them all at once.
    for (const auto& field : fields)
        field->setText("ทดสอบใหม่");
    EXPECT_EQ(shownCount(driver.picture()), 3);
    Painter::setTextTimePerFrame();
}

TEST_F(TextTest, TheCaretMovesByWholeThaiClusters)
{
    const auto input = stage.add<TextInput>(300, 50);
    driver.fill(input, "น้ำที่ปู่");
    driver.press(Key::Left);
    // Left has stepped over the last cluster as a whole, its consonant, vowel and tone mark, so
    // the letter lands before all three.
    driver.type("x");
    EXPECT_EQ(input->text(), "น้ำที่xปู่");
    driver.press(Key::Home);
    driver.press(Key::Right);
    driver.press(Key::Delete);
    // Delete took the whole cluster after the caret, not just its consonant, which would have left
    // loose marks behind.
    EXPECT_EQ(input->text(), "น้ำxปู่");
    driver.press(Key::End);
    driver.press(Key::Backspace);
    // Backspace is finer than Delete: it takes off only the last mark and leaves the consonant
    // with its vowel.
    EXPECT_EQ(input->text(), "น้ำxปู");
    driver.tapAt({1, 20});
    EXPECT_EQ(input->caret(), 0u);
}

TEST_F(TextTest, FocusFollowsTouchesAndAMaskedInputGivesNothingAway)
{
    const auto name = stage.add<TextInput>(300, 50);
    const auto password = place<TextInput>(stage, {0, 100}, 300, 50);
    name->focusIn.connect(&owner, note("in"));
    name->focusOut.connect(&owner, note("out"));
    password->setMasked(true);
    password->setMaxChars(4);

    // The input has one line, so the line break is dropped and "abcdef" remains.
    driver.fill(name, "ab\r\ncdef");
    driver.press(Key::Copy);
    driver.tap(password);
    driver.press(Key::Paste);
    driver.press(Key::Copy);
    // The paste is cut to the four characters that the input may hold.
    EXPECT_EQ(password->text(), "abcd");
    // Had the masked input been copied, the clipboard would now read "abcd".
    EXPECT_EQ(Window::clipboard(), "abcdef");
    EXPECT_THAT(driver.texts(), ElementsAre("abcdef", "••••"));
    EXPECT_THAT(log, ElementsAre("in", "out"));
    password->removeFromParent();
    // An input that leaves the stage gives up the focus, though the test still holds it.
    EXPECT_FALSE(TextInput::focused());
}

} // namespace vaq::test

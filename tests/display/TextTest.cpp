#include "display/TextInput.h"
#include "display/Texture.h"
#include "platform/Window.h"
#include "tests/display/DisplayTest.h"

#include <cmath>

namespace vaq::test {

using TextTest = DisplayTest;

TEST_F(TextTest, ThaiWrapsBetweenWordsAndTheBoxSaysWhenItIsTooSmall)
{
    const double word = make<TextField>(400, 40, "โรงเรียน")->textWidth();
    const auto field = stage.add<TextField>(word * 1.3, 60, "โรงเรียนโรงเรียนโรงเรียน");
    EXPECT_EQ(field->numLines(), 3);
    EXPECT_NEAR(field->textWidth(), word, 0.5);
    EXPECT_THAT(driver.cutOffTexts(), ElementsAre(HasSubstr("โรงเรียน")));

    field->setAutoScale(true);
    EXPECT_FALSE(field->isCutOff());
    field->setAutoScale(false);
    field->setLeading(-6);
    field->setAutoHeight(true);
    EXPECT_EQ(field->height(), 3 * 30 - 2 * 6);
    EXPECT_FALSE(field->isCutOff());
    field->setWrap(false);
    EXPECT_TRUE(field->isCutOff());
}

TEST_F(TextTest, TextIsRasterisedOnlyWhenDrawnAndKeepsItsMarksColoursAndHalo)
{
    const int before = Texture::livePages();
    const auto field = place<TextField>(stage, {0, 100}, 200, 10, "", "", 40, 0xFF0000);
    field->setSpans({{"ที่ปู่", {}}, {"น้ำ\xFF", 0x00FF00}});
    field->setHalo(0x0000FF, 1);
    field->setScale(2);
    driver.advance(100);
    EXPECT_EQ(Texture::livePages(), before);

    const Bitmap picture = driver.picture();
    std::map<Color, std::set<int>> rowsOf;
    for (int at = 0; at < 400 * 400; ++at)
        rowsOf[picture.colorAt(at % 400, at / 400)].insert(at / 400);
    ASSERT_FALSE(rowsOf[0xFF0000].empty() || rowsOf[0x00FF00].empty() || rowsOf[0x0000FF].empty());
    // Two marks above and one below, far outside the low box; the halo goes round them all.
    EXPECT_GT(*rowsOf[0xFF0000].rbegin() - *rowsOf[0xFF0000].begin(), 70);
    EXPECT_LT(*rowsOf[0x0000FF].begin(), *rowsOf[0xFF0000].begin());
    EXPECT_GT(*rowsOf[0x0000FF].rbegin(), *rowsOf[0xFF0000].rbegin());
    field->removeFromParent();
    EXPECT_EQ(Texture::livePages(), before);
}

TEST_F(TextTest, APreparedTextHasItsPictureBeforeItIsDrawnAndLooksAsIfDrawnFirst)
{
    constexpr double kScale = 1.5;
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

    const int before = Texture::livePages();
    const auto prepared = makeField();
    const Matrix matrix = stage.stageTransform() * prepared->transform();
    prepared->prepare(std::hypot(matrix.a, matrix.b));
    EXPECT_EQ(Texture::livePages(), before + 1);
    stage.addChild(prepared);
    EXPECT_EQ(driver.picture().pixels, drawnFirst.pixels);
    EXPECT_EQ(Texture::livePages(), before + 1);
}

TEST_F(TextTest, TheCaretMovesByWholeThaiClusters)
{
    const auto input = stage.add<TextInput>(300, 50);
    driver.fill(input, "น้ำที่ปู่");
    driver.press(Key::Left);
    driver.type("x");
    EXPECT_EQ(input->text(), "น้ำที่xปู่");
    driver.press(Key::Home);
    driver.press(Key::Right);
    driver.press(Key::Delete);
    EXPECT_EQ(input->text(), "น้ำxปู่");
    driver.press(Key::End);
    driver.press(Key::Backspace);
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

    driver.fill(name, "ab\r\ncdef");
    driver.press(Key::Copy);
    driver.tap(password);
    driver.press(Key::Paste);
    driver.press(Key::Copy);
    EXPECT_EQ(password->text(), "abcd");
    EXPECT_EQ(Window::clipboard(), "abcdef");
    EXPECT_THAT(driver.texts(), ElementsAre("abcdef", "••••"));
    EXPECT_THAT(log, ElementsAre("in", "out"));
    password->removeFromParent();
    EXPECT_FALSE(TextInput::focused());
}

} // namespace vaq::test

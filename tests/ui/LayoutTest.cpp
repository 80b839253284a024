#include "base/Xml.h"
#include "display/MovieClip.h"
#include "platform/Files.h"
#include "platform/Loop.h"
#include "tests/support/BareClient.h"
#include "tests/support/FaultWatch.h"
#include "ui/layout/Loaders.h"
#include "ui/layout/UIParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kLibrary = R"(<x><TextureAtlas>
        <SubTexture name="frame" x="0" y="0" width="30" height="30"/></TextureAtlas></x>)";

constexpr const char* kLayout = R"(<anything>
        <groups>
            <g name="screen">
                <text name="txt_title" x="5" y="6" width="200" height="40" text="ชื่อ" size="20.9" color="ff0000"/>
                <img name="half" source="packedHalf" scale="2"/>
                <img name="back" source="frame" scale9="true" width="300" height="100"/>
                <group name="btnA" source="button" x="10"/>
                <group name="btnB" source="button" x="90"/>
                <mc name="mc_spin" source="spin" scale="0"/>
                <unknown name="ignored"/>
            </g>
            <g name="button"><img name="face" source="onSmallPage"/></g>
        </groups>
        <textures>
            <p page="01.png" scaleXY="0">
                <SubTexture name="packedHalf" x="0" y="0" width="10" height="20" scale="0.5"/>
                <SubTexture name="trimmed" width="8" height="8" frameX="-2" frameWidth="16" frameHeight="12"/>
            </p>
            <p page="02.png" scaleXY="2"><SubTexture name="onSmallPage" x="100" y="0" width="50" height="20"/></p>
        </textures>
        <grids><grid name="frame" x="10" y="10" width="10" height="10"/><grid name="nowhere"/></grids>
        <movieclips><m name="spin"><f source="trimmed"/><f source="packedHalf"/></m></movieclips>
    </anything>)";

Ref<UIGroup> parse(const char* document, const Ref<UIGroup>& library = {})
{
    const PageTable pages{{"01.png", Texture::empty(64, 64)}, {"02.png", Texture::empty(128, 64)}};
    return UIParser::parse(pages, Xml::parse(document).value(), library);
}

Ref<UIGroup> parseLibrary()
{
    return UIParser::parse(Texture::empty(32, 32), Xml::parse(kLibrary).value());
}

TEST(Layout, AHandWrittenFileBuildsEveryKindOfPart)
{
    const auto library = parseLibrary();
    const auto file = parse(kLayout, library);
    const auto screen = file->getUI("screen");
    EXPECT_THAT(file->getUINames(), ElementsAre("screen", "button"));
    EXPECT_EQ(screen->numChildren(), 6);

    const TextFormat& title = screen->text("txt_title")->format();
    EXPECT_EQ(std::tuple(title.size, title.color, title.hAlign, title.vAlign, title.leading),
        std::tuple(30.0, Color{0xFF0000}, HAlign::Left, VAlign::Top, -6.0));
    EXPECT_EQ(screen->image("half")->bounds(), (Rect{0, 0, 40, 80}));
    EXPECT_EQ(screen->child<Scale9Image>("back")->bounds(), (Rect{0, 0, 300, 100}));
    EXPECT_TRUE(library->getTexture("frame")) << "a grid over the library's texture leaves the library alone";
    EXPECT_EQ(screen->child("btnB")->bounds(), (Rect{90, 0, 25, 10}));
    EXPECT_EQ(screen->group("btnA")->nameUI, "button");
    EXPECT_NE(screen->child("btnA/face"), screen->child("btnB/face"));
    EXPECT_EQ(screen->child<MovieClip>("mc_spin")->bounds(), (Rect{0, 0, 16, 12}));
}

TEST(Layout, ACloneLosesHiddenStateAnimationAndAddedWidgets)
{
    const auto screen = parse(kLayout, parseLibrary())->getUI("screen");
    screen->child("btnA")->setVisible(false);
    screen->add<Sprite>()->setName("widget");
    const auto copy = screen->clone();

    EXPECT_TRUE(copy->child("btnA")->visible());
    EXPECT_FALSE(copy->findChild<MovieClip>("mc_spin"));
    EXPECT_FALSE(copy->findChild("widget"));
    for (const char* name : {"txt_title", "half", "back", "btnB", "mc_spin"})
        EXPECT_EQ(copy->child(name)->bounds(), screen->child(name)->bounds()) << name;
}

TEST(Layout, MissingSourcesAndCirclesAreSkipped)
{
    const auto file = parse(R"(<x><groups>
            <g name="a"><img source="lost"/><mc source="noClip"/><group name="inner" source="b"/><text name="kept"/></g>
            <g name="b"><group name="loop" source="a"/></g></groups></x>)");
    EXPECT_EQ(file->getUI("a")->numChildren(), 2);
    EXPECT_EQ(file->getUI("a")->group("inner")->numChildren(), 0);
    EXPECT_THAT(takeFaults(), testing::IsSupersetOf({HasSubstr("lost"), HasSubstr("noClip"), HasSubstr("place a")}));
}

struct PageLoaderTest : testing::Test, BareClient {
    void write(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(Files::replace(Files::folders().storage + "/" + name, bytes));
    }
};

// The pages of a layout are asked for together, so that their reads overlap, and answered once all have come; a
// load that replaces an unfinished one leaves it unanswered.
TEST_F(PageLoaderTest, PagesAreReadTogetherAndAnsweredOnceForTheLatestList)
{
    write("a.atf", std::string(1 << 20, 'a'));
    write("b.atf", "b");
    const int ioBefore = Loop::pendingIo();
    std::vector<SequenceLoader::Results> answers;
    const auto note = [&](const SequenceLoader::Results& results) { answers.push_back(results); };
    const auto loader = make<FileLoadLite>();
    loader->load(
        {"a.atf"}, [&](const SequenceLoader::Results&) { FAIL() << "a replaced load was answered"; }, "app-storage:/");
    loader->load({"a.atf", "missing.atf", "b.atf"}, note, "app-storage:/");
    EXPECT_EQ(Loop::pendingIo(), ioBefore + 4);
    EXPECT_TRUE(answers.empty());
    settle();
    ASSERT_EQ(answers.size(), 1U);
    SequenceLoader::Results& results = answers.front();
    ASSERT_EQ(results.size(), 3U);
    EXPECT_EQ(results["a.atf"].bytes, std::string(1 << 20, 'a'));
    EXPECT_EQ(results["missing.atf"].bytes, std::nullopt);
    EXPECT_EQ(results["b.atf"].bytes, "b");

    std::vector<std::string> empty;
    loader->load(empty, note);
    EXPECT_EQ(answers.size(), 2U); // nothing to wait for
}

} // namespace
} // namespace vaq::test

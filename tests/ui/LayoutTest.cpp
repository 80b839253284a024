/*
 * Feeds small layout documents to UIParser and checks the trees of nodes that come out, then
 * checks how FileLoadLite reads a layout's pages. A document is parsed against blank textures, and
 * getUI or newUI hands out its groups by name. Parts of a group are made, and their faults
 * reported, only when something looks into the group, so the order of looks, clones and takeFaults
 * calls matters in these tests. Whole trees are compared as text through describe, runaway ones by
 * number through countParts.
 */
#include "base/Xml.h"
#include "display/MovieClip.h"
#include "platform/Files.h"
#include "platform/Loop.h"
#include "tests/support/BareClient.h"
#include "tests/support/FaultWatch.h"
#include "ui/layout/Loaders.h"
#include "ui/layout/UIParser.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

// "frame" is on no page of the layout below, so "back" finds its texture only through the library.
constexpr const char* kLibrary = R"(<x><TextureAtlas>
        <SubTexture name="frame" x="0" y="0" width="30" height="30"/></TextureAtlas></x>)";

// Holds one of each kind of part, and odd values among them: an unknown tag, scales of 0, a grid
// for a texture that does not exist, and two instances of one group.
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
    // Blank pages are enough, as the tests look at sizes and structure and not at pixels.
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
    // The title, two pictures, two buttons and the clip make six; the unknown tag adds no part.
    EXPECT_EQ(screen->numChildren(), 6);

    const TextFormat& title = screen->text("txt_title")->format();
    EXPECT_EQ(std::tuple(title.size, title.color, title.hAlign, title.vAlign, title.leading),
        std::tuple(30.0, Color{0xFF0000}, HAlign::Left, VAlign::Top, -6.0));
    // The packed picture of 10x20 was stored at scale 0.5, so it stands for 20x40, and the part's
    // own scale of 2 makes that 40x80. The page's scaleXY of 0 changes nothing.
    EXPECT_EQ(screen->image("half")->bounds(), (Rect{0, 0, 40, 80}));
    EXPECT_EQ(screen->child<Scale9Image>("back")->bounds(), (Rect{0, 0, 300, 100}));
    EXPECT_TRUE(library->getTexture("frame")) << "a grid over the library's texture leaves the library alone";
    // The face is 50x20 on a page with scaleXY 2, which gives 25x10; the 90 is the place of the
    // instance.
    EXPECT_EQ(screen->child("btnB")->bounds(), (Rect{90, 0, 25, 10}));
    // nameUI tells which group of the file the instance was made from, while its node name is
    // btnA.
    EXPECT_EQ(screen->group("btnA")->nameUI, "button");
    EXPECT_NE(screen->child("btnA/face"), screen->child("btnB/face"));
    // The size of the clip's first frame, with the trimmed border counted in: 16x12 and not the
    // packed 8x8. A scale of 0 is taken as no scaling.
    EXPECT_EQ(screen->child<MovieClip>("mc_spin")->bounds(), (Rect{0, 0, 16, 12}));
}

TEST(Layout, ACloneLosesHiddenStateAnimationAndAddedWidgets)
{
    const auto screen = parse(kLayout, parseLibrary())->getUI("screen");
    screen->child("btnA")->setVisible(false);
    screen->add<Sprite>()->setName("widget");
    const auto copy = screen->clone();

    EXPECT_TRUE(copy->child("btnA")->visible());
    // The clip is not lost altogether: a part of that name is still there, with the same bounds,
    // but it no longer plays.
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
    // The picture and the clip without a source drop out; "inner" and "kept" remain.
    EXPECT_EQ(file->getUI("a")->numChildren(), 2);
    // Inside a, b would place a again, so that part is left out and b stays empty. This look also
    // makes b, and so must come before the faults are taken.
    EXPECT_EQ(file->getUI("a")->group("inner")->numChildren(), 0);
    EXPECT_THAT(takeFaults(), testing::IsSupersetOf({HasSubstr("lost"), HasSubstr("noClip"), HasSubstr("place a")}));
}

// Rows that place a badge, twice over, among other parts: the order of parts, names, kinds and places.
constexpr const char* kNested = R"(<x><groups>
        <g name="panel">
            <text name="title" text="หัว" width="100" height="20"/>
            <group name="row1" source="row" y="30"/>
            <img name="mid" source="dot" x="4"/>
            <group name="row2" source="row" y="60"/>
        </g>
        <g name="row">
            <img name="icon" source="dot"/><group name="badge" source="badge" x="40"/>
            <text name="label" text="ป้าย" x="10" width="50" height="20"/>
        </g>
        <g name="badge"><img name="face" source="dot" scale="2"/></g>
    </groups>
    <textures><p page="01.png"><SubTexture name="dot" x="0" y="0" width="8" height="8"/></p></textures></x>)";

// Sizes follow from the parts. In a row the badge ends at 40 + 16 = 56 and the label at 10 + 50 =
// 60, so the row is 60x20. The second row ends at 60 + 20 = 80 and the title is 100 wide, so the
// panel is 100x80.
constexpr const char* kNestedTree = R"(panel group:panel 0,0 100x80
  title text:หัว 0,0 100x20
  row1 group:row 0,30 60x20
    icon image 0,0 8x8
    badge group:badge 40,0 16x16
      face image 0,0 16x16
    label text:ป้าย 10,0 50x20
  mid image 4,0 8x8
  row2 group:row 0,60 60x20
    icon image 0,0 8x8
    badge group:badge 40,0 16x16
      face image 0,0 16x16
    label text:ป้าย 10,0 50x20
)";

// Every part of a tree in order, with what a screen reads of it.
std::string describe(const Node& node, int depth = 0)
{
    // What none of the casts below recognises is called an image, so a new kind of node needs a
    // case of its own here.
    std::string kind = "image";
    if (const auto* group = dynamic_cast<const UI*>(&node))
        kind = "group:" + group->nameUI;
    else if (const auto* text = dynamic_cast<const TextField*>(&node))
        kind = "text:" + text->text();
    else if (dynamic_cast<const Scale9Image*>(&node))
        kind = "scale9";
    const Rect box = node.bounds();
    std::string lines = fmt::format("{}{} {} {},{} {}x{}\n", std::string(static_cast<size_t>(depth) * 2, ' '),
        node.name(), kind, box.x, box.y, box.width, box.height);
    // Wider than the cast to UI above: a group that did not come from a layout is walked through
    // as well.
    if (const auto* group = dynamic_cast<const Sprite*>(&node)) {
        for (const Ref<Node>& child : group->children())
            lines += describe(*child, depth + 1);
    }
    return lines;
}

// Counts everything below the group but not the group itself. In the nested layout, a row has 4
// parts (icon, badge, face, label) and the panel 2 + 2 * (1 + 4) = 12.
int countParts(const Sprite& group)
{
    int count = 0;
    for (const Ref<Node>& child : group.children())
        count += 1 + (child->asSprite() ? countParts(*child->asSprite()) : 0);
    return count;
}

// However a group is first looked at, it comes out whole, in the layout's order, and each instance has its own nodes.
TEST(Layout, AGroupIsMadeWholeAtTheFirstLookWhereverThatFalls)
{
    const auto file = parse(kNested);
    EXPECT_THAT(file->getUINames(), ElementsAre("panel", "row", "badge"));
    EXPECT_TRUE(file->hasUI("badge"));
    EXPECT_FALSE(file->hasUI("nothing"));
    EXPECT_FALSE(file->getUI("nothing"));
    const auto panel = file->getUI("panel");
    // getUI keeps handing out one shared instance, so changes made to it are seen by later
    // callers; newUI below makes a separate one.
    EXPECT_EQ(file->getUI("panel"), panel);
    EXPECT_EQ(describe(*panel), kNestedTree);

    // A fresh file, so that the first look goes straight to the deepest part, before anything has
    // walked the groups above it.
    const auto deepFirst = parse(kNested)->getUI("panel");
    EXPECT_EQ(deepFirst->image("row2/badge/face")->scaleX(), 2);
    EXPECT_EQ(describe(*deepFirst), kNestedTree);

    const auto twin = file->newUI("panel");
    EXPECT_NE(twin, panel);
    EXPECT_EQ(twin->bounds(), panel->bounds()) << "measured before anything else";
    EXPECT_EQ(describe(*twin), kNestedTree);
    EXPECT_NE(twin->child("row1/badge/face"), panel->child("row1/badge/face"));
    EXPECT_NE(panel->child("row1/badge/face"), panel->child("row2/badge/face"));
    // The file's own "row" is a further instance, apart from the two that the panel places.
    EXPECT_NE(file->getUI("row")->child("badge"), panel->child("row1/badge"));

    const auto row = file->getUI("row");
    row->add<Sprite>()->setName("widget");
    std::vector<std::string> names;
    for (const Ref<Node>& part : row->children())
        names.push_back(part->name());
    EXPECT_THAT(names, ElementsAre("icon", "badge", "label", "widget"))
        << "an added widget goes over the layout's parts";
    // Asking for the unknown group "nothing" gave an empty reference and reported no fault.
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
}

TEST(Layout, AMissingSourceIsReportedWhenTheGroupThatPlacesItIsMade)
{
    const auto file = parse(R"(<x><groups>
            <g name="fine"><text name="t"/></g>
            <g name="broken"><group name="inner" source="holder"/></g>
            <g name="holder"><img name="gone" source="lost"/><text name="kept"/></g></groups></x>)");
    (void)file->getUI("fine")->bounds();
    const auto broken = file->getUI("broken");
    // Looking into "broken" makes "inner" as a part, but not yet the parts within it.
    EXPECT_TRUE(broken->findChild("inner"));
    EXPECT_THAT(takeFaults(), testing::IsEmpty()) << "the holder is still to be made";

    // Counting makes the holder: the lost picture is left out and reported, and the text stays.
    EXPECT_EQ(broken->group("inner")->numChildren(), 1);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("group holder cannot place lost")));
    (void)file->newUI("broken")->bounds();
    // takeFaults empties the list, so this message comes from the new instance, whose measuring
    // had to make its holder too.
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("group holder cannot place lost"))) << "each instance reports";
}

// Groups that place themselves, nest too deep or double at every level end, and say where they were cut.
TEST(Layout, RunawayNestingIsCutWhereverTheTreeIsWalkedFrom)
{
    std::string chain;
    std::string doubling;
    // 80 levels run past the cut at 64, so the chain is stopped by its depth and not by the
    // missing c80 at its end.
    for (int level = 0; level < 80; ++level) {
        chain +=
            fmt::format(R"(<g name="c{}"><text name="t"/><group name="next" source="c{}"/></g>)", level, level + 1);
        doubling += fmt::format(
            R"(<g name="d{0}"><group name="a" source="d{1}"/><group name="b" source="d{1}"/></g>)", level, level + 1);
    }
    const auto deep = parse(("<x><groups>" + chain + "</groups></x>").c_str())->getUI("c0");
    // Levels c0 to c63 have a text and a next group each, 128 parts; c64 keeps only its text,
    // which makes 129.
    EXPECT_EQ(countParts(*deep), 64 * 2 + 1);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("group c64 cannot place c65")));

    const auto wide = parse(("<x><groups>" + doubling + "</groups></x>").c_str())->getUI("d0");
    // Cloned before anything has counted the original, so the clone has to meet the bound by
    // itself and still come out equal.
    const auto copy = wide->clone();
    // Here depth alone is no help: with every level doubled, the first 15 levels would hold 2 + 4
    // + ... + 32768 = 65534 parts.
    EXPECT_LE(countParts(*wide), 50'001) << "the bound of parts for one instance";
    EXPECT_GT(countParts(*wide), 20'000);
    EXPECT_EQ(countParts(*copy), countParts(*wide));
    EXPECT_THAT(takeFaults(), testing::Contains(HasSubstr("cannot place d")));

    const auto circle = parse(R"(<x><groups><g name="a"><group name="b" source="b"/></g>
            <g name="b"><group name="back" source="a"/><group name="self" source="b"/></g></groups></x>)");
    EXPECT_EQ(countParts(*circle->getUI("b")), 1); // back, an empty a
    // In this order because b is made first and refuses itself; a is made only when the count
    // steps into "back", and then refuses the b that it stands in.
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("group b cannot place b"), HasSubstr("group a cannot place b")));
}

// A clone taken before anything looked at the group copies it whole, as one taken after.
TEST(Layout, ACloneOfAGroupNotYetLookedAtCopiesItWhole)
{
    const auto file = parse(kNested);
    const auto early = file->getUI("panel")->clone();
    const auto late = file->getUI("panel")->clone();
    EXPECT_EQ(describe(*early), describe(*late));
    // Takes the five letters of "panel" off the first line. The parts below the root keep their
    // names in the clone.
    EXPECT_EQ(describe(*early), std::string(kNestedTree).replace(0, 5, "")) << "a clone has no name";
    EXPECT_NE(early->child("row1/badge/face"), file->getUI("panel")->child("row1/badge/face"));
}

struct PageLoaderTest : testing::Test, BareClient {
    void write(const std::string& name, const std::string& bytes)
    {
        // A failed assertion here leaves only this helper; the test that called it is marked as
        // failed but runs on.
        ASSERT_TRUE(Files::replace(Files::folders().storage + "/" + name, bytes));
    }
};

// The pages of a layout are asked for together, so that their reads overlap, and answered once all have come; a
// load that replaces an unfinished one leaves it unanswered.
TEST_F(PageLoaderTest, PagesAreReadTogetherAndAnsweredOnceForTheLatestList)
{
    // A whole mebibyte beside a single byte, so that the files of one list differ widely in size.
    write("a.atf", std::string(1 << 20, 'a'));
    write("b.atf", "b");
    const int ioBefore = Loop::pendingIo();
    std::vector<SequenceLoader::Results> answers;
    const auto note = [&](const SequenceLoader::Results& results) { answers.push_back(results); };
    const auto loader = make<FileLoadLite>();
    loader->load(
        {"a.atf"}, [&](const SequenceLoader::Results&) { FAIL() << "a replaced load was answered"; }, "app-storage:/");
    loader->load({"a.atf", "missing.atf", "b.atf"}, note, "app-storage:/");
    // One read of the replaced load and three of the new one. All three are under way when load
    // returns, and the replaced read is not called back.
    EXPECT_EQ(Loop::pendingIo(), ioBefore + 4);
    EXPECT_TRUE(answers.empty());
    settle();
    ASSERT_EQ(answers.size(), 1U);
    SequenceLoader::Results& results = answers.front();
    ASSERT_EQ(results.size(), 3U);
    EXPECT_EQ(results["a.atf"].bytes, std::string(1 << 20, 'a'));
    // A file that cannot be read has an entry without bytes, and does not keep the others from
    // being answered.
    EXPECT_EQ(results["missing.atf"].bytes, std::nullopt);
    EXPECT_EQ(results["b.atf"].bytes, "b");

    std::vector<std::string> empty;
    loader->load(empty, note);
    // The answer to an empty list comes within load itself, with no turn of the loop in between.
    EXPECT_EQ(answers.size(), 2U); // nothing to wait for
}

} // namespace
} // namespace vaq::test

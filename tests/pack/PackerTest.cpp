/*
 * Writes small sources into a scratch folder, builds them and compares what comes out: tables,
 * layouts, page pixels or the error thrown. A Workshop is one such tree, filled with put before
 * build and read with built after it. The expression and sound tests skip the build and call the
 * evaluator and the player directly.
 */
#include "tools/pack/Packer.h"

#include "tests/support/Folders.h"
#include "tools/pack/Bitmap.h"
#include "tools/pack/Element.h"
#include "tools/pack/Expression.h"
#include "tools/pack/Sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Workshop {
    void put(const std::string& path, const std::string& text) const { writeFile(root / path, text); }
    size_t build() const { return buildPack({root / "content", root / "out", root / "src"}); }
    std::string built(const std::string& path) const { return readFile(root / "out" / path); }

    // root is initialised from scratch, so scratch must stay declared first.
    test::ScratchFolder scratch;
    fs::path root = scratch.path();
};

// Takes the first direct child whose tag or name fits and throws when none does, so lookups chain
// without null checks. The result points into parent, which must outlive it.
const Element& named(const Element& parent, const std::string& name)
{
    for (const Element& child : parent.children) {
        if (child.tag == name || child.get("name") == name)
            return child;
    }
    throw PackError("no " + name + " in " + toXml(parent));
}

TEST(PackExpression, Evaluates)
{
    const Scope scope{nullptr, {{"level", "7"}, {"none", ""}, {"order", "a_b"}}};
    // Power binds tighter than the minus sign. 1.15 * 100 falls just short of 115 in doubles, so
    // floor must forgive rounding. The 1 / 0 stands in the branch not taken, an empty text counts
    // as false, and pick counts from 0: 7 % 2 = 1 gives 'b, c'.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3 ^ 2 - 10 % 4}", "17"},
        {"{-2 ^ 2} {2 ^ -1} {10 - 3 - 2}", "-4 0.5 5"},
        {"{0.1 + 0.2} {floor(1.15 * 100)} {86400000 * 365000}", "0.3 115 31536000000000"},
        {"{level >= 7 and level < 8 ? 'x' + level : 1 / 0}", "x7"},
        {"{none or order} {pick(level % 2, 'a', 'b, c')} {after(order, '_')}", "a_b b, c b"},
        {"{{level}} {shade('#000000', 0.5)}", "{level} #808080"},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(interpolate(text, scope), value) << text;
}

TEST(Packer, BuildsTablesAndLanguage)
{
    const Workshop shop;
    // The inner range reads the outer e: 1 gives row 11 alone, 3 gives 31 and 32. A next of 0
    // passes although no hero has that id.
    shop.put("content/tables/hero.tsv",
        "# heroes\nid\tname\tnext>hero\n@for e 1,3\n@for n 1..{e > 1 ? 2 : 1}\n{e * 10 + n}\t00{n}\t{e > 1 ? 11 : "
        "0}\n");
    // These rows join the hero table with their own columns, and the missing rate becomes an empty
    // text.
    shop.put("content/tables/hero.arena.tsv", "id\tname\trate\r\n5\t\"{player}\"\\n\r\n");
    shop.put("content/lang/a.tsv", "a.B_0\tหนึ่ง\\nสอง\tgloss\n");
    // Neither the key joined with n nor the one in the comment may fail the build.
    shop.put("src/a.cpp", R"(getLang("a.B_0"); child("img_3"); getLang("a.B_" + n); // "a.B_9")");
    shop.build();

    EXPECT_EQ(shop.built("assets/sql.json"), R"({"hero":[{"id":11,"name":"001","next":0},
{"id":31,"name":"001","next":11},
{"id":32,"name":"002","next":11},
{"id":5,"name":"\"{player}\"\n","rate":""}]}
)");
    EXPECT_EQ(shop.built("embed/lang.json"), "{\"a.B_0\":\"หนึ่ง\\nสอง\"}\n");
}

TEST(Packer, ExpandsComponentsAndPacksTheirPictures)
{
    const Workshop shop;
    // The attributes of box are defaults a use may override. Its content lands in the slot, where
    // below is y + h, here 0 + 10.
    shop.put("content/art/kit.xml", R"(<let leaf="#00ff00"/>
        <def id="box" name="" x="0" y="0" w="20" h="10" fill="#ff0000">
          <pic name="{name}" at="{x} {y} {w} {h}"><rect width="{w}" height="{h}" fill="{fill}"/></pic><slot below="{y + h}"/>
        </def>)");
    shop.put("content/layouts/library/library/a.xml", R"(<texture name="frame" w="30" h="30" slice="10"/>)");
    shop.put("content/layouts/shop/01/a.xml", R"(<group name="main">
          <for i="1..2"><box name="red{i}" cx="100" y="{i * 50}"/></for>
          <box name="green" fill="{leaf}"><text name="title" y="{below}" size="28" color="leaf">a\nb</text></box>
          <img name="frame" source="frame" at="0 0 200 80"/>
          <pic name="window" at="0 0 30 40" texture="window" slice="4 20 6 2"/>
        </group>)");
    shop.build();

    // The window has 30 - 4 - 6 = 20 by 40 - 20 - 2 = 18 left to stretch.
    const Element ui = readElements(shop.root / "out/atfETC/ui/shop/01.ui").at(0);
    // Four margins are left, top, right and bottom: the stretched middle may lie low in the picture.
    EXPECT_THAT(toXml(named(named(ui, "grids"), "window")),
        AllOf(HasSubstr(R"(x="4")"), HasSubstr(R"(y="20")"), HasSubstr(R"(width="20")"), HasSubstr(R"(height="18")")));
    const Element& main = named(named(ui, "groups"), "main");
    // cx is the centre: 100 less half the width of 20 gives 90.
    EXPECT_EQ(named(main, "red2").get("x") + " " + named(main, "red2").get("y"), "90 100");
    EXPECT_EQ(named(main, "red1").get("source"), named(main, "red2").get("source"));
    EXPECT_THAT(toXml(named(main, "title")),
        AllOf(HasSubstr("y=\"10\""), HasSubstr("size=\"18\""), HasSubstr("color=\"00ff00\""), HasSubstr("a&#10;b")));
    EXPECT_THAT(toXml(named(main, "frame")), HasSubstr(R"(width="200" height="80" scale9="true")"));

    // Regions are in units, pages in pixels; the edge is repeated once, then the page is clear.
    const Bitmap page = Bitmap::fromPng(shop.built("atfETC/ui/shop/01.atf"));
    for (const auto& [part, colour] : {std::pair{"red1", 0xffff0000u}, {"green", 0xff00ff00u}}) {
        const Element& region = named(named(ui, "textures").children.at(0), named(main, part).get("source"));
        // A unit is 1.5 pixels, so the 20 by 10 box covers 30 by 15 and ends 14 rows down and 29
        // across. The index holds only if 1.5 * y is whole.
        const auto corner = static_cast<size_t>(1.5 * region.real("y") * page.width + 1.5 * region.real("x"));
        EXPECT_EQ(page.pixels.at(corner - 2), 0u);
        EXPECT_EQ(page.pixels.at(corner - 1), colour);
        EXPECT_EQ(page.pixels.at(corner + 14 * page.width + 29), colour);
    }
}

TEST(Packer, RemakesOnlyWhatChanged)
{
    const Workshop shop;
    // The delimiter x is needed because url(#g) is followed by a quote, which would end a plain
    // raw string. The fallback comes first, yet the drawn a.png must win.
    const auto art = [](const std::string& stop) {
        return R"x(<defs><linearGradient id="g"><stop stop-color=")x" + stop + R"x("/></linearGradient></defs>
            <png path="a.png" w="4" h="4" fallback="true"/>
            <png path="a.png" w="4" h="4"><rect width="4" height="4" fill="url(#g)"/></png>
            <png path="b.atf" w="4" h="4" etc1="true"><rect width="4" height="4"/></png>)x";
    };
    shop.put("content/art/a.xml", art("red"));
    shop.put("content/files/old.json", "1");
    shop.build();
    EXPECT_THAT(shop.built("b.atf"), testing::StartsWith("PKM 10"));
    EXPECT_EQ(shop.build(), 0u);

    shop.put("content/art/a.xml", art("blue"));
    fs::remove(shop.root / "content/files/old.json");
    // Only a.png uses the gradient, and removing old.json adds nothing to the count.
    EXPECT_EQ(shop.build(), 1u);
    EXPECT_EQ(Bitmap::fromPng(shop.built("a.png")).pixels.at(0), 0xff0000ffu);
    EXPECT_FALSE(fs::exists(shop.root / "out/old.json"));

    fs::remove(shop.root / "out/b.atf");
    EXPECT_EQ(shop.build(), 1u);
}

TEST(Packer, NamesTheFileAndLineOfAFault)
{
    // Each fault shows on the second line, where the message must place it. Margins of 2 above and
    // 7 below use up the whole height of 9.
    const std::array<std::string, 3> cases[] = {
        {"content/tables/a.tsv", "id\tnext>a\n1\t2", "next 2 is not an id"},
        {"content/tables/a.tsv", "id\n{levl}", "unknown name \"levl\""},
        {"content/lang/a.tsv", "a.B_0\tx\na.B_0\ty", "already at"},
        {"src/a.cpp", "\nshow(\"a.B_1\");", "lacks the key a.B_1"},
        {"content/layouts/a/a.xml", "<group name='a'>\n</grup>", "malformed XML"},
        {"content/layouts/a/a.xml", "<group name='a'>\n<img source='x'/></group>", "no texture x"},
        {"content/layouts/a/a.xml", "<group name='a'>\n<text colour='red'/></group>", "no attribute colour"},
        {"content/layouts/a/a.xml", "<group name='a'>\n<pic at='0 0 9 9' slice='1 2 3'/></group>", "four margins"},
        {"content/layouts/a/a.xml", "<group name='a'>\n<pic at='0 0 9 9' slice='1 2 3 7'/></group>", "nothing to"},
        {"content/art/a.xml", "<def id='a'><a/></def>\n<a/>", "without end"},
        {"content/art/a.xml", "<png path='a' w='2' h='2'>\n<rekt/></png>", "<rekt>"},
        {"content/art/a.xml", "\n<png path='../a' w='2' h='2'/>", "not a path inside"},
        {"content/sound/a.notes", "voice pluck\nH4", "not a note"},
    };
    for (const auto& [path, text, message] : cases) {
        const Workshop shop;
        shop.put("content/files/a", "");
        shop.put(path, text);
        EXPECT_THAT(
            [&] { shop.build(); }, ThrowsMessage<PackError>(AllOf(HasSubstr(path + ":2: "), HasSubstr(message))));
    }
}

TEST(PackSound, PlaysNotesAtTheirTimeAndPitch)
{
    const Workshop shop;
    // At tempo 60 a beat is a second. The line takes 2: a rest of 1, A4 for 0.5 and a rest that
    // keeps the 0.5. Its repeat puts A4 at 1 and 3 seconds.
    shop.put("a.notes", "tempo 60\nloop 4\nvoice flute\n-:1 A4:0.5 | -\nrepeat 2\n");
    const Samples samples = performNotes(shop.root / "a.notes");
    ASSERT_EQ(samples.size(), 4u * kSampleRate);

    // Counts upward zero crossings over a quarter of a second, so the result moves in steps of 4
    // Hz and a margin of 8 allows two crossings.
    const auto pitchFrom = [&](double seconds) {
        const auto start = static_cast<size_t>(seconds * kSampleRate);
        int cycles = 0;
        for (size_t i = start; i < start + kSampleRate / 4; ++i)
            cycles += samples[i] < 0 && samples[i + 1] >= 0;
        return cycles * 4;
    };
    EXPECT_EQ(pitchFrom(0.5), 0);
    EXPECT_NEAR(pitchFrom(1.1), 440, 8);
    EXPECT_NEAR(pitchFrom(3.1), 440, 8);
}

} // namespace
} // namespace vaq::pack

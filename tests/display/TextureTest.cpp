/*
 * Loads pictures from bytes, files and readers, and checks the pixels they draw and the faults
 * they report. Pages decode on other threads: stage.render() goes on without those that are late,
 * while driver.picture() shows them arrived, and the tests choose between the two on purpose. An
 * evicted page comes back through its reader, a released one only through refill. Faults gather
 * until takeFaults() is called, so a test that provokes one takes it and compares the whole list.
 * Readers held at a gate make the timing of a decode certain.
 */
#include "base/Xml.h"
#include "display/BitmapFont.h"
#include "display/Image.h"
#include "display/Picture.h"
#include "display/Scale9Image.h"
#include "display/TextField.h"
#include "display/TextureAtlas.h"
#include "platform/Files.h"
#include "platform/Gl.h"
#include "tests/display/DisplayTest.h"
#include "tests/support/FaultWatch.h"
#include "tests/support/Folders.h"
#include "tests/support/Gate.h"

#include <random>
#include <thread>

namespace vaq::test {
namespace {

using TextureTest = DisplayTest;

constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;

// Asks for each pixel's colour, row by row, and makes it opaque. The colour moves up a byte to
// make room for the alpha and is then read from the top: 0xFF0000 becomes 0xFF0000FF and is stored
// as 255, 0, 0, 255.
Bitmap paint(PixelSize size, const std::function<Color(int, int)>& colorAt)
{
    Bitmap bitmap(size);
    for (int at = 0; at < size.width * size.height; ++at) {
        const Color color = colorAt(at % size.width, at / size.width) << 8 | 255;
        for (int channel = 0; channel < 4; ++channel)
            bitmap.pixels[at * 4 + channel] = static_cast<std::uint8_t>(color >> (24 - 8 * channel));
    }
    return bitmap;
}

std::string plainPng(Color color, PixelSize size = {8, 8})
{
    return paint(size, [=](int, int) { return color; }).toPng();
}

// 20 x 20: blue, with a red border of 4.
std::string framedPng()
{
    // The inner rectangle takes in pixels 4 to 15 on both axes, leaving 0 to 3 and 16 to 19 red.
    return paint({20, 20}, [](int x, int y) {
        return Rect{4, 4, 12, 12}.contains({x + 0., y + 0.}) ? kBlue : kRed;
    }).toPng();
}

} // namespace

TEST_F(TextureTest, RegionsScale9AndFiltersDrawWhereTheyShould)
{
    const auto page = Texture::fromBytes(framedPng(), "frame.png");
    // The atlas is described at twice the page's size, so its numbers are halved: hit_1 is the 12
    // x 12 at (4, 4), just the blue part. Its frame is 40 x 30, and the negative frameX and frameY
    // put the picture at (10, 5) inside that.
    const TextureAtlas atlas(page, *Xml::parse(R"(<a>
        <SubTexture name="hit_2" x="0" y="0" width="8" height="8"/>
        <SubTexture name="hit_1" x="8" y="8" width="24" height="24" frameX="-20" frameY="-10" frameWidth="80" frameHeight="60"/>
        <SubTexture name="idle" x="0" y="0" width="2" height="2"/></a>)"),
        2);
    // The names come sorted, not in the order of the file: hits[0] is hit_1, though hit_2 is
    // listed first.
    const auto hits = atlas.getTextures("hit");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(stage.add<Image>(hits[0])->bounds(), (Rect{0, 0, 40, 30}));
    place<Scale9Image>(stage, {100, 0}, make<Scale9Textures>(page, Rect{6, 6, 8, 8}), 200, 100);
    const auto grey = place<Sprite>(stage, {0, 200});
    grey->add<Image>(page);
    grey->setFilter(Filter::Grey);
    place(stage, {100, 200}, 20, 20, 0xFFFFFF, 0.5);
    // The blur runs up and down only: 5 pixels above the square there is grey, while one pixel to
    // its left there is nothing.
    place(stage, {200, 200}, 20, 20)->setFilter(Filter::VerticalBlur);

    const Bitmap picture = driver.picture();
    // Pixels on both sides of the edges. The stretched frame runs from x = 100 to 300 and keeps
    // its border 4 wide, so blue goes from 104 to 295. Grey turns red into 0.299 x 255 = 76, which
    // is 0x4C, and half-transparent white over black gives 0x80.
    const std::vector<std::tuple<int, int, Color>> expected{{9, 5, 0}, {10, 5, kBlue}, {21, 16, kBlue}, {22, 16, 0},
        {103, 50, kRed}, {104, 50, kBlue}, {295, 95, kBlue}, {296, 95, kRed}, {300, 95, 0}, {1, 201, 0x4C4C4C},
        {110, 210, 0x808080}, {210, 210, 0xFFFFFF}, {210, 195, 0x404040}, {199, 210, 0}};
    for (const auto& [x, y, color] : expected)
        EXPECT_EQ(picture.colorAt(x, y), color) << x << "," << y;
}

TEST_F(TextureTest, ADensePageIsMeasuredInDesignUnits)
{
    // A PNG opens with an 8-byte signature and a header chunk of 25 bytes: length 4, type 4, data
    // 13, checksum 4. A text chunk may follow from there.
    constexpr size_t kAfterHeader = 33;
    // The chunk has 9 bytes of data: the keyword's 7, a zero and the digit. With length, type and
    // checksum that makes 21, given explicitly because the string holds zeros. The digit is a
    // literal of its own, since \0 followed by 2 would be read as one octal escape.
    const std::string chunk("\0\0\0\x09tEXtDensity\0"
                            "2"
                            "\x4E\xE4\x1D\x58",
        21);
    const auto page = Texture::fromBytes(framedPng().insert(kAfterHeader, chunk), "dense.png");
    // 20 pixels at density 2 measure 10 units.
    EXPECT_EQ(page->width(), 10);
    // The region starts at pixel 2 of the file, and scale 2 shows one file pixel on each screen
    // pixel. Screen column 1 is therefore file column 3, still border, and column 2 is column 4,
    // the first blue one.
    stage.add<Image>(page->region({1, 1, 4, 4}))->setScale(2);
    const Bitmap picture = driver.picture();
    EXPECT_EQ(picture.colorAt(1, 7), kRed);
    EXPECT_EQ(picture.colorAt(2, 7), kBlue);
}

TEST_F(TextureTest, AReleasedPageIsAFaultToDrawUntilItIsRefilled)
{
    const int before = Texture::livePages();
    const auto page = Texture::fromBytes(framedPng(), "frame.png");
    stage.add<Image>(page->region({4, 4, 12, 12}));
    EXPECT_EQ(driver.picture().colorAt(5, 5), kBlue);

    page->release();
    // Release gives the page up at once, although the texture and a region of it are still in use.
    EXPECT_EQ(Texture::livePages(), before);
    EXPECT_EQ(driver.picture().colorAt(5, 5), 0u);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("frame.png is released")));
    // The image on the stage holds a region of the old page and needs no change: the region draws
    // from the new contents.
    EXPECT_TRUE(page->refill(framedPng()));
    EXPECT_EQ(driver.picture().colorAt(5, 5), kBlue);
}

TEST_F(TextureTest, BrokenFilesGiveOneLineNamingThem)
{
    const std::string png = framedPng();
    // Nothing, something that is no picture, a PNG cut inside its header, one cut at its end, and
    // an ETC1 file whose 8 x 8 pixels need 32 bytes but have 5. All of these are refused on
    // loading.
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 20),
             png.substr(0, png.size() - 5), std::string("PKM 10\0\0\0\x08\0\x08\0\x08\0\x08short", 21)}) {
        EXPECT_FALSE(Texture::fromBytes(bytes, "bad.atf"));
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("bad.atf")));
    }
    std::string damaged = png;
    // Flips bits four bytes into the compressed data and leaves the chunks' lengths whole. Such a
    // file is accepted on loading, and the damage shows when it is decoded.
    damaged[png.find("IDAT") + 8] ^= 0x55;
    stage.add<Image>(Texture::fromBytes(damaged, "damaged.png"));
    driver.picture();
    // Drawn twice, because a page that failed must not be reported again in every frame.
    driver.picture();
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("damaged.png")));
}

// A frame waits for all its new pages at once: each must still land on its own quads, and a broken one on none.
TEST_F(TextureTest, NewPagesOfOneFrameEachDrawTheirOwnPicture)
{
    const auto plain = [](Color color) { return plainPng(color); };
    std::string damaged = framedPng();
    damaged[damaged.find("IDAT") + 8] ^= 0x55;
    const auto red = Texture::fromBytes(plain(kRed), "red.png");
    // A white ground, so that the broken page's place shows as white and can't be taken for
    // another page's colour.
    place(stage, {0, 0}, 80, 10, 0xFFFFFF);
    place<Image>(stage, {0, 0}, red);
    place<Image>(stage, {20, 0}, Texture::fromBytes(damaged, "damaged.png"));
    place<Image>(stage, {40, 0}, Texture::fromBytes(plain(kBlue), "blue.png"));
    // The first page once more, after the others, so the quads of one page don't lie next to each
    // other in drawing order.
    place<Image>(stage, {60, 0}, red);

    const Bitmap picture = driver.picture();
    for (const auto& [x, color] : {std::pair{4, kRed}, {24, Color{0xFFFFFF}}, {44, kBlue}, {64, kRed}})
        EXPECT_EQ(picture.colorAt(x, 4), color) << x;
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("damaged.png")));
}

// A page too large for one frame draws nothing until it has arrived, while the frames go on.
TEST_F(TextureTest, ALargePageArrivesInLaterFramesWithoutHoldingThemUp)
{
    constexpr PixelSize kLarge{1024, 1024};
    stage.add<Image>(Texture::fromBytes(paint(kLarge, [](int, int) { return kBlue; }).toPng(), "large.png"));
    // Draws a single frame without waiting; driver.picture() would hide the gap that is looked for
    // here.
    stage.render();
    EXPECT_EQ(Gl::readPixels().colorAt(5, 5), 0u);
    EXPECT_TRUE(Texture::isStreaming());
    // While a page is on its way the stage must ask for frames, or a main loop that draws only
    // after changes would never show it.
    EXPECT_TRUE(Stage::needsDrawing());

    // The decoding thread takes as long as the machine lets it: the frames go on until the page is there.
    const auto deadline = std::chrono::steady_clock::now() + kHangPatience;
    // Starts at 1 for the frame drawn above, so more than 2 means that at least two further frames
    // went by during the wait.
    int frames = 1;
    for (; Texture::isStreaming() && std::chrono::steady_clock::now() < deadline; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stage.render();
    }
    ASSERT_FALSE(Texture::isStreaming()) << "the page never arrived";
    EXPECT_GT(frames, 2);
    // The page may have arrived at the end of the last frame in the loop, after its drawing, so
    // one more frame is drawn.
    stage.render();
    EXPECT_EQ(Gl::readPixels().colorAt(5, 5), kBlue);
    EXPECT_EQ(Gl::readPixels().colorAt(395, 395), kBlue);
}

TEST_F(TextureTest, Etc1DecodesExactlyAsItsEncoderDoes)
{
    const ScratchFolder folder;
    // The left 16 columns are a smooth slope and the rest is noise, so that blocks of very
    // different kinds are decoded. The product is unsigned and wraps round.
    const auto noisy = [](int x, int y) {
        return static_cast<Color>(x < 16 ? x * 0x0F0301 + y * 0x800 : x * y * 2654435761u);
    };
    // Neither side is a multiple of the 4-pixel blocks of ETC1: 30 x 18 leaves half a block over
    // at the right and at the bottom, which the decoder must cut off.
    Files::replace(folder.path() + "/in.png", paint({30, 18}, noisy).toPng());
    // The test needs etc1tool on the path. The && passes on a failure of any step, so the
    // assertion stops the test before files that don't exist are read.
    const std::string command =
        "cd '" + folder.path() + "' && etc1tool in.png -o in.pkm && etc1tool in.pkm --decode -o out.png";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto decode = [&](const char* name) {
        return Bitmap::decode(Files::readPath(folder.path() + name).value()).value();
    };
    EXPECT_EQ(decode("/in.pkm").pixels, decode("/out.png").pixels);
}

// An evicted page is read again when next drawn: the frames go on while it comes, and it looks as before.
TEST_F(TextureTest, AnEvictedPageComesBackWhenDrawnAgain)
{
    int reads = 0;
    const std::string file = framedPng();
    const auto texture = Texture::fromBytes(file, "framed.png");
    texture->setReader([&reads, file]() -> std::optional<std::string> {
        ++reads;
        return file;
    });
    const auto unread = Texture::fromBytes(file, "unread.png");
    // White shows wherever an image draws nothing, which tells a page that is missing from one
    // drawn black.
    place(stage, {0, 0}, 60, 20, 0xFFFFFF);
    place<Image>(stage, {0, 0}, texture);
    place<Image>(stage, {30, 0}, unread);
    const Bitmap before = driver.picture();
    EXPECT_EQ(before.colorAt(10, 10), kBlue);

    texture->evict();
    unread->evict(); // has no reader, so keeps its page
    EXPECT_FALSE(texture->isReady());
    EXPECT_TRUE(unread->isReady());
    // This frame finds the page gone and asks for it, but goes on without it.
    stage.render();
    EXPECT_EQ(Gl::readPixels().colorAt(10, 10), 0xFFFFFFu) << "drawn before it has arrived";
    EXPECT_EQ(driver.picture().pixels, before.pixels);
    // The first picture came from the bytes given on loading; only the return after the eviction
    // used the reader.
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(texture->isReady());

    texture->evict();
    // A reader that returns nothing counts as a failed read, and the fault names the page.
    texture->setReader([] { return std::optional<std::string>(); });
    driver.picture();
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("framed.png")));
}

// Sixteen levels a channel, dithered: each pixel within a level, a flat area's mean within a fraction of one.
TEST_F(TextureTest, PagesFromFilesKeepTheirColoursInSixteenBits)
{
    // Red rises with x, green falls and blue rises at half the pace, so the channels pass their
    // levels at different places.
    const Bitmap ramp =
        paint({256, 8}, [](int x, int) { return static_cast<Color>(x << 16 | (255 - x) << 8 | x / 2); });
    const Bitmap packed = Bitmap::decode(ramp.toPng(), PixelFormat::Rgba4444).value();
    ASSERT_EQ(packed.pixels.size(), ramp.pixels.size() / 2);
    // Sixteen levels from 0 to 255 lie 255 / 15 = 17 apart.
    constexpr int kLevel = 17;
    // Averages over squares of 4 x 4 pixels, in which the dither's ups and downs should cancel
    // out.
    for (int x = 0; x < 256; x += 4) {
        std::array<int, 3> sum{};
        for (int y = 0; y < 4; ++y) {
            for (int dx = 0; dx < 4; ++dx) {
                const std::uint32_t color = packed.colorAt(x + dx, y);
                const std::uint32_t wanted = ramp.colorAt(x + dx, y);
                for (int channel = 0; channel < 3; ++channel) {
                    const int shift = 16 - 8 * channel;
                    const int got = static_cast<int>(color >> shift & 255);
                    EXPECT_LE(std::abs(got - static_cast<int>(wanted >> shift & 255)), kLevel) << x + dx;
                    sum[channel] += got;
                }
            }
        }
        // In the source the red of columns x to x + 3 averages x + 1.5. At x = 100 that is 101.5,
        // and the dithered 16 pixels must come within 4 of it, far closer than one level.
        EXPECT_NEAR(sum[0] / 16.0, x + 1.5, 4) << x;
    }
}

TEST_F(TextureTest, APictureShowsItsLatestSourceAndMayBeDroppedWhileLoading)
{
    const ScratchFolder folder;
    // Sources are relative names, looked up in the application folder, which is the scratch folder
    // here.
    Files::folders().application = folder.path();
    Files::replace(folder.path() + "/a.png", framedPng());
    // No such file exists. The source is replaced before it is loaded, so it must leave neither a
    // signal nor a fault, as the complete lists below show.
    const auto picture = stage.add<Picture>("stale.png");
    picture->loaded.connect(&owner, note("loaded"));
    picture->failed.connect(&owner, note("failed"));
    picture->setSource("a.png");
    picture->setSize(100, 40);
    // Dropped straight after its load was asked for: the result finds nobody waiting.
    stage.add<Picture>("a.png")->removeFromParent();
    const Bitmap shot = driver.picture();
    // The square picture keeps its shape in the 100 x 40 box: it grows to 40 x 40 and is centred
    // from x = 30 to 70. Column 29 is therefore bare and 31 lies in the border.
    EXPECT_EQ(shot.colorAt(29, 20), 0u);
    EXPECT_EQ(shot.colorAt(31, 20), kRed);

    picture->setSource("missing.png");
    driver.settle();
    EXPECT_THAT(log, ElementsAre("loaded", "failed"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("missing.png")));
}

TEST_F(TextureTest, ABitmapFontIsScaledKernedAlignedAndTinted)
{
    const auto description = Xml::parse(R"(<font><info size="10"/><common lineHeight="10"/>
        <chars><char id="49" x="1" y="1" width="8" height="8" xoffset="1" yoffset="1" xadvance="10"/></chars>
        <kernings><kerning first="49" second="49" amount="-1"/></kernings></font>)");
    BitmapFont::registerFont("digits", make<BitmapFont>(Texture::fromColor(10, 10, 0xFFFFFF), *description));
    // The font has no glyph for the question mark, and size 20 doubles a font of size 10.
    const auto field = stage.add<TextField>(100, 40, "1?1", "digits", 20, kRed);
    field->setHAlign(HAlign::Right);
    // The missing glyph takes no room, and the two ones are kerned as neighbours: (10 + 10 - 1) x
    // 2 = 38. Aligned right in 100 that starts at 62, and a line of 20 centred in 40 starts at 10.
    EXPECT_EQ(field->textBounds(), (Rect{62, 10, 38, 20}));
    const Bitmap picture = driver.picture();
    // The glyph's own offset of 1, doubled, moves its ink to (64, 12), two pixels in from the
    // corner of the text's bounds. White ink times the field's colour gives red.
    EXPECT_EQ(picture.colorAt(63, 20), 0u);
    EXPECT_EQ(picture.colorAt(64, 12), kRed);
}

// The frame thread lets go of a page whose reader is still at work, and the late result is dropped when it comes.
TEST_F(TextureTest, ReleasingOrEvictingAPageWhileItDecodesDoesNotWaitForIt)
{
    for (const bool evicting : {false, true}) {
        SCOPED_TRACE(evicting ? "evict" : "release");
        const int before = Texture::livePages();
        // Shared with the abandoned read, which may still be leaving the gate when this round ends.
        const auto gate = std::make_shared<Gate>();
        int reads = 0;
        const auto texture = Texture::fromBytes(plainPng(kBlue), "slow.png");
        texture->setReader([gate, &reads]() -> std::optional<std::string> {
            // The first read is held at the gate and would show red; the ones after it are blue.
            if (reads++ == 0) {
                // The read counts itself before it waits here, so an abandoned one no longer
                // touches the counter when the round ends.
                gate->pass();
                return plainPng(kRed);
            }
            return plainPng(kBlue);
        });
        const auto image = stage.add<Image>(texture);
        // Uses the bytes given on loading, so the reader has not been called yet.
        driver.picture();
        texture->evict();
        texture->prepare();
        Texture::streamPages({});
        // From here on the page is surely being read, so what follows hits it in the middle of its
        // decoding.
        ASSERT_TRUE(gate->awaitArrivals(1));

        // Were the frame thread to wait for the reader, this opens the gate after a while, and the test fails.
        std::thread watchdog([gate] {
            if (!gate->awaitOpen())
                gate->open();
        });
        if (evicting) {
            texture->evict();
        } else {
            // The image goes first, since drawing a released page is a fault.
            image->removeFromParent();
            texture->release();
        }
        // The gate is still closed unless the watchdog had to open it, which happens only if the
        // calls above took too long.
        const bool heldUp = gate->isOpen();
        // Must come before the join: the watchdog waits for the gate, and so does the read that
        // was held.
        gate->open();
        watchdog.join();
        EXPECT_FALSE(heldUp) << "the frame thread waited for the reader";

        if (!evicting) {
            EXPECT_EQ(Texture::livePages(), before);
            EXPECT_TRUE(texture->refill(plainPng(kBlue)));
            stage.add<Image>(texture);
        }
        // Red would mean that the late result of the abandoned read was taken after all.
        EXPECT_EQ(driver.picture().colorAt(4, 4), kBlue);
        // An evicted page is read a second time, past the gate. A released one is refilled from
        // bytes, so the held read stays the only one.
        EXPECT_EQ(reads, evicting ? 2 : 1);
        stage.removeChildren();
    }
}

// More broken readers than there are decoders: each page is reported once, naming it, and the next page still comes.
TEST_F(TextureTest, AReaderThatThrowsReportsItsPageAndTheDecodersGoOn)
{
    // Two errors with a message of their own, one from the standard library, and a thrown number
    // that is no exception object and so has no message to pass on.
    const std::vector<std::pair<std::string, std::function<std::string()>>> readers{
        {"unplugged.png", []() -> std::string { throw std::runtime_error("the disk went away"); }},
        {"huge.png", []() -> std::string { throw std::bad_alloc(); }},
        {"odd.png", []() -> std::string { throw 7; }},
        {"gone.png", []() -> std::string { throw std::runtime_error("no such file"); }},
    };
    std::vector<Ref<Texture>> pages;
    for (const auto& [name, read] : readers) {
        pages.push_back(Texture::fromBytes(plainPng(kRed), name));
        pages.back()->setReader([read = read] { return std::optional(read()); });
        // The bytes given on loading are sound; evicting the page makes the next drawing go
        // through the broken reader.
        pages.back()->evict();
        place<Image>(stage, {10. * static_cast<double>(pages.size()), 0}, pages.back());
    }
    EXPECT_EQ(driver.picture().colorAt(14, 4), 0u);
    std::vector<std::string> faults = takeFaults();
    ASSERT_EQ(faults.size(), readers.size());
    // Several decoders work at once, so the faults come in no fixed order.
    std::ranges::sort(faults);
    const std::vector<std::string> expected{"cannot read the picture gone.png: no such file",
        "cannot read the picture huge.png: std::bad_alloc",
        "cannot read the picture odd.png: its reader or decoder failed",
        "cannot read the picture unplugged.png: the disk went away"};
    EXPECT_EQ(faults, expected);
    // Ready means here that nothing more is awaited, not that there is a picture: a page whose
    // read failed must not keep a wait going.
    EXPECT_TRUE(std::ranges::all_of(pages, [](const auto& page) { return page->isReady(); }));

    place<Image>(stage, {100, 0}, Texture::fromBytes(plainPng(kBlue), "sound.png"));
    EXPECT_EQ(driver.picture().colorAt(104, 4), kBlue);
}

// A loading screen prepares its pictures whether a frame is drawn or not: the pages that have gone since leave no
// trace in the list of those on their way, and those still wanted stay in it.
TEST_F(TextureTest, PicturesPreparedWithoutAFrameKeepNothingOnceTheyAreGone)
{
    constexpr int kPictures = 3000;
    constexpr int kKeptEvery = 100;
    constexpr std::size_t kMostEntries = 300;
    const std::string file = plainPng(kBlue);
    std::vector<Ref<Texture>> kept;
    for (int picture = 0; picture < kPictures; ++picture) {
        const auto texture = Texture::fromBytes(file, fmt::format("{}.png", picture));
        texture->prepare();
        // Keeps 30 of the 3000. The others lose their last Ref at the end of their round, while
        // they are still waiting.
        if (picture % kKeptEvery == 0)
            kept.push_back(texture);
    }
    // The list may hold some entries of pages that have gone, but far fewer than the 2970 dropped.
    EXPECT_LE(Texture::waitingCount(), kMostEntries);
    EXPECT_TRUE(Texture::isStreaming());
    ASSERT_TRUE(Texture::finishStreaming());
    EXPECT_TRUE(std::ranges::all_of(kept, &Texture::isReady));
}

TEST_F(TextureTest, AWaitForPicturesEndsAtItsDeadlineNamingThePage)
{
    Gate gate;
    const auto texture = Texture::fromBytes(plainPng(kBlue), "stuck.png");
    // The gate is taken by reference and lives on this stack, so the read must be over before the
    // test ends. The wait after gate.open() sees to that.
    texture->setReader([&gate] {
        gate.pass();
        return std::optional(plainPng(kBlue));
    });
    texture->evict();
    stage.add<Image>(texture);
    texture->prepare();
    Texture::streamPages({});
    // Without this the deadline could pass before the read had begun.
    ASSERT_TRUE(gate.awaitArrivals(1));
    EXPECT_FALSE(Texture::finishStreaming(std::chrono::milliseconds(20)));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("stuck.png")));
    // Running out of time ends the wait, not the load: the page is still on its way and arrives
    // once the gate opens.
    EXPECT_TRUE(Texture::isStreaming());

    gate.open();
    EXPECT_TRUE(Texture::finishStreaming());
    EXPECT_EQ(driver.picture().colorAt(4, 4), kBlue);
}

// Many small pages evicted, released, refilled and drawn at random while they decode all end as they should.
TEST_F(TextureTest, PagesDroppedAtRandomWhileTheyDecodeEndAsTheyShould)
{
    constexpr std::size_t kPages = 48;
    constexpr std::size_t kColumns = 12;
    constexpr int kActions = 4000;
    constexpr int kReaderTurns = 500;
    constexpr int kFrameTurns = 50;
    const int before = Texture::livePages();
    // Each channel on one of the sixteen levels that the pages keep exactly.
    const auto colorOf = [](std::size_t at) {
        // Page 17 gets 0x110000 + 0x1100 + 0x33 = 0x111133. Sixteen reds by three greens keep the
        // 48 pages apart, and the blue keeps each of them from being the black of a bare stage.
        return static_cast<Color>(at % 16 * 0x110000 + at / 16 * 0x1100 + 0x33);
    };
    std::vector<Ref<Texture>> pages;
    std::vector<std::string> files;
    for (std::size_t at = 0; at < kPages; ++at) {
        files.push_back(plainPng(colorOf(at), {12, 12}));
        pages.push_back(Texture::fromBytes(files.back(), fmt::format("page{}.png", at)));
        pages.back()->setReader([file = files.back()] {
            // Long enough that the frame thread often lets go of a page while it is read.
            for (int turn = 0; turn < kReaderTurns; ++turn)
                std::this_thread::yield();
            return std::optional(file);
        });
    }
    // The fixed seed repeats the same actions in every run; what still varies is how far the
    // decoding threads have got at each of them.
    std::mt19937 chance(20240611);
    for (int action = 0; action < kActions; ++action) {
        const std::size_t at = chance() % kPages;
        const Ref<Texture>& page = pages[at];
        switch (chance() % 5) {
        case 0: page->evict(); break;
        case 1: page->release(); break;
        case 2:
            // Only a released page is refilled. Evicting, releasing and preparing go ahead
            // whatever state the page is in, since those mixtures are the point of the test.
            if (!page->isLoaded()) {
                EXPECT_TRUE(page->refill(files[at]));
            }
            break;
        case 3: page->prepare(); break;
        default:
            // A frame: what has come goes to graphics memory, and the readers have a moment to get on.
            Texture::streamPages(std::chrono::microseconds(50));
            for (int turn = 0; turn < kFrameTurns; ++turn)
                std::this_thread::yield();
        }
    }
    for (std::size_t at = 0; at < pages.size(); ++at) {
        // A released page has to be refilled by hand, or drawing it would be a fault. One that is
        // merely evicted comes back through its reader.
        if (!pages[at]->isLoaded()) {
            EXPECT_TRUE(pages[at]->refill(files[at]));
        }
        const auto column = static_cast<double>(at % kColumns);
        const auto row = static_cast<double>(at / kColumns);
        place<Image>(stage, {column * 20, row * 20}, pages[at]);
    }
    const Bitmap picture = driver.picture();
    // Each page counts once: none was lost, and no decode that was dropped has left a page behind.
    EXPECT_EQ(Texture::livePages(), before + static_cast<int>(kPages));
    for (std::size_t at = 0; at < pages.size(); ++at) {
        // Cells are 20 apart and the pictures 12 wide, so 6 is the middle of one. Page 17 is in
        // column 5 of row 1, drawn at (100, 20) and read at (106, 26).
        const auto x = static_cast<int>(at % kColumns * 20 + 6);
        const auto y = static_cast<int>(at / kColumns * 20 + 6);
        EXPECT_EQ(picture.colorAt(x, y), colorOf(at)) << at;
    }
}

} // namespace vaq::test

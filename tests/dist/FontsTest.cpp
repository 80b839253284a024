// Without its fonts, or with a damaged one, the client draws its texts blank: it says which font it could not find or
// draws nothing, on standard error and in its log, rather than leave the player to guess.
#include "tests/dist/Running.h"
#include "tests/support/Folders.h"

#include <csignal>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using testing::HasSubstr;
using testing::Not;

// No server answers there: the client asks and waits, which is all that this needs of it.
const std::vector<std::string> kArguments = {"--zones", "http://127.0.0.1:9/mxserver/main.php"};
constexpr std::string_view kNoFont = "cannot find the font Laksaman, nor any other font: every text is blank";
constexpr std::string_view kBlankThai = "draws no letters of the game's Thai texts";
constexpr std::string_view kBlankBoldThai = "draws no letters of the game's bold Thai texts";
const std::filesystem::path kLaksaman = "/usr/share/fonts/truetype/tlwg/Laksaman.ttf";
const std::filesystem::path kLaksamanBold = "/usr/share/fonts/truetype/tlwg/Laksaman-Bold.ttf";
const std::filesystem::path kFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

std::string contentOf(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Until it is up, then ended as the window's close ends it, which writes its log.
std::string runClient(const std::string& home, const std::vector<std::string>& settings)
{
    Running client(binFolder() / "vaq", kArguments, home, settings);
    EXPECT_TRUE(client.waitForOutput(kClientIsUp)) << client.output();
    ::kill(client.pid(), SIGTERM);
    EXPECT_EQ(client.waitForEnd().value_or("not at all"), "with status 0");
    return client.output();
}

TEST(Fonts, AClientThatFindsNoFontSaysSo)
{
    const ScratchFolder home;
    const std::string config = home.path() + "/fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const std::string log = home.path() + "/state/vaq/logs/tavo.log";

    EXPECT_THAT(runClient(home.path(), {"FONTCONFIG_FILE=" + config}), HasSubstr(fmt::format("vaq: {}\n", kNoFont)));
    EXPECT_THAT(contentOf(log), HasSubstr(kNoFont));

    // Where the fonts are installed, as where this runs, nothing is said of them.
    EXPECT_THAT(runClient(home.path(), {}), Not(HasSubstr("cannot find the font")));
}

// A copy of the font's file, damaged as a broken disk or a cut download would, beside an intact fallback.
struct FontDamage {
    const char* name;
    std::function<void(std::string&)> spoil;
    /// Of the bold face, beside a whole regular one, after a run has had fontconfig cache it whole: cut at once, the
    /// file would be taken for another font, and bold texts set in the regular face.
    bool bold = false;
};

// Fills the table of the glyphs' outlines with zeros, which leaves the font listed and every letter empty.
void blankOutlines(std::string& font)
{
    const auto number = [&](size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int byte = 0; byte < bytes; ++byte)
            value = value << 8 | static_cast<unsigned char>(font.at(at + byte));
        return value;
    };
    constexpr size_t kTables = 12;
    constexpr size_t kEntry = 16;
    for (size_t entry = 0; entry < number(4, 2); ++entry) {
        const size_t at = kTables + entry * kEntry;
        if (font.compare(at, 4, "glyf") == 0)
            std::fill_n(font.begin() + number(at + 8, 4), number(at + 12, 4), '\0');
    }
}

const FontDamage kFontDamages[] = {
    {"CutTo30Percent", [](std::string& font) { font.resize(font.size() * 3 / 10); }},
    {"OutlinesBlank", &blankOutlines},
    {"BoldCutTo30PercentOnceCached", [](std::string& font) { font.resize(font.size() * 3 / 10); }, true},
    {"Whole", [](std::string&) {}},
};

class DamagedFont : public testing::TestWithParam<FontDamage> {};

TEST_P(DamagedFont, IsNamedWhenItDrawsNoLetters)
{
    if (!std::filesystem::exists(kLaksaman) || !std::filesystem::exists(kLaksamanBold)
        || !std::filesystem::exists(kFallback))
        GTEST_SKIP() << "the fonts are not installed where Debian puts them";
    const ScratchFolder home;
    const std::string fonts = home.path() + "/fonts";
    std::filesystem::create_directories(fonts);
    std::filesystem::copy_file(kFallback, fonts + "/" + kFallback.filename().string());
    const std::filesystem::path& spoiled = GetParam().bold ? kLaksamanBold : kLaksaman;
    const std::filesystem::path& whole = GetParam().bold ? kLaksaman : kLaksamanBold;
    std::filesystem::copy_file(whole, fonts + "/" + whole.filename().string());
    const std::string config = home.path() + "/fonts.conf";
    std::ofstream(config) << fmt::format(
        "<?xml version=\"1.0\"?>\n<fontconfig><dir>{0}</dir><cachedir>{0}/cache</cachedir></fontconfig>\n", fonts);
    std::string font = contentOf(spoiled);
    if (GetParam().bold) {
        std::filesystem::copy_file(spoiled, fonts + "/" + spoiled.filename().string());
        std::filesystem::create_directories(fonts + "/cache");
        runClient(home.path(), {"FONTCONFIG_FILE=" + config});
    }
    GetParam().spoil(font);
    // In place, where it is cached already: the folder's time stays, so that its cache is still taken for true.
    std::ofstream(fonts + "/" + spoiled.filename().string(), std::ios::binary) << font;

    const std::string output = runClient(home.path(), {"FONTCONFIG_FILE=" + config});
    const std::string named = GetParam().bold
        ? fmt::format("vaq: the font Laksaman ({}/Laksaman-Bold.ttf) {}", fonts, kBlankBoldThai)
        : fmt::format("vaq: the font Laksaman ({}/Laksaman.ttf) {}", fonts, kBlankThai);
    if (std::string_view(GetParam().name) == "Whole") {
        EXPECT_THAT(output, Not(HasSubstr("draws no letters")));
    } else {
        EXPECT_THAT(output, HasSubstr(named));
        EXPECT_THAT(contentOf(home.path() + "/state/vaq/logs/tavo.log"), HasSubstr(named.substr(sizeof "vaq:")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Copies, DamagedFont, testing::ValuesIn(kFontDamages), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vaq::test

// Without its fonts the client draws its texts blank: it says which font it could not find, on standard error and in
// its log, rather than leave the player to guess.
#include "tests/dist/Running.h"
#include "tests/support/Folders.h"

#include <csignal>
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

} // namespace
} // namespace vaq::test

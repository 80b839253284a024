// Each file of the pack that the client reads as it starts, damaged in each way that a disk, a download or a hand
// damages one, in a copy of the pack made of links to the built one. A file that the game cannot start without ends
// it, saying which file (in the start's box on a desktop); one of the first screen is named in the game's own box; one
// that it can do without, such as its music, is named in its log while it plays on.
#include "tests/dist/Running.h"
#include "tests/support/Folders.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;

// No server answers there: the client asks and waits, which is all that this needs of it.
constexpr const char* kZones = "http://127.0.0.1:9/mxserver/main.php";

std::string contentOf(const fs::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

enum class Need {
    ToStart, ///< the game ends, naming the file
    ForTheFirstScreen, ///< the game's own box names it
    Not, ///< the log names it, and the game plays on
};

struct StartFile {
    const char* path;
    Need need;
};

void PrintTo(const StartFile& file, std::ostream* out)
{
    *out << file.path;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& file, const std::string& whole)> make;
};

const Damage kDamages[] = {
    {"cut",
        [](const fs::path& file, const std::string& whole) {
            std::ofstream(file, std::ios::binary) << whole.substr(0, whole.size() / 2);
        }},
    {"empty", [](const fs::path& file, const std::string&) { std::ofstream(file, std::ios::binary).flush(); }},
    {"folder", [](const fs::path& file, const std::string&) { fs::create_directory(file); }},
    {"fifo", [](const fs::path& file, const std::string&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    {"noise",
        [](const fs::path& file, const std::string& whole) {
            std::string noise(whole.size(), '\0');
            std::mt19937 random(static_cast<unsigned>(whole.size()));
            for (char& byte : noise)
                byte = static_cast<char>(random());
            std::ofstream(file, std::ios::binary) << noise;
        }},
};

class StartFiles : public testing::TestWithParam<StartFile> {};

// The five damages of one file are started side by side, each in its own copy of the pack and its own folders.
TEST_P(StartFiles, EachDamageIsSaidNamingTheFile)
{
    const StartFile& file = GetParam();
    const ScratchFolder scratch;
    const std::string whole = contentOf(packFolder() + "/" + file.path);
    ASSERT_FALSE(whole.empty()) << "the built pack lacks " << file.path;
    std::vector<std::unique_ptr<Running>> runs;
    for (const Damage& damage : kDamages) {
        const fs::path home = fs::path(scratch.path()) / damage.name;
        const fs::path pack = home / "pack";
        for (const auto& entry : fs::recursive_directory_iterator(packFolder())) {
            const fs::path copy = pack / fs::relative(entry.path(), packFolder());
            entry.is_directory() ? (void)fs::create_directories(copy) : fs::create_symlink(entry.path(), copy);
        }
        fs::remove(pack / file.path);
        damage.make(pack / file.path, whole);
        runs.push_back(std::make_unique<Running>(
            binFolder() / "vaq", std::vector<std::string>{"--content", pack, "--zones", kZones}, home));
    }
    // One guard against a hang for all five, which run side by side: a broken start fails within it.
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    const auto until = [&](const std::function<bool()>& condition) {
        return waitFor(condition, deadline - std::chrono::steady_clock::now());
    };
    for (size_t each = 0; each < runs.size(); ++each) {
        SCOPED_TRACE(kDamages[each].name);
        Running& client = *runs[each];
        const fs::path log = fs::path(scratch.path()) / kDamages[each].name / "state/vaq/logs/tavo.log";
        const auto says = [&](const std::string& text) { return client.output().find(text) != std::string::npos; };
        switch (file.need) {
        case Need::ToStart:
            // Ended with the test, should it play on.
            if (!until([&] { return !vaq::test::runs(client.pid()); })) {
                ADD_FAILURE() << "it plays on";
                continue;
            }
            EXPECT_EQ(client.waitForEnd().value_or("not at all"), "with status 1");
            EXPECT_THAT(client.output(), testing::ContainsRegex(fmt::format("vaq: [^\n]*{}", file.path)));
            continue;
        case Need::ForTheFirstScreen:
            EXPECT_TRUE(until([&] {
                return says(fmt::format("vaq: the content pack's {} is missing or damaged\n", file.path));
            })) << client.output();
            break;
        case Need::Not:
            EXPECT_TRUE(until([&] { return contentOf(log).find(file.path) != std::string::npos; })) << contentOf(log);
            EXPECT_TRUE(until([&] { return says(std::string(kClientIsUp)); })) << client.output();
            break;
        }
        ::kill(client.pid(), SIGTERM);
        EXPECT_EQ(client.waitForEnd().value_or("not at all"), "with status 0");
    }
}

// What the client reads before its first screen is up, each in the order that it reads them.
INSTANTIATE_TEST_SUITE_P(Pack, StartFiles,
    testing::Values(StartFile{"embed/lang.json", Need::ToStart}, StartFile{"embed/logo.png", Need::Not},
        StartFile{"assets/sql.json", Need::ToStart}, StartFile{"embed/skin.ui", Need::ToStart},
        StartFile{"embed/skin.png", Need::ToStart}, StartFile{"atfETC/ui/library/library.ui", Need::ToStart},
        StartFile{"atfETC/ui/library/01.atf", Need::ToStart}, StartFile{"atfETC/ui/library/02.atf", Need::ToStart},
        StartFile{"atfETC/bitmapFont/numFont.xml", Need::ToStart},
        StartFile{"atfETC/bitmapFont/numFont.atf", Need::ToStart},
        StartFile{"atfETC/bitmapFont/vipFont.xml", Need::ToStart},
        StartFile{"atfETC/bitmapFont/vipFont.atf", Need::ToStart},
        StartFile{"atfETC/ui/loginView/loginview.ui", Need::ForTheFirstScreen},
        StartFile{"atfETC/ui/loginView/01.atf", Need::ForTheFirstScreen},
        StartFile{"atfETC/ui/loginView/02.atf", Need::ForTheFirstScreen},
        StartFile{"assets/music/background/login.mp3", Need::Not},
        StartFile{"assets/music/background/click.mp3", Need::Not}),
    [](const testing::TestParamInfo<StartFile>& info) {
        const fs::path path = info.param.path;
        std::string name = (path.parent_path().filename() / path.filename()).string();
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

} // namespace
} // namespace vaq::test

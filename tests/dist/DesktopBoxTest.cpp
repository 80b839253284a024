// On a desktop (a virtual one here) what ends the game shows in a box, and the box goes with the program that showed
// it: a launcher ended while its box, or the client's, shows leaves nothing on the screen.
#include "tests/dist/Launch.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;

constexpr const char* kVirtualDesktop = "/usr/bin/Xvfb";
constexpr const char* kWindowLister = "/usr/bin/xwininfo";

// The first display number from which on one is free, as far as the locks of running displays tell.
int freeDisplay()
{
    constexpr int kFirst = 90;
    int number = kFirst;
    while (fs::exists(fmt::format("/tmp/.X{}-lock", number)))
        ++number;
    return number;
}

// A virtual desktop, for as long as this lives; one of the test's own runs, which the others leave running.
class Desktop {
public:
    Desktop()
        : display_(fmt::format(":{}", freeDisplay()))
        , run_(kVirtualDesktop, {display_, "-screen", "0", "800x600x24", "-nolisten", "tcp"}, folder_.path())
    {
        ready_ = waitFor([&] { return fs::exists("/tmp/.X11-unix/X" + display_.substr(1)); }, kStartPatience);
    }

    bool ready() const { return ready_; }
    const std::string& display() const { return display_; }

    /// The game's boxes on it: windows of its title that belong to no class, as its own window does.
    int boxes() const
    {
        const std::string command = fmt::format("{} -display {} -root -tree 2>/dev/null", kWindowLister, display_);
        const std::unique_ptr<FILE, int (*)(FILE*)> listing(::popen(command.c_str(), "r"), &::pclose);
        int found = 0;
        std::array<char, 512> line{};
        while (listing && std::fgets(line.data(), line.size(), listing.get()))
            found += std::string_view(line.data()).find("\"Vaq\": ()") != std::string_view::npos;
        return found;
    }

private:
    ScratchFolder folder_;
    std::string display_;
    Running run_;
    bool ready_ = false;
};

std::string contentOf(const fs::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A copy of the built pack, made of links to its files, with one file cut short.
void packWithACutFile(const fs::path& pack, const std::string& file)
{
    for (const auto& entry : fs::recursive_directory_iterator(packFolder())) {
        const fs::path copy = pack / fs::relative(entry.path(), packFolder());
        entry.is_directory() ? (void)fs::create_directories(copy) : fs::create_symlink(entry.path(), copy);
    }
    const std::string whole = contentOf(pack / file);
    fs::remove(pack / file);
    std::ofstream(pack / file, std::ios::binary) << whole.substr(0, whole.size() / 2);
}

TEST(DesktopBox, TheLaunchersBoxAndTheStartsEndWithTheLauncher)
{
    if (!fs::exists(kVirtualDesktop) || !fs::exists(kWindowLister))
        GTEST_SKIP() << "no virtual desktop here";
    const Desktop desktop;
    ASSERT_TRUE(desktop.ready());
    const ScratchFolder scratch;
    std::ofstream(scratch.path() + "/file") << "not a folder";
    const fs::path pack = scratch.path() + "/pack";
    packWithACutFile(pack, "atfETC/ui/library/library.ui");
    const std::vector<std::string> onTheDesktop = {"DISPLAY=" + desktop.display(), "SDL_VIDEODRIVER=x11"};

    struct Case {
        const char* what;
        std::vector<std::string> settings;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"the launcher's own box", {"XDG_DATA_HOME=" + scratch.path() + "/file"}, {}},
        {"the start's box for a damaged pack file", {}, {"--content", pack.string()}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<std::string> settings = onTheDesktop;
        settings.insert(settings.end(), each.settings.begin(), each.settings.end());
        const ScratchFolder home;
        Running run(binFolder() / "vaq-play", each.arguments, home.path(), settings);
        ASSERT_TRUE(waitFor([&] { return desktop.boxes() == 1; }, kStartPatience)) << run.output();
        ::kill(run.pid(), SIGTERM);
        EXPECT_EQ(run.waitForEnd().value_or("not at all"), fmt::format("by signal {}", SIGTERM));
        EXPECT_TRUE(waitFor([&] { return desktop.boxes() == 0; }, kEndPatience)) << "the box is left on the screen";
    }
}

} // namespace
} // namespace vaq::test

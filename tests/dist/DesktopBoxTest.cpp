// On a desktop (a virtual one here) what ends the game shows in a box, and the box goes with the program that showed
// it: a launcher ended while its box, or the client's, shows leaves nothing on the screen. The box draws Thai as the
// game does, and shows above the game's window.
#include "app/DesktopBox.h"
#include "base/Text.h"
#include "tests/dist/Launch.h"
#include "tests/support/InkLines.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;

constexpr const char* kVirtualDesktop = "/usr/bin/Xvfb";
constexpr const char* kWindowLister = "/usr/bin/xwininfo";
constexpr const char* kPropertyLister = "/usr/bin/xprop";
// A desktop's window manager, which stacks the windows as their requests and its own rules say.
constexpr const char* kWindowManager = "/usr/bin/openbox";
// The lister's line of a window of the game's title, with its class and where it lies on the screen.
constexpr const char* kGameTitle = "\"Vaq\": (";
constexpr std::string_view kGameClass = "\"vaq\" \"vaq\"";

// A window of the game's title, as the lister shows it.
struct Shown {
    std::string windowId;
    std::string windowClass;
    PixelArea place;
};

std::string outputOf(const std::string& command)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> listing(::popen(command.c_str(), "r"), &::pclose);
    std::string output;
    std::array<char, 512> line{};
    while (listing && std::fgets(line.data(), line.size(), listing.get()))
        output += line.data();
    return output;
}

std::string contentOf(const fs::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A number of the X window dump's header, which is written most significant byte first.
std::uint32_t headerField(std::string_view dump, size_t index)
{
    std::uint32_t value = 0;
    for (size_t at = index * 4; at < index * 4 + 4; ++at)
        value = value << 8 | static_cast<std::uint8_t>(dump.at(at));
    return value;
}

constexpr int kFirstDisplay = 90;
// Tried from the first on. A server that was killed leaves its lock, which keeps the number from every later one: two
// servers that took over one left lock at once would both run on the number.
constexpr int kDisplays = 1000;

std::string lockOf(int display)
{
    return fmt::format("/tmp/.X{}-lock", display);
}

std::string socketOf(int display)
{
    return fmt::format("/tmp/.X11-unix/X{}", display);
}

bool answers(const std::string& display)
{
    ::Display* connection = XOpenDisplay(display.c_str());
    if (connection)
        XCloseDisplay(connection);
    return connection != nullptr;
}

// The tests' own claim on a number, held for a desktop's life and let go by the system when the test ends however it
// ends, so that two of them never start a server on one number at once.
class Claim {
public:
    explicit Claim(int display)
        : file_(::open(fmt::format("/tmp/.vaq-desktop-{}", display).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        if (file_ >= 0 && ::flock(file_, LOCK_EX | LOCK_NB) != 0) {
            ::close(file_);
            file_ = -1;
        }
    }
    Claim(const Claim&) = delete;
    ~Claim()
    {
        if (file_ >= 0)
            ::close(file_);
    }
    bool isHeld() const { return file_ >= 0; }

private:
    int file_;
};

// A virtual desktop, for as long as this lives; one of the test's own runs, which the others leave running.
class Desktop {
public:
    Desktop()
    {
        // Another test, of this build or of another, may want a desktop at the same time: the number is this one's
        // once it holds the tests' claim on it and the display's lock names this one's server.
        for (int number = kFirstDisplay; !ready_ && number < kFirstDisplay + kDisplays; ++number) {
            run_.reset();
            claim_ = std::make_unique<Claim>(number);
            if (!claim_->isHeld() || fs::exists(lockOf(number)))
                continue;
            display_ = fmt::format(":{}", number);
            run_ = std::make_unique<Running>(kVirtualDesktop,
                // Not reset when its last program ends, which would refuse the next one for a while.
                std::vector<std::string>{
                    display_, "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset", "-fbdir", folder_.path()},
                folder_.path());
            const pid_t server = run_->pid();
            // A killed server's socket may still lie there: the desktop is up once a program can reach it.
            const auto up = [&] {
                return trim(contentOf(lockOf(number))) == std::to_string(server) && fs::exists(socketOf(number))
                    && answers(display_);
            };
            waitFor([&] { return up() || !runs(server); }, kStartPatience);
            ready_ = runs(server) && up();
        }
    }

    Desktop(const Desktop&) = delete;
    // Asked to end, the server removes its lock and its socket, which a killed one would leave.
    ~Desktop()
    {
        if (run_ && runs(run_->pid())) {
            ::kill(run_->pid(), SIGTERM);
            run_->waitForEnd();
        }
    }

    bool ready() const { return ready_; }
    const std::string& display() const { return display_; }

    /// The windows of the game's title, the topmost first; under a window manager, each in the frame it is given.
    std::vector<Shown> windows() const
    {
        std::vector<Shown> found;
        const std::string listing =
            outputOf(fmt::format("{} -display {} -root -tree 2>/dev/null", kWindowLister, display_));
        for (const std::string& line : split(listing, "\n")) {
            const size_t title = line.find(kGameTitle);
            const size_t classEnd = line.find(')', title);
            if (title == std::string::npos || classEnd == std::string::npos)
                continue;
            Shown window;
            window.windowId = trim(line.substr(0, title));
            window.windowClass =
                line.substr(title + std::strlen(kGameTitle), classEnd - title - std::strlen(kGameTitle));
            PixelArea& place = window.place;
            if (std::sscanf(
                    line.c_str() + classEnd + 1, " %dx%d%*d%*d +%d+%d", &place.width, &place.height, &place.x, &place.y)
                == 4)
                found.push_back(window);
        }
        return found;
    }

    /// The game's boxes on it: windows of its title that are not of the game's class.
    int boxes() const
    {
        return static_cast<int>(
            std::ranges::count_if(windows(), [](const Shown& window) { return window.windowClass != kGameClass; }));
    }

    /// Whether a window manager has taken the desktop, as it tells on the root window.
    bool isManaged() const
    {
        return outputOf(
                   fmt::format("{} -display {} -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", kPropertyLister, display_))
                   .find("window id")
            != std::string::npos;
    }

    /// The window's properties, as the lister shows them.
    std::string properties(const Shown& window) const
    {
        return outputOf(fmt::format("{} -display {} -id {} 2>/dev/null", kPropertyLister, display_, window.windowId));
    }

    /// What the screen shows there, from the dump of its memory that the virtual desktop keeps.
    Bitmap capture(const PixelArea& area) const
    {
        const std::string dump = contentOf(folder_.path() + "/Xvfb_screen0");
        constexpr size_t kHeaderSize = 0, kByteOrder = 7, kBytesPerLine = 12, kColours = 19;
        constexpr size_t kColourSize = 12;
        const size_t start = headerField(dump, kHeaderSize) + headerField(dump, kColours) * kColourSize;
        const size_t lineBytes = headerField(dump, kBytesPerLine);
        const bool leastFirst = headerField(dump, kByteOrder) == 0;
        Bitmap picture({area.width, area.height});
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const size_t at = start + static_cast<size_t>(area.y + y) * lineBytes + (area.x + x) * 4;
                const auto byte = [&](int index) { return static_cast<std::uint8_t>(dump.at(at + index)); };
                // Red, green, blue of a 24-bit screen's pixel, in the dump's order.
                const std::array<std::uint8_t, 3> color =
                    leastFirst ? std::array{byte(2), byte(1), byte(0)} : std::array{byte(1), byte(2), byte(3)};
                std::uint8_t* pixel = &picture.pixels[static_cast<size_t>(y * area.width + x) * 4];
                std::copy(color.begin(), color.end(), pixel);
                pixel[3] = 255;
            }
        }
        return picture;
    }

private:
    ScratchFolder folder_;
    std::string display_;
    std::unique_ptr<Claim> claim_; // let go after the server has ended
    std::unique_ptr<Running> run_;
    bool ready_ = false;
};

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

// Keys and clicks that reach a window on the desktop as the player's would, but for the pointer's motion, which is the
// desktop's own.
class Input {
public:
    explicit Input(const std::string& display)
        : display_(XOpenDisplay(display.c_str()))
    {
        // The box ends as soon as a press dismisses it, so that the release may reach a window that has gone: the
        // library would end this program for that.
        former_ = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    Input(const Input&) = delete;
    ~Input()
    {
        if (display_)
            XCloseDisplay(display_);
        XSetErrorHandler(former_);
    }

    bool isOpen() const { return display_ != nullptr; }

    /// The pointer in the screen's corner, where no window lies, since the desktop draws it over what it points at.
    void movePointerAside()
    {
        XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, 0, 0);
        XSync(display_, False);
    }

    void press(const Shown& window, KeySym key)
    {
        XEvent event{};
        event.xkey = {KeyPress, 0, True, display_, idOf(window), DefaultRootWindow(display_), None, CurrentTime, 1, 1,
            1, 1, 0, XKeysymToKeycode(display_, key), True};
        send(event);
        event.xkey.type = KeyRelease;
        send(event);
    }

    void click(const Shown& window, int x, int y)
    {
        XWarpPointer(display_, None, idOf(window), 0, 0, 0, 0, x, y);
        XEvent event{};
        event.xbutton = {ButtonPress, 0, True, display_, idOf(window), DefaultRootWindow(display_), None, CurrentTime,
            x, y, window.place.x + x, window.place.y + y, 0, Button1, True};
        send(event);
        event.xbutton.type = ButtonRelease;
        event.xbutton.state = Button1Mask;
        send(event);
    }

private:
    static ::Window idOf(const Shown& window) { return std::stoul(window.windowId, nullptr, 16); }

    void send(XEvent& event)
    {
        XSendEvent(display_, event.xany.window, True, NoEventMask, &event);
        XSync(display_, False);
    }

    Display* display_;
    XErrorHandler former_ = nullptr;
};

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

TEST(DesktopBox, DrawsThaiMarksOnTheirLettersAboveTheGamesWindow)
{
    if (!fs::exists(kVirtualDesktop) || !fs::exists(kWindowLister) || !fs::exists(kPropertyLister))
        GTEST_SKIP() << "no virtual desktop here";
    const Desktop desktop;
    ASSERT_TRUE(desktop.ready());
    const std::vector<std::string> onTheDesktop = {"DISPLAY=" + desktop.display(), "SDL_VIDEODRIVER=x11"};
    const ScratchFolder home;
    // The game's window is there first, as one started while a box shows would be.
    Running game(binFolder() / "vaq", {}, home.path(), onTheDesktop);
    ASSERT_TRUE(waitFor([&] { return desktop.windows().size() == 1; }, kStartPatience)) << game.output();

    const std::string text = kMarkedThenBare;
    Running box(binFolder() / "vaq", {"--message", text}, home.path(), onTheDesktop);
    std::vector<Shown> shown;
    ASSERT_TRUE(
        waitFor([&] { return (shown = desktop.windows()).size() == 2 && desktop.boxes() == 1; }, kStartPatience))
        << box.output();
    const Shown& boxWindow = shown[0];
    EXPECT_NE(boxWindow.windowClass, kGameClass) << "the box is above the game's window";
    EXPECT_THAT(desktop.properties(boxWindow), testing::HasSubstr("_NET_WM_STATE_ABOVE"))
        << "a desktop keeps the box above the windows opened after it";

    // Until the box has drawn, its window shows what lay there before.
    PixelArea button;
    const Bitmap drawn = drawMessageBox(text, button);
    Bitmap picture;
    EXPECT_TRUE(waitFor(
        [&] {
            picture = desktop.capture(boxWindow.place);
            return picture.size == drawn.size && picture.pixels == drawn.pixels;
        },
        kStartPatience))
        << "the box shows the picture that the game's text engine draws";
    const std::vector<InkBand> lines = inkBands(picture, kBoxFrameMargin);
    ASSERT_GE(lines.size(), 3U) << "the headline and the two lines";
    expectMarksOnTheirLetters(lines[1], lines[2]);
}

bool overlap(const PixelArea& one, const PixelArea& other)
{
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height
        && other.y < one.y + one.height;
}

// A box left on the screen by a game that could not start is not hidden by the window of a game started next.
TEST(DesktopBox, StaysInSightAboveTheWindowOfAGameStartedAfterIt)
{
    if (!fs::exists(kVirtualDesktop) || !fs::exists(kWindowLister) || !fs::exists(kPropertyLister)
        || !fs::exists(kWindowManager))
        GTEST_SKIP() << "no virtual desktop with a window manager here";
    const Desktop desktop;
    ASSERT_TRUE(desktop.ready());
    const std::vector<std::string> onTheDesktop = {"DISPLAY=" + desktop.display(), "SDL_VIDEODRIVER=x11"};
    const ScratchFolder home;
    Running manager(kWindowManager, {}, home.path(), onTheDesktop);
    ASSERT_TRUE(waitFor([&] { return desktop.isManaged(); }, kStartPatience)) << manager.output();
    Input input(desktop.display());
    ASSERT_TRUE(input.isOpen());
    input.movePointerAside();

    const std::string text = "เกมเริ่มไม่ได้\n\nลองเปิดเกมอีกครั้ง";
    PixelArea button;
    const Bitmap drawn = drawMessageBox(text, button);
    const auto boxInSight = [&](const Shown& box) {
        const Bitmap picture = desktop.capture(box.place);
        return picture.size == drawn.size && picture.pixels == drawn.pixels;
    };
    Running box(binFolder() / "vaq", {"--message", text}, home.path(), onTheDesktop);
    std::vector<Shown> shown;
    ASSERT_TRUE(
        waitFor([&] { return (shown = desktop.windows()).size() == 1 && boxInSight(shown[0]); }, kStartPatience))
        << box.output();

    Running game(binFolder() / "vaq", {}, home.path(), onTheDesktop);
    ASSERT_TRUE(game.waitForOutput(kClientIsUp)) << "the game's loop runs, drawing its frames";
    ASSERT_TRUE(waitFor([&] { return (shown = desktop.windows()).size() == 2; }, kStartPatience));
    const auto boxAt =
        std::ranges::find_if(shown, [](const Shown& window) { return window.windowClass != kGameClass; });
    ASSERT_NE(boxAt, shown.end());
    const auto gameAt = boxAt == shown.begin() ? shown.begin() + 1 : shown.begin();
    ASSERT_TRUE(overlap(boxAt->place, gameAt->place)) << "the game's window lies where the box is";
    EXPECT_LT(boxAt - shown.begin(), gameAt - shown.begin()) << "the box is stacked above the game's window";
    EXPECT_TRUE(boxInSight(*boxAt)) << "the game's window covers the box";
}

TEST(DesktopBox, IsDismissedByItsButtonOrByEnterOrEscape)
{
    if (!fs::exists(kVirtualDesktop) || !fs::exists(kWindowLister))
        GTEST_SKIP() << "no virtual desktop here";
    const Desktop desktop;
    ASSERT_TRUE(desktop.ready());
    Input input(desktop.display());
    ASSERT_TRUE(input.isOpen());
    const std::string text = "เกมเริ่มไม่ได้\n\nลองเปิดเกมอีกครั้ง";
    PixelArea button;
    const Bitmap drawn = drawMessageBox(text, button);
    const std::pair<const char*, std::function<void(const Shown&)>> ways[] = {
        {"Enter", [&](const Shown& box) { input.press(box, XK_Return); }},
        {"Escape", [&](const Shown& box) { input.press(box, XK_Escape); }},
        {"its button",
            [&](const Shown& box) { input.click(box, button.x + button.width / 2, button.y + button.height / 2); }},
    };
    for (const auto& [what, dismiss] : ways) {
        SCOPED_TRACE(what);
        const ScratchFolder home;
        Running box(binFolder() / "vaq", {"--message", text}, home.path(),
            {"DISPLAY=" + desktop.display(), "SDL_VIDEODRIVER=x11"});
        std::vector<Shown> shown;
        // Once it has drawn, it waits for the player.
        ASSERT_TRUE(waitFor(
            [&] {
                shown = desktop.windows();
                return shown.size() == 1 && desktop.capture(shown[0].place).pixels == drawn.pixels;
            },
            kStartPatience))
            << box.output();
        dismiss(shown[0]);
        EXPECT_EQ(box.waitForEnd().value_or("not at all"), "with status 0") << box.output();
        EXPECT_EQ(desktop.boxes(), 0);
    }
}

} // namespace
} // namespace vaq::test

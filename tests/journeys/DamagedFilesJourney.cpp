// A copy of the pack with one file spoiled: the box names the file, and the player is left on a screen that goes on,
// or, with none to go on from, the game ends with a failure.
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/TraceOutput.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Battles.h"

#include <filesystem>
#include <random>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;

// A page's width and height, big-endian after the signature and the head of its first chunk.
constexpr size_t kPngWidthAt = 16;
constexpr size_t kPngHeightAt = 20;

std::uint32_t numberAt(const std::string& png, size_t at)
{
    std::uint32_t number = 0;
    for (size_t byte = 0; byte < 4; ++byte)
        number = number << 8 | static_cast<unsigned char>(png[at + byte]);
    return number;
}

std::string withNumberAt(std::string png, size_t at, std::uint32_t number)
{
    for (size_t byte = 0; byte < 4; ++byte)
        png[at + byte] = static_cast<char>(number >> (24 - 8 * byte));
    return png;
}

struct Damage {
    const char* name;
    std::function<std::optional<std::string>(std::string)> spoil; // none: the file is removed
};

const Damage kDamages[] = {
    {"Missing", [](std::string) { return std::optional<std::string>(); }},
    {"Cut", [](std::string bytes) { return std::optional(bytes.substr(0, bytes.size() / 2)); }},
    {"Huge",
        [](std::string bytes) {
            return std::optional(withNumberAt(withNumberAt(bytes, kPngWidthAt, 30000), kPngHeightAt, 30000));
        }},
    {"TooTall",
        [](std::string bytes) {
            return std::optional(withNumberAt(bytes, kPngHeightAt, numberAt(bytes, kPngHeightAt) * 8));
        }},
    {"Noise",
        [](std::string bytes) {
            std::mt19937 noise(7);
            for (char& byte : bytes)
                byte = static_cast<char>(noise());
            return std::optional(bytes);
        }},
    {"Empty", [](std::string) { return std::optional<std::string>(""); }},
};

// The built pack, with the file below the texture folder spoiled.
class DamagedPack {
public:
    DamagedPack()
    {
        for (const char* folder : {"assets", "atfETC", "embed"})
            fs::copy(packFolder() + "/" + folder, folder_.path() + "/" + folder, fs::copy_options::recursive);
    }
    DamagedPack(const std::string& file, const Damage& damage)
        : DamagedPack()
    {
        spoil("atfETC/ui/" + file, damage);
    }
    /// Spoils one more file, by its path in the pack.
    void spoil(const std::string& file, const Damage& damage) const
    {
        const std::string path = folder_.path() + "/" + file;
        if (const auto spoiled = damage.spoil(Files::readPath(path).value()))
            Files::replace(path, *spoiled);
        else
            fs::remove(path);
    }
    std::string path() const { return folder_.path(); }

private:
    ScratchFolder folder_;
};

class DamagedHomeJourney : public testing::TestWithParam<Damage> {};

TEST_P(DamagedHomeJourney, EndsTheGameOnceTheBoxIsRead)
{
    const DamagedPack pack("homeView/01.atf", GetParam());
    GameDriver game({.pack = pack.path()});
    game.setAccount(kVeteran);
    game.logIn();
    game.confirm("homeView/01.atf");
    game.settle();
    EXPECT_EQ(Application::instance().exitCode(), 1);
    EXPECT_THAT(takeFaults(), testing::Contains(testing::HasSubstr("homeView/01.atf")));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedHomeJourney, testing::ValuesIn(kDamages), [](const auto& info) { return info.param.name; });

// The door is the first screen: with its layout or its picture damaged there is none before it to go back to, and
// the start pictures must not stay over the box.
class DamagedDoorJourney : public testing::TestWithParam<const char*> {};

TEST_P(DamagedDoorJourney, EndsTheGameOnceTheBoxIsRead)
{
    const DamagedPack pack(GetParam(), kDamages[1]);
    GameDriver game({.pack = pack.path()});
    game.confirm(GetParam());
    game.settle();
    EXPECT_EQ(Application::instance().exitCode(), 1);
    EXPECT_THAT(takeFaults(), testing::Contains(testing::HasSubstr(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDoorJourney, testing::Values("loginView/loginview.ui", "loginView/01.atf"),
    [](const auto& info) { return info.index == 0 ? std::string("Layout") : std::string("Picture"); });

// The screens beneath stay and take taps, and the screen opens once its file is whole again.
TEST(DamagedFilesJourney, AScreenThatCannotOpenLeavesThePlayerWhereTheyWere)
{
    const DamagedPack pack("bagView/01.atf", kDamages[1]);
    GameDriver game({.pack = pack.path()});
    game.enterAs();
    Global::viewManager->show(Screen::BagView);
    // What the player can do follows the file's name.
    game.confirm("bagView/01.atf\nลองติดตั้งเกมใหม่ หรือตรวจดูโฟลเดอร์ข้อมูลของเกม");
    game.settle();
    EXPECT_TRUE(game.isOn(Screen::HomeView));
    EXPECT_FALSE(Application::instance().exitCode());
    EXPECT_THAT(takeFaults(), testing::Contains(testing::HasSubstr("bagView/01.atf")));

    game.tap("MenuBar/img_3");
    game.waitForScreen(Screen::HeroList);
    fs::copy_file(packFolder() + "/atfETC/ui/bagView/01.atf", pack.path() + "/atfETC/ui/bagView/01.atf",
        fs::copy_options::overwrite_existing);
    game.show(Screen::BagView);
    EXPECT_FALSE(Application::instance().exitCode());
}

// The bag opened whole once, and spoiled before it opens again.
TEST(DamagedFilesJourney, AScreenDamagedBeforeItsSecondOpeningLeavesThePlayerWhereTheyWere)
{
    const DamagedPack pack;
    GameDriver game({.pack = pack.path()});
    game.enterAs();
    game.show(Screen::BagView);
    game.show(Screen::HeroList);
    game.settle();
    pack.spoil("atfETC/ui/bagView/01.atf", kDamages[1]);
    Global::viewManager->show(Screen::BagView);
    game.confirm("bagView/01.atf");
    game.settle();
    EXPECT_TRUE(game.isOn(Screen::HeroList));
    EXPECT_FALSE(Application::instance().exitCode());
    EXPECT_THAT(takeFaults(), testing::Contains(testing::HasSubstr("bagView/01.atf")));
}

// The fight's own pictures (its units, effects and background) spoiled: one box names one of them, each is traced,
// and the fight goes on to its end without them; the next fight says it no more.
TEST(DamagedFilesJourney, AFightWithDamagedPicturesSaysSoAndGoesOn)
{
    const DamagedPack pack;
    for (const char* folder : {"PM", "Skills", "warBack"}) {
        for (const auto& entry : fs::directory_iterator(pack.path() + "/atfETC/" + folder)) {
            if (entry.path().extension() == ".atf")
                pack.spoil(fs::relative(entry.path(), pack.path()), kDamages[1]);
        }
    }
    pack.spoil("atfETC/PM/azi.xml", kDamages[0]);
    GameDriver game({.pack = pack.path()});
    game.enterAs();
    // Shared: the listener outlives the test.
    const auto traced = std::make_shared<std::string>();
    TraceOutput::written().connect([traced](const std::string& line) { *traced += line + "\n"; });
    playFight(game, fightMonsters(game, "701260"));
    game.confirm("atfETC/");
    EXPECT_THAT(*traced, testing::HasSubstr("皮肤XML资源载入错误:atfETC/PM/azi.xml\n"));
    EXPECT_THAT(*traced, testing::HasSubstr("皮肤资源载入错误:atfETC/warBack/"));
    game.waitUntil([&] { return static_cast<bool>(game.find("WinView")); }, "the fight", kFightMs);
    EXPECT_FALSE(game.find("Alert"));
    const auto second = playFight(game, fightMonsters(game, "701260"));
    game.waitUntil([&] { return second->isExeRound(); }, "the second fight's actions", kFightMs);
    game.waitUntil([&] { return static_cast<bool>(game.find("WinView")); }, "the second fight", kFightMs);
    EXPECT_FALSE(game.find("Alert"));
    EXPECT_FALSE(Application::instance().exitCode());
    takeFaults();
}

// Spoiled music and sounds leave the game quiet, not stopped.
TEST(DamagedFilesJourney, DamagedSoundsLeaveTheGameGoingOn)
{
    const DamagedPack pack;
    for (const auto& entry : fs::recursive_directory_iterator(pack.path() + "/assets/music")) {
        if (entry.path().extension() == ".mp3")
            pack.spoil(fs::relative(entry.path(), pack.path()), kDamages[4]);
    }
    GameDriver game({.pack = pack.path()});
    game.enterAs();
    game.tap("MenuBar/img_3");
    game.waitForScreen(Screen::HeroList);
    playFight(game, fightMonsters(game, "701260"));
    game.waitUntil([&] { return static_cast<bool>(game.find("WinView")); }, "the fight", kFightMs);
    EXPECT_FALSE(Application::instance().exitCode());
}

} // namespace
} // namespace vaq::test

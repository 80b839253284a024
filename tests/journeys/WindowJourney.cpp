// Windows of odd shapes and sizes: one far below the client's minimum costs what an ordinary one does and keeps
// everything within reach, and the lists keep their places through any number of resizes.
#include "display/List.h"
#include "display/Stage.h"
#include "platform/Application.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ScreenQuery.h"
#include "tests/support/ScriptedServer.h"

#include <algorithm>
#include <vector>

namespace vaq::test {
namespace {

// Resizes to sizes far below the minimum against ordinary ones, in turns and in the thread's own time, so that a load
// on the machine weighs on neither.
constexpr int kRounds = 5;
constexpr double kMostTimesOrdinary = 5;

struct Size {
    int width, height;
};

std::string placeOf(const Ref<Node>& node)
{
    const Rect area = node->stageBounds();
    return fmt::format("{:.1f},{:.1f} {:.1f}x{:.1f}", area.x, area.y, area.width, area.height);
}

// At 1x3000 the background alone was 48,275 tiles, and taking them off again took seconds.
TEST(WindowJourney, AWindowFarBelowTheMinimumCostsWhatAnOrdinaryOneDoes)
{
    GameDriver game({.width = 720, .height = 1280});
    game.enterAs();
    const auto hero = game.node("MenuBar/img_3");
    const std::string heroPlace = placeOf(hero);
    const int nodes = Node::liveCount();

    const auto resizing = [&](std::initializer_list<Size> sizes) {
        const double started = threadCpuMs();
        for (const Size size : sizes) {
            game.resize(size.width, size.height);
            EXPECT_LT(Node::liveCount(), nodes + 1000) << size.width << "x" << size.height;
        }
        return threadCpuMs() - started;
    };
    std::vector<double> ordinary;
    std::vector<double> far;
    for (int round = 0; round < kRounds; ++round) {
        ordinary.push_back(resizing({Size{768, 1024}, {1080, 2400}, {720, 1280}}));
        far.push_back(resizing({Size{1, 8000}, {8000, 1}, {720, 1280}}));
    }
    std::ranges::sort(ordinary);
    std::ranges::sort(far);
    EXPECT_LT(far[kRounds / 2], kMostTimesOrdinary * ordinary[kRounds / 2])
        << "far below the minimum " << far[kRounds / 2] << " ms, ordinary " << ordinary[kRounds / 2] << " ms";
    EXPECT_EQ(placeOf(hero), heroPlace);
    EXPECT_EQ(Node::liveCount(), nodes);
    // Drawn, too, with texts and pictures far smaller than a pixel.
    for (const Size size : {Size{1, 8000}, {8000, 1}}) {
        game.resize(size.width, size.height);
        EXPECT_EQ(game.picture().size, (PixelSize{size.width, size.height}));
    }

    // A window a little narrower than the minimum shows the whole screen, a little smaller, and a tap on what it
    // shows reaches it.
    game.resize(200, 900);
    const Rect shown = Stage::instance().stageBounds();
    EXPECT_NEAR(shown.width, 200, 0.01);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.bottom(), 900);
    EXPECT_TRUE(touchPoint(game.node("HomeView/bottom/child_11")).has_value());
    game.tap("MenuBar/img_3");
    game.waitForScreen(Screen::HeroList);
}

// Between two frames, as a window manager may send them.
void resizeQuickly(GameDriver& game, Size size)
{
    Application::instance().resized.emit(size.width, size.height);
    game.settle();
}

// Each list is scrolled beyond what a taller window leaves it room for, and the window then changes six times
// between two frames: within each size the view stays inside the list, and back at the first size it is where it was.
TEST(WindowJourney, ListsKeepTheirPlacesThroughQuickResizes)
{
    constexpr Size kSizes[] = {{720, 1280}, {1080, 1856}, {200, 900}, {1280, 720}, {540, 1200}, {768, 1024}};
    GameDriver game({.width = 768, .height = 1024});
    game.wire.reply("chat_getMsg", R"({"msgs":[]})");
    game.enterAs();
    const std::pair<Screen, const char*> kLists[] = {{Screen::HeroList, "HeroList/HeroGrid"},
        {Screen::BagView, "BagView/PropList"}, {Screen::ActivityView, "MenuBar/list"}};
    for (const auto& [screen, path] : kLists) {
        SCOPED_TRACE(path);
        game.show(screen);
        const auto list = game.node<Scroller>(path);
        list->setScrollY(list->maxScrollY() * 0.9);
        const double place = list->scrollY();
        for (const Size size : kSizes) {
            resizeQuickly(game, size);
            EXPECT_LE(list->scrollY(), list->maxScrollY()) << size.width << "x" << size.height;
            EXPECT_GE(list->scrollY(), std::min(place, list->maxScrollY()) - 0.01) << size.width << "x" << size.height;
        }
        game.step();
        EXPECT_GT(place, 0);
        EXPECT_EQ(list->scrollY(), place);
    }

    // The chat is at its newest line, which a shorter window shows too.
    Value lines = Value::array();
    for (int at = 0; at < 40; ++at)
        lines.push(Value::object({{"playerId", 9001}, {"nickname", "ดาบไร้ชื่อ"}, {"msg", std::to_string(at)}}));
    game.wire.replyOnce("chat_getMsg", Value::object({{"msgs", lines}}).json());
    game.show(Screen::ChatRoom);
    const auto chat = game.node<ListBase>("ChatRoom/list");
    game.waitUntil([&] { return chat->count() == 40; }, "the chat's lines");
    const double end = chat->scrollY();
    for (const Size size : kSizes) {
        resizeQuickly(game, size);
        EXPECT_EQ(chat->scrollY(), std::min(end, chat->maxScrollY())) << size.width << "x" << size.height;
    }
    EXPECT_GT(end, 0);
    EXPECT_EQ(chat->scrollY(), chat->maxScrollY());
}

} // namespace
} // namespace vaq::test

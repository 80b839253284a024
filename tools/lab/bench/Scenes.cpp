#include "tools/lab/bench/Scenes.h"

#include "data/manager/ManagerProp.h"
#include "display/MainLoop.h"
#include "display/Painter.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "display/Texture.h"
#include "features/bag/BagView.h"
#include "features/bag/PropList.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Gl.h"
#include "platform/Loop.h"
#include "tests/support/Battles.h"

#include <fmt/format.h>
#include <thread>

namespace vaq::test::bench {
namespace {

using Clock_ = std::chrono::steady_clock;

constexpr int kSceneFrames = 150;
constexpr int kQuickSceneFrames = 60;
constexpr int kFramesAfterOpen = 8;
constexpr int kMostOpeningFrames = 300;
constexpr int kListFrames = 60;
constexpr int kListRounds = 3;
constexpr int kSmallBag = 50;
constexpr int kLargeBag = 5000;
constexpr double kGoldenShare = 0.618034;
constexpr std::int64_t kStillMs = 5000;
constexpr std::int64_t kCalmMs = 3000;
constexpr std::int64_t kTickerPatienceMs = 600'000;
constexpr auto kIoWait = std::chrono::microseconds(100);
constexpr auto kIoPatience = std::chrono::seconds(30);
constexpr const char* kLastRow = "หลิงเอ๋อ";

Stage& stage()
{
    return Stage::instance();
}

PixelSize screenSize(const GameSetup& setup)
{
    return {setup.width, setup.height};
}

void toNextFrame()
{
    Clock::advance(std::max<std::int64_t>(stage().nextFrameTime() - Clock::now(), 1));
}

// The client's own part of `work` and of the turns that follow until its I/O is done: the time the in-process server
// spends and the waits for loopback are left out.
double clientMs(GameDriver& game, const std::function<void()>& work)
{
    const double servedBefore = game.wire.servingMs();
    double waited = 0;
    const auto start = Clock_::now();
    work();
    for (Loop::turn(); Loop::hasPosted() || Loop::pendingIo() > 0; Loop::turn()) {
        if (msSince(start) > std::chrono::duration<double, std::milli>(kIoPatience).count())
            throw std::runtime_error("I/O never came to an end");
        if (!Loop::hasPosted()) {
            const auto sleep = Clock_::now();
            std::this_thread::sleep_for(kIoWait);
            waited += msSince(sleep);
        }
    }
    return msSince(start) - waited - (game.wire.servingMs() - servedBefore);
}

double drawnMs(const std::function<void()>& draw)
{
    const auto start = Clock_::now();
    draw();
    Gl::finish();
    return msSince(start);
}

struct SceneCost {
    std::vector<double> frames;
    std::vector<double> floors;
    std::vector<double> logic;
    double ratio() const { return median(frames) / median(floors); }
};

// Frame after frame in turns: the logic of a frame (update and batching), the whole frame, and the floor, which
// draws the same quads from a buffer prepared beforehand.
void measureFrames(
    GameDriver& game, const PixelSize size, int frames, SceneCost& cost,
    const std::function<bool()>& isOver = [] { return false; })
{
    static Painter gatherer;
    // The driver draws only when asked: the first frames would still carry the opening of the scene.
    stage().render();
    while (Texture::isStreaming() || TextField::isWaiting()) {
        if (!Texture::finishStreaming())
            throw std::runtime_error("the scene's pictures did not arrive");
        TextField::finishWaiting();
        stage().render();
    }
    for (int frame = 0; frame < frames && !isOver(); ++frame) {
        cost.logic.push_back(clientMs(game, [&] {
            toNextFrame();
            Loop::turn();
            stage().update();
            gatherer.gather(stage().screen(), size);
        }));
        game.settle();
        cost.frames.push_back(drawnMs([] { stage().render(); }));
        gatherer.gather(stage().screen(), size);
        gatherer.upload();
        cost.floors.push_back(drawnMs([&] { gatherer.drawBatches(size); }));
    }
}

class Openings {
public:
    explicit Openings(GameDriver& game)
        : game_(game)
    {
    }

    // The longest frame from the opening until the screen has stood a few frames, with all its pictures and
    // past what `isLoading`.
    void open(
        Screen screen, const std::function<void()>& opening,
        const std::function<bool()>& isLoading = [] { return false; })
    {
        const auto frame = [] {
            stage().update();
            stage().render();
            Gl::finish();
        };
        double longest = clientMs(game_, [&] {
            opening();
            frame();
        });
        // Until its pictures and texts have all arrived, the screen is still opening.
        const auto isOpening = [&](int shown) {
            return shown < kFramesAfterOpen || Texture::isStreaming() || TextField::isWaiting() || isLoading();
        };
        for (int shown = 0, count = 0; isOpening(shown) && count < kMostOpeningFrames; ++count) {
            longest = std::max(longest, clientMs(game_, [&] {
                toNextFrame();
                frame();
            }));
            shown += game_.isOn(screen) ? 1 : 0;
        }
        if (!game_.isOn(screen))
            throw std::runtime_error(std::string(nameOf(screen)) + " did not open");
        if (longest > longest_)
            slowest_ = nameOf(screen);
        longest_ = std::max(longest_, longest);
        fmt::print(stderr, "open {} {:.1f} ms\n", nameOf(screen), longest);
    }
    void show(Screen screen)
    {
        open(screen, [=] { Global::viewManager->show(screen, {}, true); });
    }
    void popUp(Screen screen)
    {
        open(screen, [=] { Global::viewManager->addPopUp(screen); });
        Global::viewManager->removePopUp(screen);
        game_.step();
    }

    double longest() const { return longest_; }
    const std::string& slowest() const { return slowest_; }

private:
    GameDriver& game_;
    double longest_ = 0;
    std::string slowest_;
};

void openScreens(Openings& openings)
{
    for (const Screen screen : kBarePopUps)
        openings.popUp(screen);
    for (const Screen screen : kBareScreens)
        openings.show(screen);
}

void openFight(const Value& record)
{
    const auto fight = Global::viewManager->fighViewData();
    fight->fightData = make<WarData>();
    fight->fightData->initWarData(record, WarData::kPlain);
    fight->overView = Screen::WinView;
    Global::viewManager->addPopUp(Screen::WarScene, fight);
}

// The same spread of places in both lists, each frame far from the last, so that every frame fills its rows anew.
double scrolledFrameMs(PropList& list, const std::vector<Ref<PropData>>& props, int count)
{
    std::vector<Ref<PropData>> bag;
    for (int at = 0; at < count; ++at)
        bag.push_back(props[static_cast<size_t>(at) % props.size()]);
    list.setItems(bag);
    std::vector<double> frames;
    double share = 0;
    for (int frame = 0; frame < kListFrames; ++frame) {
        share = std::fmod(share + kGoldenShare, 1.0);
        frames.push_back(drawnMs([&] {
            list.setScrollY(share * list.maxScrollY());
            stage().update();
            stage().render();
        }));
    }
    return median(frames);
}

double listRatio(GameDriver& game)
{
    game.show(Screen::BagView);
    const auto view = viewOf<BagView>(Screen::BagView);
    const auto props = ManagerProp::playerProp.values();
    if (props.empty())
        throw std::runtime_error("the veteran's bag is empty");
    std::vector<double> ratios;
    for (int round = 0; round < kListRounds; ++round) {
        const double small = scrolledFrameMs(*view->propList, props, kSmallBag);
        ratios.push_back(scrolledFrameMs(*view->propList, props, kLargeBag) / small);
    }
    view->propList->show();
    return median(ratios);
}

// Through the real main loop, on the manual clock.
int framesDrawnWhileStill(GameDriver& game)
{
    game.show(Screen::BagView);
    // The lobby's ticker runs through the news it has; then nothing moves.
    game.waitUntil([&] { return game.node<TextField>("lobbyMenu/Marquee/TextField")->text().empty(); },
        "the ticker to end", kTickerPatienceMs);
    game.advance(kCalmMs);
    stage().render();
    const int before = stage().framesDrawn();
    Loop::setTimeout(kStillMs, [] { Application::instance().exit(0); });
    Loop::polled().connect([] { Clock::advance(1000 / Stage::kFramesPerSecond); });
    runMainLoop();
    return stage().framesDrawn() - before;
}

} // namespace

void measureScenes(Figures& report, bool quick)
{
    const GameSetup setup;
    GameDriver game(setup);
    const PixelSize size = screenSize(setup);
    const int frames = quick ? kQuickSceneFrames : kSceneFrames;

    game.enterAs();
    game.advance(kCalmMs);
    SceneCost home;
    measureFrames(game, size, frames, home);

    Openings openings(game);
    openScreens(openings);

    game.show(Screen::HeroList);
    game.waitFor(kLastRow);
    SceneCost heroes;
    measureFrames(game, size, frames, heroes);

    const Value record = fightMonsters(game, kFoes);
    // The fight begins once its loading screen has gone.
    openings.open(
        Screen::WarScene, [&] { openFight(record); }, [&] { return static_cast<bool>(game.find("LoaderBarWar")); });
    SceneCost battle;
    measureFrames(game, size, static_cast<int>(kFightMs * Stage::kFramesPerSecond / 1000), battle,
        [&] { return game.isOn(Screen::WinView); });
    if (!game.isOn(Screen::WinView))
        throw std::runtime_error("the fight did not end");
    game.tap("img_SubmitkBtn");

    const double worst = std::max({home.ratio(), heroes.ratio(), battle.ratio()});
    std::vector<double> logic = home.logic;
    logic.insert(logic.end(), heroes.logic.begin(), heroes.logic.end());
    logic.insert(logic.end(), battle.logic.begin(), battle.logic.end());
    fmt::print(stderr,
        "frame/floor ms: home {:.2f}/{:.2f}, heroes {:.2f}/{:.2f}, battle {:.2f}/{:.2f} over {} frames; "
        "slowest opening {}\n",
        median(home.frames), median(home.floors), median(heroes.frames), median(heroes.floors), median(battle.frames),
        median(battle.floors), battle.frames.size(), openings.slowest());

    report["frame_over_floor"] = worst;
    report["logic_ms_p99"] = percentile(logic, 0.99);
    report["open_ms_max"] = openings.longest();
    // Over the same run's floor, so that it moves less with the machine and its load than the time itself.
    report["open_over_floor"] = openings.longest() / median(home.floors);
    report["list_5000_over_50"] = listRatio(game);
    report["idle_frames"] = framesDrawnWhileStill(game);
}

} // namespace vaq::test::bench

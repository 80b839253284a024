#include "tools/lab/Monkey.h"

#include "app/ScreenTable.h"
#include "base/Durations.h"
#include "base/Faults.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Service.h"
#include "display/Stage.h"
#include "display/TextInput.h"
#include "display/Texture.h"
#include "features/lobby/MenuBar.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Memory.h"
#include "server/model/Events.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/support/ScreenQuery.h"
#include "tools/lab/BalanceWatch.h"
#include "tools/lab/LoopWatch.h"
#include "tools/lab/Saboteur.h"
#include "tools/lab/bench/Measure.h"
#include "ui/boxes/Loading.h"

#include <csignal>
#include <thread>

#ifdef VAQ_SANITIZE
#include <sanitizer/common_interface_defs.h>
#endif

namespace vaq::test {
namespace {
constexpr size_t kStepsRemembered = 30;
constexpr int kStepsBetweenChecks = 250;
constexpr int kStepsBetweenMemoryLines = 5'000;
constexpr int kLongestCovered = 2500; // steps; a long battle takes several hundred
constexpr int kLongestBusy = 300; // steps
constexpr size_t kMostRequestsAStep = 100;
constexpr int kLongestAtTheDoor = 200; // steps on the entry screens before the monkey logs in by itself
constexpr int kMostNodes = 200'000;
// Going home at the end: tries at closing what is open, and the quiet after it, long enough for a tween or a timed
// box to end and for the pictures of the home screen to arrive.
constexpr int kMostTriesHome = 20;
constexpr int64_t kQuietHomeMs = 10'000;
// How often a hostile monkey that came in by the door gives up a failed request, beside its random taps: a give-up
// is where a player can be left without a screen.
constexpr double kGiveUpPercent = 40;

constexpr std::pair<int, int> kSizes[] = {{768, 1024}, {720, 1280}, {540, 1200}, {1000, 1000}};
constexpr const char* kTyped[] = {"WELCOME", "น้ำ", " ", "a~b&c#d%", "😀", "<b>", "0", "-1", "99999999999999999999"};

// Kept in the registry, but no screen opens them (the chapter list's only way in is a back button that stays
// hidden), so no player sees them.
constexpr Screen kUnopened[] = {Screen::AddDiceBox, Screen::AdventureChapter, Screen::AddSpEpBox, Screen::BuyHeroCoin,
    Screen::BuyProp, Screen::DropPanel, Screen::JobGainView, Screen::KiCompose, Screen::KiCondense, Screen::KiReward,
    Screen::LoginAwardView, Screen::MeetBuy, Screen::MeetPrefix, Screen::SkillUpgrade, Screen::UnEnoughCoin,
    Screen::VipPrize};
// They draw nothing and pass on to the screen that is due within the same turn, so no step finds them shown.
constexpr Screen kPassingOn[] = {Screen::Adventure, Screen::Meet};

// What a set of seeds should cover together, once each.
std::set<Screen> reachable()
{
    std::set<Screen> screens;
    for (const Screen screen : screensInTable()) {
        if (std::ranges::count(kUnopened, screen) == 0 && std::ranges::count(kPassingOn, screen) == 0)
            screens.insert(screen);
    }
    return screens;
}

// Enough for several tries at raising each ki and each item, and for the coins that they cost. Both are raised a
// few levels first, where a try can fail.
constexpr int kLevelsRaised = 3;
constexpr int kLevelUpsInStock = 6;
constexpr int64_t kCoinsInStock = 5'000'000;
constexpr int64_t kGoldInStock = 50'000;
constexpr int kBooksInStock = 20; // of each rare book: a skill's practice needs them
constexpr int kCardsInStock = 500; // a hero's rise to the next stair needs them
constexpr int kVipTree = 19; // the last of the money trees, far along the events strip

// Every third seed starts on the zone screen and plays the entry screens by touch first.
bool startsAtTheDoor(int seed)
{
    return seed % 3 == 0;
}

// Half the seeds play with the settings of the builds that show the soft guide's hints and pay through the
// channel pop-up, which this edition turns off.
bool hasOtherBuildSettings(int seed)
{
    return seed % 4 >= 2;
}

// The steps live outside the monkey, so that a sanitizer's stop, which may come after the monkey is gone, can
// still print them.
std::deque<std::string>& lastSteps()
{
    static std::deque<std::string> steps;
    return steps;
}

void printLastSteps(int seed)
{
    fmt::print(stderr, "The last steps of seed {}:\n{}\n", seed, join({lastSteps().begin(), lastSteps().end()}, "\n"));
}

// The row some levels above, as far as the table goes.
int raised(const server::Tables& tables, const char* table, int id)
{
    for (int level = 0; level < kLevelsRaised && tables.row(table, id)["nextId"].toInt() != 0; ++level)
        id = tables.row(table, id)["nextId"].toInt();
    return id;
}

// The veteran's ki, items, skills and heroes get what they need to be raised, so that both outcomes are seen.
void stockUp(server::Call& call)
{
    server::KiBag kiBag(call);
    for (server::Ki ki : kiBag.all()) {
        ki.kiId = raised(call.tables, "ki", ki.kiId);
        ki.exp = kLevelUpsInStock * call.tables.row("ki", ki.kiId)["fullRate"].toInt();
        kiBag.save(ki);
    }
    server::Equipment equipment(call);
    for (server::Equip item : equipment.all()) {
        item.equipId = raised(call.tables, "equipment", item.equipId);
        item.exp = kLevelUpsInStock * call.tables.row("equipment", item.equipId)["lvUpNeedExp"].toInt();
        equipment.save(item);
    }
    server::Bag bag(call);
    for (const Value& row : call.tables.rows("prop")) {
        if (row["type"].toInt() == server::Bag::kRareBook)
            bag.add(row["id"].toInt(), kBooksInStock);
    }
    server::Role role(call);
    role.give(server::Currency::Coin, kCoinsInStock);
    role.give(server::Currency::Cash, kGoldInStock);
    role.give(server::Currency::Card, kCardsInStock);

    // Today's planting of the VIP tree has grown already: the page lies too far along the strip for a monkey to
    // find it twice, once to plant and once to shake.
    Value& tree = server::eventState(call, kVipTree);
    tree.set("day", call.day());
    tree.set("plantsUsed", 1);
    tree.set("bought", 0);
    tree.set("plantedAt", call.now - call.tables.row("activ_money_tree", kVipTree)["growSecs"].toInt64() * kSecondMs);
}

class Monkey {
public:
    explicit Monkey(const MonkeyPlan& plan)
        : plan_(plan)
        , chance_(plan.seed)
        , loopWatch_(game_.wire)
    {
        game_.tapIntervalMs = 0;
        game_.drawsFrames = plan.drawsFrames;
        game_.leastMsBetweenFrames = plan.frameMs;
        lastSteps().clear();
        if (hasOtherBuildSettings(plan.seed)) {
            Config::enableSoftGuide = true;
            Config::isAppRecharge = false;
        }
        if (!startsAtTheDoor(plan.seed))
            enter();
        if (plan.isHostile) {
            saboteur_ = make<Saboteur>(game_, chance_.bits(), startsAtTheDoor(plan.seed));
            saboteur_->struck.connect([this](const std::string& what) { note("  (" + what + ")"); });
        }
        Faults::reported().connect([this](Faults::Kind, const std::string& message) {
            note("  fault: " + message);
            if (!plan_.isHostile && fault_.empty())
                fault_ = message;
        });
    }

    void play()
    {
        for (step_ = 1; step_ <= plan_.touches; ++step_) {
            const size_t requestsBefore = game_.wire.requests().size();
            loopWatch_.touched();
            act();
            game_.advance(chance_.percent(70) ? chance_.between(30, 700) : chance_.between(700, 2500));
            failOnLoop();
            lookAround();
            failOnLoop();
            if (saboteur_ && std::exchange(spoiledBefore_, saboteur_->spoiled()) != saboteur_->spoiled())
                balanceWatch_.excuse();
            balanceWatch_.check(step_);
            if (game_.wire.requests().size() - requestsBefore > kMostRequestsAStep)
                game_.fail("an endless series of requests");
            if (step_ % kStepsBetweenChecks == 0)
                balanceWatch_.forgetAgreed();
            if (!fault_.empty())
                game_.fail(fault_);
            if (step_ % kStepsBetweenMemoryLines == 0 && step_ < plan_.touches)
                printMemory();
            if (step_ == plan_.homeAt && step_ < plan_.touches) {
                goHome();
                game_.drawsFrames = plan_.drawsFrames;
            }
        }
    }

    // What a long run keeps over a shorter one of the same seed.
    void printMemory() const
    {
        fmt::print(stderr, "monkey: after {} touches {:.2f} MB of heap in use, {:.1f} MB resident\n",
            std::min(step_, plan_.touches), bench::heapInUseMb(), bench::residentMb());
    }

    // Runs of different lengths end where a player ends a session, so that what they keep compares with the same
    // screens open: every box and pop-up closed, the home screen shown, its frames drawn (by a run that draws none
    // too) and the memory set aside for the driver gone back.
    void goHome()
    {
        game_.drawsFrames = true;
        calmly([this] {
            for (int tries = 0; tries < kMostTriesHome && !isHome(); ++tries) {
                closeEverything();
                if (Global::viewManager->currentViewClass() != Screen::HomeView)
                    Global::viewManager->show(Screen::HomeView);
                game_.advance(kQuietHomeMs);
            }
        });
        // Where the run ended decides whether home can be reached (a run logged out by a hostile server cannot): the
        // figures are left out, and the run is judged by its play alone.
        if (!isHome()) {
            fmt::print(stderr, "monkey: home, with nothing over it, was not reached: no figures at home\n");
            return;
        }
        game_.picture();
        game_.advance(kQuietHomeMs);
        std::this_thread::sleep_for(2 * Memory::kSetAsideLifetime);
        game_.settle();
        // The test server's record of every request grows with the run, and is not the game's.
        const size_t requests = game_.wire.requests().size();
        const double withRequests = bench::heapInUseMb();
        game_.wire.forgetRequests();
        // A run that plays on after it keeps the money's watch in step with the record just forgotten.
        balanceWatch_.check(step_);
        const bench::HeapParts heap = bench::heapParts();
        fmt::print(stderr,
            "monkey: at home after {} touches {:.2f} MB of heap in use ({:.2f} in the arena, {:.2f} mapped apart), "
            "{:.1f} MB resident ({:.1f} anonymous), {} nodes, {} pictures, {} screens reached; {:.2f} MB more with the "
            "record of {} requests\n",
            std::min(step_, plan_.touches), heap.arenaMb + heap.mappedMb, heap.arenaMb, heap.mappedMb,
            bench::residentMb(), bench::residentParts().anonymousMb, Node::liveCount(), Texture::livePages(),
            reached_.size(), withRequests - heap.arenaMb - heap.mappedMb, requests);
    }

    /// The line that names a loop that was caught; empty while there is none.
    std::string loopFound() const
    {
        return loopWatch_.finding().empty() ? "" : fmt::format("seed {}: {}", plan_.seed, loopWatch_.finding());
    }

    void printScreens() const
    {
        std::vector<std::string> names;
        for (const Screen screen : reached_)
            names.emplace_back(nameOf(screen));
        fmt::print("seed {}: {} screens: {}\n", plan_.seed, names.size(), join(names, " "));
        fmt::print("seed {}: missed {}\n", plan_.seed, join(missed(), " "));
    }

    /// What a player can reach that this run did not.
    std::vector<std::string> missed() const
    {
        std::vector<std::string> names;
        for (const Screen screen : reachable()) {
            if (!reached_.contains(screen))
                names.emplace_back(nameOf(screen));
        }
        return names;
    }

private:
    template <class T, size_t N>
    const T& anyOf(const T (&choices)[N])
    {
        return choices[chance_.below(N)];
    }

    static Ref<Node> shownOutsideTheLobby(Screen screen)
    {
        const auto view = Global::viewManager->instanceOf(screen);
        const Sprite* places[] = {
            Global::scene.get(), Global::helpContainer.get(), Global::talkContainer.get(), Global::topContainer.get()};
        return view && screen != Screen::Lobby && std::ranges::count(places, view->parent()) != 0 ? view : nullptr;
    }

    static void closeEverything()
    {
        Global::alertContainer->removeChildren();
        for (const Screen screen : screensInTable()) {
            if (shownOutsideTheLobby(screen))
                Global::viewManager->removePopUp(screen);
        }
    }

    bool isHome() const
    {
        const auto isOver = [](Screen screen) { return shownOutsideTheLobby(screen) != nullptr; };
        return game_.isOn(Screen::HomeView) && Global::alertContainer->numChildren() == 0
            && std::ranges::none_of(screensInTable(), isOver) && Loading::Instance().showCount() == 0;
    }

    void failOnLoop() const
    {
        if (const std::string loop = loopFound(); !loop.empty())
            game_.fail(loop);
    }

    bool isNewPlayer() const { return plan_.seed % 2 != 0; }
    std::string account() const { return isNewPlayer() ? fmt::format("newcomer{}", plan_.seed) : kVeteran; }
    void enter()
    {
        if (isNewPlayer()) {
            // A fresh account, which names itself and fights the first fight by touch.
            game_.setAccount(account());
            game_.logIn();
        } else {
            game_.enterAs(account(), stockUp);
        }
    }
    bool isAtTheDoor() const
    {
        constexpr Screen kEntry[] = {Screen::LoginView, Screen::SelectZoneControl, Screen::SelectLoginControl};
        return std::ranges::any_of(kEntry, [this](Screen screen) { return game_.isOn(screen); });
    }
    bool isBecomingAPlayer() const
    {
        constexpr Screen kFirstSteps[] = {Screen::SelectRoleView, Screen::NamingBox, Screen::WarSceneAI};
        return std::ranges::any_of(kFirstSteps, [this](Screen screen) { return game_.isOn(screen); });
    }

    void note(const std::string& what)
    {
        std::deque<std::string>& steps = lastSteps();
        steps.push_back(fmt::format("{} {}", step_, what));
        if (steps.size() > kStepsRemembered)
            steps.pop_front();
    }

    Point anywhere()
    {
        const PixelSize window = Stage::instance().windowSize();
        return {chance_.next() * window.width, chance_.next() * window.height};
    }

    void act()
    {
        if (const auto cancel = giveUpAt())
            return tap(*cancel, "the retry panel's cancel", false);
        const int roll = chance_.below(1000);
        if (TextInput::focused() && roll < 600)
            type();
        else if (roll < 840)
            tapControl(chance_.percent(8));
        else if (roll < 900)
            tap(anywhere(), "anywhere", false);
        else if (roll < 980)
            drag();
        else
            disturb(roll % 5);
    }

    /// Where to tap to give up, when the monkey chooses to.
    std::optional<Point> giveUpAt()
    {
        if (!plan_.isHostile || !startsAtTheDoor(plan_.seed) || !game_.isOn(Screen::RetryPanel)
            || !chance_.percent(kGiveUpPercent))
            return std::nullopt;
        const auto cancel = game_.find("RetryPanel/child_2");
        return cancel ? touchPoint(cancel) : std::nullopt;
    }

    void tap(Point point, const std::string& what, bool twice)
    {
        note(fmt::format("{} {} at {:.0f},{:.0f}", twice ? "double-tap" : "tap", what, point.x, point.y));
        // The second tap comes before anything that the first has started can complete.
        for (int i = 0; i < (twice ? 2 : 1); ++i) {
            Stage::instance().touch(0, TouchPhase::Began, point);
            Stage::instance().touch(0, TouchPhase::Ended, point);
        }
    }

    // What has been tapped least is likeliest, and the menu least of all: that is how it gets deep.
    void tapControl(bool twice)
    {
        const auto menu = game_.find("MenuBar");
        std::pair<Point, std::string> chosen{anywhere(), "nothing"};
        double total = 0;
        for (const Ref<Node>& node : shownNodes()) {
            const auto point = node->hasTouchListeners() ? touchPoint(node) : std::nullopt;
            if (!point)
                continue;
            const Node& control = *node;
            const std::string key = node->path() + ":" + className(typeid(control));
            const double weight = (menu && node->isInside(*menu) ? 0.15 : 1) / std::sqrt(1 + taps_[key]);
            if (chance_.next() * (total += weight) <= weight)
                chosen = {*point, key};
        }
        ++taps_[chosen.second];
        tap(chosen.first, chosen.second, twice);
    }

    void drag()
    {
        const Point from = anywhere();
        const double length = chance_.between(-500, 500);
        const Point to = from + (chance_.percent(60) ? Point{0, length} : Point{length, 0});
        note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
        game_.drag(from, to, chance_.percent(50));
    }

    void type()
    {
        const std::string text = anyOf(kTyped);
        note("type " + text);
        game_.type(text);
        if (TextInput::focused() && chance_.percent(50))
            TextInput::focused()->clearFocus();
    }

    void disturb(int kind)
    {
        Application& application = Application::instance();
        if (kind == 0) {
            note("back");
            game_.back();
        } else if (kind == 1) {
            const auto [width, height] = anyOf(kSizes);
            note(fmt::format("resize {}x{}", width, height));
            game_.resize(width, height);
        } else if (kind == 2) {
            note("minimise");
            application.deactivated.emit();
            game_.advance(chance_.between(100, 8000));
            application.activated.emit();
        } else {
            const int minutes = chance_.between(1, kind == 3 ? 30 : 900);
            note(fmt::format("{} minutes pass", minutes));
            game_.skip(minutes * int64_t{60'000});
        }
    }

    void lookAround()
    {
        for (const Screen screen : screensInTable()) {
            // Drawing shows what only the renderer notices, such as a released page.
            if (game_.isOn(screen) && (reached_.insert(screen).second || step_ % kStepsBetweenChecks == 0))
                game_.picture();
        }
        // The entry screens are played by touch for a while; the monkey knows no password, so then it logs in.
        if (!isAtTheDoor())
            lastOutside_ = step_;
        else if (step_ - lastOutside_ > kLongestAtTheDoor) {
            note("logs in");
            loopWatch_.touched();
            calmly([this] { enter(); });
            lastOutside_ = step_;
        }
        if (Loading::Instance().showCount() == 0)
            lastIdle_ = step_;
        const auto canTap = [](const Ref<Node>& node) { return node && touchPoint(node); }; // none before the lobby
        if (canTap(MenuBar::home) || canTap(MenuBar::config) || canTap(MenuBar::activity) || isAtTheDoor()
            || isBecomingAPlayer())
            lastFree_ = step_;
        if (step_ - lastIdle_ > kLongestBusy)
            game_.fail("the busy indicator is stuck");
        if (step_ - lastFree_ > kLongestCovered)
            game_.fail("no way back to the menu");
        if (Node::liveCount() > kMostNodes)
            game_.fail("nodes pile up");
        if (step_ % kStepsBetweenChecks == 0)
            calmly([this] { probeQueue(); });
    }

    void calmly(const Callback& work)
    {
        if (saboteur_)
            saboteur_->isResting = true;
        work();
        if (saboteur_)
            saboteur_->isResting = false;
    }

    void probeQueue()
    {
        const auto answered = std::make_shared<bool>(false);
        Service::Instance().player_status([answered](const std::string&) { *answered = true; });
        game_.waitUntil([&] { return *answered || game_.isOn(Screen::RetryPanel); }, "the queue, which is blocked");
    }

    MonkeyPlan plan_;
    Chance chance_;
    GameDriver game_;
    // Hears each request before the saboteur does, so that its stall goes first.
    LoopWatch loopWatch_;
    BalanceWatch balanceWatch_{game_};
    Ref<Saboteur> saboteur_;
    std::map<std::string, int> taps_;
    std::set<Screen> reached_;
    std::string fault_;
    int step_ = 0;
    int spoiledBefore_ = 0; ///< the saboteur's count when the balance was last checked
    int lastIdle_ = 0;
    int lastFree_ = 0;
    int lastOutside_ = 0;
};
} // namespace

int runMonkey(const MonkeyPlan& plan)
{
    // Said first, for a sanitizer report that ends the process before anything else is said.
    fmt::print(stderr, "monkey: seed {}, {} touches{}{}\n", plan.seed, plan.touches, plan.isHostile ? ", hostile" : "",
        plan.drawsFrames ? ", drawing frames" : "");
#ifdef VAQ_SANITIZE
    // A sanitizer report ends the process at once: the seed and the steps say how to get there again.
    static int seed = 0;
    seed = plan.seed;
    __sanitizer_set_death_callback([] { printLastSteps(seed); });
#endif
    // UBSan and a failed check end the process with an abort; the handler then goes on to the default.
    static int abortedSeed = 0;
    abortedSeed = plan.seed;
    std::signal(SIGABRT, [](int) {
        printLastSteps(abortedSeed);
        std::signal(SIGABRT, SIG_DFL);
        std::raise(SIGABRT);
    });
    Monkey monkey(plan);
    try {
        monkey.play();
        monkey.printMemory();
        monkey.goHome();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // The loop's stalled requests may have failed the run in another way first.
        if (const std::string loop = monkey.loopFound(); !loop.empty() && !std::string(error.what()).starts_with(loop))
            fmt::print(stderr, "{}\n", loop);
        printLastSteps(plan.seed);
        return 1;
    }
    monkey.printScreens();
    return 0;
}

std::vector<std::string> reachableScreens()
{
    std::vector<std::string> names;
    for (const Screen screen : reachable())
        names.emplace_back(nameOf(screen));
    return names;
}

} // namespace vaq::test

/*
 * Drives the interface by touch and by direct calls to its managers, and checks what is then on
 * show: boxes and pop-ups, screens fitted to a changing window, released texture pages, guides,
 * hints and dialogues. The tests on the shared fixture start as a player who has already entered,
 * ask for a screen, let the game settle or wait for that screen, and then look at nodes, pixels or
 * the recorded callbacks. The damaged pack and the tall frames build their own driver instead,
 * because the pack folder and the window's size are given when it is constructed.
 */
#include "core/Config.h"
#include "core/So.h"
#include "display/Quad.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ScreenQuery.h"
#include "ui/ViewBase.h"
#include "ui/boxes/GetView.h"
#include "ui/boxes/Loading.h"
#include "ui/boxes/RateCost.h"
#include "ui/cells/GridHero.h"
#include "ui/cells/GridStuff.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/HelpManager.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/layout/SkinManager.h"
#include "ui/talk/TalkScene.h"
#include "ui/talk/TalkView.h"

#include <filesystem>

namespace vaq::test {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

class UiJourney : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, so `game` has to stay above
    // `views`, which dereferences the global view manager. The player enters only in the
    // constructor's body, when both exist.
    UiJourney() { game.enterAs("newcomer"); }

    /// A control above the screens and below every box and overlay, which counts its taps.
    Ref<Node> addControl(const Rect& area, int& taps)
    {
        const auto control = Global::scene->add<Quad>(area.width, area.height);
        control->setPosition(area.x, area.y);
        // The counter is captured by reference and has to outlive the last tap on the control, so
        // the tests keep it as a local of their own.
        control->tapped.connect([&taps] { ++taps; });
        return control;
    }

    GameDriver game;
    ViewManager& views = *Global::viewManager;
    std::vector<std::string> calls;
    // The returned callback keeps its own copy of the text but points back to the fixture. Running
    // it only appends to `calls`, so the order of that list is the order in which the callbacks
    // ran.
    Callback note(const std::string& what)
    {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(UiJourney, BoxesStackAndRunTheirCallbacksInOrder)
{
    views.alert("หนึ่ง", false, note("first"));
    // The second box lies over the first, and its other button opens a third one from inside the
    // callback. "wrong" belongs to the button that is not tapped, so finding it in the list would
    // mean that the two callbacks were mixed up.
    views.alert("สอง", true, note("wrong"), [&] { views.alertEx("หัวข้อ", "สาม", note("third")); });
    game.tap("Alert/child_2");
    game.tap("AlertEx/child_9");
    game.confirm("หนึ่ง");
    EXPECT_THAT(calls, ElementsAre("third", "first"));
    EXPECT_EQ(Global::alertContainer->numChildren(), 0);
}

TEST_F(UiJourney, ACallbackMayShowItsOwnBoxAgain)
{
    // The callback asks for the very screen whose button runs it. Were the closing of the first
    // box to come after the callback, it would take the new showing with it. X77 without the first
    // box's own button label proves that the second contents are the ones on show.
    const auto showMore = [&] { views.addPopUp(Screen::GetView, RewardList{dropsOf("cash#77"), note("more")}); };
    game.popUp(Screen::GetView, RewardList{dropsOf("coin#5"), showMore, "", "อีก"});
    game.tapText("อีก");
    EXPECT_TRUE(game.sees("X77"));
    EXPECT_FALSE(game.sees("อีก"));
    game.tap("GetView/child_5");
    EXPECT_THAT(calls, ElementsAre("more"));
    EXPECT_FALSE(game.isOn(Screen::GetView));
}

TEST_F(UiJourney, AScreenAskedForTwiceWhileLoadingIsShownTwiceAndOneRemovedMeanwhileNever)
{
    // Each callback looks at the box as it runs: 0.125 has to read 13% for "a" and 0.5 has to read
    // 50% for "b". If the second request overwrote the first one's data while both were loading,
    // the list would hold an empty entry instead. The 1.05 in both shows as 100%.
    views.addPopUp(Screen::RateCost, RateChoice{5, 0.125, 1.05}, [&] { calls.push_back(game.sees("13%") ? "a" : ""); });
    views.addPopUp(Screen::RateCost, RateChoice{5, 0.5, 1.05}, [&] { calls.push_back(game.sees("50%") ? "b" : ""); });
    views.addPopUp(Screen::GetView, RewardList{}, note("removed"));
    // Removed before the game had a chance to settle, this request must neither show its screen
    // nor run its callback, and the loading display has to be given back for it as well.
    views.removePopUp(Screen::GetView);
    game.settle();
    EXPECT_THAT(calls, ElementsAre("a", "b"));
    EXPECT_TRUE(game.sees("100%"));
    EXPECT_FALSE(game.isOn(Screen::GetView));
    EXPECT_EQ(Loading::Instance().showCount(), 0);
}

// What a give-up falls back on when nothing is left: a box, the guide's overlay or the top layer lead nowhere.
TEST_F(UiJourney, TheStageHoldsAScreenWhileOneIsOnShowOrOnItsWay)
{
    EXPECT_TRUE(views.holdsAScreen());
    views.removePopUp(Screen::Lobby);
    game.settle();
    EXPECT_FALSE(views.holdsAScreen());
    views.alert("หนึ่ง");
    views.addTopPopUp(Screen::ExitBox, Callback());
    game.waitForScreen(Screen::ExitBox);
    EXPECT_FALSE(views.holdsAScreen());
    // Only the exit box goes here. The alert stays up for the rest of the test, so the later check
    // that no screen is held also holds with a box on the stage.
    views.removePopUp(Screen::ExitBox);

    views.addPopUp(Screen::GetView, RewardList{});
    EXPECT_TRUE(views.holdsAScreen()); // its pictures still load
    game.settle();
    EXPECT_TRUE(views.holdsAScreen());
    views.removePopUp(Screen::GetView);
    EXPECT_FALSE(views.holdsAScreen());

    TalkView::open();
    EXPECT_TRUE(views.holdsAScreen());
    views.removePopUp(Screen::TalkView);
    views.show(Screen::HomeView);
    EXPECT_TRUE(views.holdsAScreen());
    game.waitForScreen(Screen::HomeView);
}

// The board is kept between showings, and fitted to the window's height whenever that changes: built in one window
// and shown in a shorter one, its close button would be below the screen.
TEST_F(UiJourney, TheNoticeBoardFitsEveryWindowItIsShownIn)
{
    struct Size {
        int width, height;
    };
    constexpr Size kSizes[] = {{720, 1280}, {768, 1024}, {1000, 1000}, {540, 1200}, {720, 1280}, {768, 1024}};
    views.addPopUp(Screen::NoticeView);
    game.waitForScreen(Screen::NoticeView);
    // This height is the base of the later comparisons: in every window the board must measure
    // this plus half of that window's extraHeight(). It therefore relies on the driver's starting
    // window having no extra height.
    const double shortest = game.find("NoticeView/child_5")->height();
    for (const Size& size : kSizes) {
        game.resize(size.width, size.height);
        const Rect button = game.find("NoticeView/ToggleTextButton")->stageBounds();
        EXPECT_GE(button.y, 0) << size.width << "x" << size.height;
        EXPECT_LE(button.bottom(), size.height) << size.width << "x" << size.height;
        EXPECT_DOUBLE_EQ(game.find("NoticeView/child_5")->height(), shortest + extraHeight() / 2)
            << size.width << "x" << size.height;
    }
    game.tap("NoticeView/ToggleTextButton");
    game.waitUntilGone(Screen::NoticeView);
    // The board is closed while the window changes from 768x1024, the last size of the loop, to
    // 720x1280. The next showing has to fit it, although it was not on show for the change.
    game.resize(kSizes[0].width, kSizes[0].height);
    views.addPopUp(Screen::NoticeView);
    game.waitForScreen(Screen::NoticeView);
    EXPECT_DOUBLE_EQ(game.find("NoticeView/child_5")->height(), shortest + extraHeight() / 2);
}

// Screens are kept between showings. Built in one window, each is fitted again for every window it is shown in, at
// once when it is on show and before its next showing when it is kept, and the same window gives the same layout
// after any number of changes: nothing is moved twice, nothing is left below the window's edge.
TEST_F(UiJourney, KeptScreensFollowTheWindowThroughAnyNumberOfResizes)
{
    struct Size {
        int width, height;
    };
    constexpr Size kSizes[] = {{768, 1024}, {1080, 1856}, {1080, 1000}, {240, 320}, {1280, 720}, {720, 1280}};
    const std::pair<Screen, std::vector<std::string_view>> kControls[] = {
        {Screen::HomeView, {"HomeView/bottom/child_11", "HomeView/child_3"}},
        {Screen::ChatRoom, {"ChatRoom/StageTextInput", "ChatRoom/child_0/child_1"}},
        {Screen::VipView, {"VipView/btn_back", "VipView/Scroller"}},
    };
    // All three screens are built in this one window first, so each later size reaches a screen
    // that already exists.
    game.resize(720, 1280);
    for (const auto& [screen, paths] : kControls)
        game.show(screen);

    // Rounding to a tenth of a pixel keeps floating-point noise out of the comparison, and as text
    // a mismatch shows both places in full.
    const auto place = [](const Ref<Node>& node) {
        const Rect area = node->stageBounds();
        return fmt::format("{:.1f},{:.1f} {:.1f}x{:.1f}", area.x, area.y, area.width, area.height);
    };
    std::map<std::pair<size_t, std::string_view>, std::string> firstRound;
    // The second round meets each window again after all the others have been in between. An
    // offset added at every resize, instead of worked out afresh, would show up as a different
    // place there.
    for (int round = 0; round < 2; ++round) {
        for (size_t size = 0; size < std::size(kSizes); ++size) {
            // The last screen is on show when the window changes, the others come back to it.
            game.resize(kSizes[size].width, kSizes[size].height);
            for (const auto& [screen, paths] : kControls) {
                game.show(screen);
                for (const std::string_view path : paths) {
                    SCOPED_TRACE(
                        fmt::format("{} in {}x{}, round {}", path, kSizes[size].width, kSizes[size].height, round));
                    const auto control = game.node(path);
                    EXPECT_TRUE(touchPoint(control).has_value()) << place(control);
                    // try_emplace stores the place only if the key is new and returns the stored
                    // entry either way. In round 0 the control is thus compared with itself, and
                    // in round 1 with its place from round 0 in the same window.
                    EXPECT_EQ(place(control), firstRound.try_emplace({size, path}, place(control)).first->second);
                }
            }
        }
    }
}

// A selected cell's glow reaches over the top of its name: the name's upper vowels must show as much with it as
// without it.
TEST_F(UiJourney, ASelectedCellShowsTheWholeOfItsName)
{
    const auto hero = Global::topContainer->add<GridHero>();
    hero->setPosition(100, 300);
    const auto item = Global::topContainer->add<GridStuff>();
    item->setPosition(400, 300);
    // The two names differ only in one upper vowel, so the pixels that differ between the pictures
    // are those that the vowel changes. The cell keeps its selected state through both calls of
    // showGrid, which lets the same count be taken with and without the glow.
    const auto pixelsThatTheVowelChanges = [&](GridBase& cell) {
        cell.showGrid("", "หานปง");
        const Bitmap without = game.picture();
        cell.showGrid("", "หานปิง");
        const Bitmap with = game.picture();
        int changed = 0;
        // A pixel takes four bytes and counts once, however many of them differ.
        for (size_t at = 0; at < with.pixels.size(); at += 4)
            changed += !std::equal(&with.pixels[at], &with.pixels[at] + 4, &without.pixels[at]);
        return changed;
    };
    for (const Ref<GridBase>& cell : {hero.as<GridBase>(), item.as<GridBase>()}) {
        cell->setSelected(false);
        const int plain = pixelsThatTheVowelChanges(*cell);
        cell->setSelected(true);
        // Its halo lies over the glow in place of the ground: a pixel or two may come out alike.
        EXPECT_GE(pixelsThatTheVowelChanges(*cell), plain * 97 / 100) << cell->path();
    }
}

TEST_F(UiJourney, PagesAreReleasedWithTheLastScreenOfTheirFileAndComeBack)
{
    game.popUp(Screen::GetView, RewardList{});
    game.popUp(Screen::RateCost, RateChoice{});
    // Holding this reference keeps the texture object alive, not its pixels, so isLoaded() can
    // still be asked after the box has gone. Both boxes use the same layout file: removing the
    // first must leave the page loaded, removing the second must release it.
    const Ref<Texture> page = viewOf<SkinView>(Screen::RateCost)->skin->image("child_5/child_5")->texture();
    views.removePopUp(Screen::GetView);
    EXPECT_TRUE(page->isLoaded());
    const auto pixelsOfTheBox = [&] {
        const Bitmap picture = game.picture();
        // `row` is the length of a row in bytes. The sample is the middle third of the middle row:
        // in a picture 720 wide a row has 2880 bytes, and the 960 taken from byte 960 on are
        // pixels 240 to 479.
        const size_t row = picture.pixels.size() / picture.size.height;
        const auto middle = picture.pixels.begin() + row * (picture.size.height / 2) + row / 3;
        return std::vector(middle, middle + row / 3);
    };
    const auto before = pixelsOfTheBox();

    views.removePopUp(Screen::RateCost);
    EXPECT_FALSE(page->isLoaded());
    game.popUp(Screen::RateCost, RateChoice{});
    EXPECT_EQ(pixelsOfTheBox(), before);
}

TEST_F(UiJourney, AGuideStepLetsATouchThroughItsHoleAndNowhereElse)
{
    int inside = 0;
    int outside = 0;
    const auto target = addControl({300, 300, 100, 60}, inside);
    // The neighbour begins at x = 400, exactly where the target ends. The taps below land at x =
    // 401 and x = 399, so a hole only a few pixels too wide or too narrow on that side would be
    // noticed.
    const auto neighbour = addControl({400, 300, 100, 60}, outside);
    HardGuideManager::startGuideStep(3003);
    EXPECT_FALSE(Global::isHardGuiding) << "its series is not triggered";
    HardGuideManager::unlockGuideStep(3001);
    HardGuideManager::startGuideStep(3003);
    EXPECT_FALSE(Global::isHardGuiding) << "it waits for its target";
    HardGuideManager::registerTarget(3003, target);
    game.waitForScreen(Screen::HardGuideView);

    game.tapAt(neighbour->localToStage({1, 30}));
    game.tapAt(target->localToStage({99, 30}));
    EXPECT_EQ(std::pair(inside, outside), std::pair(1, 0));
    EXPECT_THAT(game.lastArguments("guide_rigidRecord"), ElementsAre("3003"));

    // Without a hole, each tap moves on by one step and reaches nothing.
    HardGuideManager::startGuideStep(3004);
    game.tapAt(target->localToStage({50, 30}));
    EXPECT_EQ(std::pair(HardGuideManager::currentStepID(), inside), std::pair(3005, 1));

    // Skipping at step 3005 closes the overlay and also counts the later steps as finished, as
    // 3018 shows.
    game.tap("btn_skipGuide");
    EXPECT_FALSE(game.isOn(Screen::HardGuideView) || Global::isHardGuiding);
    EXPECT_TRUE(HardGuideManager::isGuideStepFinish(3018));
}

// The screens are fitted to a new window before the guide's overlay above them, which places its hole at once.
TEST_F(UiJourney, AGuideStepsHoleFollowsItsTargetAsSoonAsTheWindowChangesItsSize)
{
    const auto target = game.node("HomeView/bottom/child_11");
    HardGuideManager::unlockGuideStep(3001);
    HardGuideManager::startGuideStep(3003);
    HardGuideManager::registerTarget(3003, target);
    game.waitForScreen(Screen::HardGuideView);
    const auto hole = game.node("HardGuideView/Patch");
    const Rect before = target->stageBounds();

    // Emitting the signal directly leaves no frame between the change of size and the fitting.
    Application::instance().resized.emit(720, 1280); // between two frames
    game.settle();
    // Without a clear move of the target, a hole left at its old place would pass the two checks
    // below, so the test stops here if the bar stayed put.
    ASSERT_GT(target->stageBounds().y - before.y, 100) << "the bottom bar sits lower";
    EXPECT_NEAR(hole->stageBounds().y, target->stageBounds().y, 0.5);
    EXPECT_NEAR(hole->stageBounds().bottom(), target->stageBounds().bottom(), 0.5);
}

TEST_F(UiJourney, TheDevicesGuideRecordIsReplayedForItsOwnPlayerOnly)
{
    // The key carries the id of the player who is in now, so it has to be written before the next
    // enterAs. The 5 stands for a whole series: on this player's return step 5008 is finished,
    // 5001 is reported to the server and the jobs view is unlocked. Entering as the other player
    // afterwards must clear all of that from memory again.
    So::save(std::to_string(Global::playerID) + "_hard_guides", "5");
    game.enterAs("another");
    EXPECT_FALSE(HardGuideManager::isGuideStepUnlock(5001));

    game.enterAs("newcomer");
    EXPECT_TRUE(HardGuideManager::isGuideStepFinish(5008));
    EXPECT_THAT(game.lastArguments("guide_rigidRecord"), ElementsAre("5001"));
    EXPECT_TRUE(ViewUnlockManager::instance().isViewUnlock(UnlockType::kJobs));

    game.enterAs("another");
    EXPECT_FALSE(HardGuideManager::isGuideStepFinish(5008));
    EXPECT_FALSE(ViewUnlockManager::instance().isViewUnlock(UnlockType::kJobs));
}

TEST_F(UiJourney, SoftHintsFollowEachOtherAndShowOnce)
{
    Config::enableSoftGuide = true;
    HelpManager& help = HelpManager::instance();
    EXPECT_FALSE(help.gotoStep(HelpManager::kHomeStep));
    help.unlockTrigger(HelpManager::kHomeStep);
    EXPECT_TRUE(help.gotoStep(HelpManager::kHomeStep));
    // Each bubble appears only in its turn, so the order of this list is the order of the hints,
    // and the tap on the last one closes the view.
    for (const char* bubble : {"step_1_1", "step_2_1", "step_12_1"})
        game.tap(std::string("HelpView/") + bubble);
    EXPECT_FALSE(game.isOn(Screen::HelpView));

    help.init();
    // No hint is shown here, so the callback must run inside the call itself: the check follows
    // without letting a frame pass.
    help.gotoAndBack(HelpManager::kHomeStep, note("at once"));
    EXPECT_THAT(calls, ElementsAre("at once"));
}

TEST_F(UiJourney, ADialogueRunsToItsEndFunctionAndAnnouncesTheSecondHeroOnce)
{
    const auto line = [](int id, const char* content) {
        const auto made = make<TalkContentTemplate>();
        made->id = id;
        made->content = content;
        return made;
    };
    const std::vector lines{line(25, "สวัสดี {player}"), line(Config::secondJoinHeroTalkID, "ข้าขอไปด้วย")};
    // Cleared once, outside the loop, so that the second run meets whatever the first one left.
    // The first run takes two taps, one for each line; in the second the hero's line is left out
    // and a single tap ends the dialogue.
    Global::hasSecondJoinHero = false;
    for (const bool isFirstTime : {true, false}) {
        TalkScene::setTalkList(lines, note("end"));
        game.waitFor("สวัสดี newcomer");
        game.tapAt({10, 10});
        EXPECT_EQ(game.sees("ข้าขอไปด้วย"), isFirstTime);
        if (isFirstTime)
            game.tapAt({10, 10});
        EXPECT_FALSE(game.isOn(Screen::TalkView));
    }
    // A dialogue without lines still has to run its end function, or whoever waits for it would
    // never go on, and it must not leave an empty view on show.
    TalkScene::setTalkList({}, note("empty"));
    game.settle();
    EXPECT_FALSE(game.isOn(Screen::TalkView));
    EXPECT_THAT(calls, ElementsAre("end", "end", "empty"));
}

TEST(DamagedPackJourney, AFileThatCannotBeReadIsNamedAndNothingHangs)
{
    namespace fs = std::filesystem;
    // The damage is done to a copy in a scratch folder, so the pack that the other tests use stays
    // whole.
    const ScratchFolder pack;
    for (const char* folder : {"assets", "atfETC", "embed"})
        fs::copy(packFolder() + "/" + folder, pack.path() + "/" + folder, fs::copy_options::recursive);
    const std::string layout = pack.path() + "/atfETC/ui/popup/popup.ui";
    const std::string whole = Files::readPath(layout).value();
    Files::replace(layout, whole.substr(0, whole.size() / 2));
    fs::resize_file(pack.path() + "/atfETC/ui/talk/01.atf", 100);

    GameDriver game({.pack = pack.path()});
    game.enterAs();
    Global::viewManager->addPopUp(Screen::GetView, RewardList{});
    game.confirm("popup/popup.ui");
    Global::viewManager->addTalkView(Screen::TalkView);
    game.confirm("talk/01.atf");
    // Both failed loads have to give back their loading display; a count left above zero would
    // mean that the game still waits for files that cannot arrive.
    EXPECT_EQ(Loading::Instance().showCount(), 0);
    EXPECT_THAT(takeFaults(), testing::Contains(HasSubstr("popup.ui")));

    // The same running game gets the whole file back, so this showing succeeds only if the failed
    // load was not remembered.
    Files::replace(layout, whole);
    game.popUp(Screen::GetView, RewardList{});
}

// The lobby frames every main screen; on a view taller than the usable height its grounds still reach every edge.
class TallFrameJourney : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TallFrameJourney, TheLobbysGroundsCoverTheWholeStage)
{
    const auto [width, height] = GetParam();
    GameDriver game({.width = width, .height = height});
    game.enterAs();
    const auto grounds = game.node<Sprite>("Lobby/lobby");
    // The loop below would pass without checking anything if there were no grounds.
    ASSERT_FALSE(grounds->children().empty());
    for (const Ref<Node>& ground : grounds->children()) {
        const Rect covered = ground->stageBounds();
        // Every ground has to span the full height by itself, from 0 to 2400 in the tallest case,
        // with half a pixel allowed for rounding at each end.
        EXPECT_NEAR(covered.y, 0, 0.5) << ground->path();
        EXPECT_NEAR(covered.y + covered.height, height, 0.5) << ground->path();
    }
}

// The last argument names each case after its size, such as 1080x2400. GoogleTest accepts only
// letters, digits and underscores in these names and needs them to be unique, so a size may be
// listed only once.
INSTANTIATE_TEST_SUITE_P(Screens, TallFrameJourney,
    testing::Values(std::pair(768, 1024), std::pair(720, 1280), std::pair(1080, 2400)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

} // namespace
} // namespace vaq::test

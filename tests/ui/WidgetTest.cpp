/*
 * Drives widgets with touches, drags and passing time, then checks what they show, clip or report.
 * Tests that need the stage or the clock make a Driver first and send their input through it; the
 * timeline, progress and format tests call their objects directly. Several tests run a table of
 * cases through one widget, so a case starts from the state the last one left unless the loop
 * resets it.
 */
#include "display/Quad.h"
#include "display/Stage.h"
#include "platform/Clock.h"
#include "tests/support/Driver.h"
#include "ui/motion/Timeline.h"
#include "ui/sound/SoundInstance.h"
#include "ui/widgets/CountDown.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/ScrollControl.h"
#include "ui/widgets/ToggleButtonEffect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
using testing::ElementsAre;

TEST(Button, GivesWayWhileHeldAndCountsOnlyAReleaseNearIt)
{
    Driver driver;
    const auto normal = make<Quad>(200, 60);
    // The button takes this position over: the checks below read (100, 200) from the button at
    // rest.
    normal->setPosition(100, 200);
    const auto button = Stage::instance().add<ToggleButtonEffect>(normal);
    int releases = 0;
    button->released.connect([&] { ++releases; });

    // The picture spans x 100 to 300. A release at 315 is 15 past its edge and still counts; one
    // at 325 is 25 past and does not, though the button springs back both times.
    const std::pair<double, int> cases[] = {{315, 1}, {325, 0}};
    for (const auto& [endX, counted] : cases) {
        releases = 0;
        driver.touch(TouchPhase::Began, {150, 230});
        EXPECT_EQ(button->position(), (Point{102, 203}));
        driver.touch(TouchPhase::Ended, {endX, 230});
        EXPECT_EQ(button->position(), (Point{100, 200}));
        EXPECT_EQ(releases, counted) << endX;
    }

    // The last case left releases at 0, so the counts below need no reset.
    button->setEnabled(false);
    driver.tapAt({150, 230});
    EXPECT_EQ(releases, 0);
    // Locking wins over the earlier setEnabled(false) as far as releases go: the tap counts again,
    // while the picture is grey.
    button->setLocked(true);
    driver.tapAt({150, 230});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(normal->filter(), Filter::Grey);
}

TEST(Timeline, TheLongestTweenStopsShortOfItsLastKeyAndLaterKeysInheritValues)
{
    const auto node = make<Quad>(1, 1);
    Timeline timeline;
    // The keys are given out of order and play as 0, 2, 4. The key at 2 names no x and so holds
    // the 0 of the key at 0; x moves only between 2 and 4, and is 20 at 3.
    timeline.addTween(0, node, {{.t = 4, .x = 40, .y = 7}, {.t = 0, .x = 0, .y = 5}, {.t = 2, .alpha = 0.5}});
    int overs = 0;
    timeline.over.connect([&] { ++overs; });
    // No key holds -1, so the leading -1 in the list below shows that the first step after
    // replay() has not yet moved the node.
    node->setX(-1);
    timeline.replay();

    std::vector<double> xs;
    for (int step = 0; step < 7; ++step) {
        timeline.advanceTime();
        xs.push_back(node->x());
    }
    // The 40 of the last key is never reached: x rests at 20, the value one step before it.
    EXPECT_THAT(xs, ElementsAre(-1, 0, 0, 0, 20, 20, 20));
    EXPECT_EQ(overs, 2) << "an owner that neither stops nor replays hears of the end at every step";
}

TEST(CountDown, FollowsTheClockAndMayBeRestartedAtItsEnd)
{
    Driver driver;
    const auto text = make<TextField>(200, 40);
    CountDown countDown;
    countDown.setText(text);
    int ends = 0;
    // The count is started again from inside its own end callback, so ending the first count must
    // not wipe out the second.
    countDown.startCount(3661, [&] { countDown.startCount(2, [&] { ++ends; }); });
    EXPECT_EQ(text->text(), "01:01:01");

    // The whole 3661 seconds pass with no frame between, and a single step then finds the end: the
    // time left comes from the clock, not from a number of frames.
    Clock::advance(3'661'000);
    driver.step();
    EXPECT_EQ(text->text(), "00:00:02");
    // Five seconds go by with two left: the text stops at zero and the end is reported once.
    driver.advance(5000);
    EXPECT_EQ(text->text(), "00:00:00");
    EXPECT_EQ(ends, 1);
}

TEST(CountDown, Formats)
{
    // 360000 seconds are 100 hours, which are neither wrapped into days nor cut to two digits.
    EXPECT_EQ(CountDown().getTimeString(360000), "100:00:00");
    // 90061 is 86400 + 3661, one day and 01:01:01. One second short of a day, as in the next
    // check, the day part is left out.
    EXPECT_EQ(CountDownWithDay().getTimeString(90061), "1วัน01:01:01");
    EXPECT_EQ(CountDownWithDay().getTimeString(86399), "23:59:59");
    EXPECT_EQ(CountDownWithHandler().getTimeString(5), "- 00:00:05");
    // 125 seconds are two whole minutes; the odd five seconds are dropped.
    EXPECT_EQ(CountDownEx("m", "อีก %s% นาที").getTimeString(125), "อีก 2 นาที");
}

TEST(Progress, ShowsAtLeastASliverAndClipsBeyondThePictureAboveOne)
{
    const auto group = make<Sprite>();
    const auto bar = make<Progress>(group->add<Quad>(300, 20));
    // On a bar 300 wide, 0.5 shows 150. Zero, a negative value and NaN all show 2, and 1.5 gives
    // 450, wider than the picture.
    const std::pair<double, double> cases[] = {{0.5, 150}, {0, 2}, {-1, 2}, {std::nan(""), 2}, {1, 300}, {1.5, 450}};
    for (const auto& [fraction, width] : cases) {
        bar->setFraction(fraction);
        EXPECT_EQ(bar->clip(), (Rect{0, 0, width, 20})) << fraction;
        // NaN equals nothing, itself included, so this comparison would fail whatever the bar
        // kept.
        if (!std::isnan(fraction)) {
            EXPECT_EQ(bar->fraction(), fraction);
        }
    }
}

TEST(Progress, UprightBarsShowTheirTopOrBottomAndOnlyTheUpwardOneKeepsANegativeValueAsZero)
{
    const auto group = make<Sprite>();
    const auto down = make<VProgress>(group->add<Quad>(10, 200));
    const auto up = make<VProgressUp>(group->add<Quad>(10, 200));
    struct Case {
        double set;
        Rect downClip;
        double downKept;
        Rect upClip;
        double upKept;
    };
    // The upward bar's clip starts at 200 less its height: 0.25 is 50 high from 150, and 1.5 is
    // 300 high from -100. For -1 both show 2, but the first bar keeps -1 and the upward one 0.
    const Case cases[] = {
        {0.25, {0, 0, 10, 50}, 0.25, {0, 150, 10, 50}, 0.25},
        {-1, {0, 0, 10, 2}, -1, {0, 198, 10, 2}, 0},
        {1.5, {0, 0, 10, 300}, 1.5, {0, -100, 10, 300}, 1.5},
    };
    for (const Case& c : cases) {
        down->setFraction(c.set);
        up->setFraction(c.set);
        EXPECT_EQ(down->clip(), c.downClip) << c.set;
        EXPECT_EQ(down->fraction(), c.downKept) << c.set;
        EXPECT_EQ(up->clip(), c.upClip) << c.set;
        EXPECT_EQ(up->fraction(), c.upKept) << c.set;
    }
}

TEST(ScrollControl, JudgesASwipeInTheWatchedNodesUnits)
{
    Driver driver;
    const auto page = Stage::instance().add<Quad>(300, 300);
    page->setScale(2);
    int step = 0;
    const ScrollControl control(page, [&](int swiped) { step = swiped; });
    // At scale 2 a drag counts half in the page's units: 62 is 31 and a swipe, 60 is 30 and none.
    // The last drag goes further down than across and is none either.
    const std::pair<Point, int> cases[] = {{{-80, 0}, 1}, {{62, 0}, -1}, {{60, 0}, 0}, {{-80, 100}, 0}};
    for (const auto& [distance, expected] : cases) {
        // Without this, a case that expects no swipe could read the step of the case before.
        step = 0;
        driver.drag({300, 300}, Point{300, 300} + distance);
        EXPECT_EQ(step, expected) << distance.x << "," << distance.y;
    }
}

TEST(ScrollControl, TakesNoSwipeFromATapThatTookItsNodeOffTheStage)
{
    Driver driver;
    const auto frame = Stage::instance().add<Sprite>();
    frame->setPosition(100, 0);
    const auto screen = frame->add<Sprite>();
    const auto page = screen->add<Sprite>();
    page->setScale(0.7);
    page->add<Quad>(300, 300);
    const auto button = page->add<Quad>(100, 100);
    // The tap lands at (50, 50) in the page. Once the screen leaves the frame, the frame's offset
    // of 100 is gone and the same point converts to about (193, 50), a shift long enough to pass
    // for a swipe.
    button->touched.connect([&](TouchEvent& event) {
        if (event.ended())
            screen->removeFromParent();
    });
    int swipes = 0;
    const ScrollControl control(page, [&](int) { ++swipes; });
    driver.tapAt({135, 35});
    EXPECT_FALSE(page->isOnStage());
    EXPECT_EQ(swipes, 0);
}

TEST(Sound, PlaysItsPassesOnceLoadedAndReportsAMissingFile)
{
    Driver driver;
    SoundInstance player;
    std::vector<std::string> heard;
    player.setSource("assets/music/background/common.mp3");
    player.soundOnce.connect([&] { heard.push_back("once"); });
    player.soundOver.connect([&] { heard.push_back("over"); });
    player.soundError.connect([&] { heard.push_back("error"); });
    player.setVolume(0.3);
    player.play(500, 1500, 2, 200);
    driver.advance(2600);
    // Two passes are asked for: each reports its own end, and the last is followed by the end of
    // the whole.
    EXPECT_THAT(heard, ElementsAre("once", "once", "over"));
    ASSERT_EQ(Audio::history().size(), 2U);
    // The second pass starts from 500 and at the set volume again, like a first one.
    EXPECT_EQ(std::pair(Audio::history()[1].startMs, Audio::history()[1].volume), std::pair(500.0, 0.3));

    player.setSource("assets/music/nowhere.mp3");
    player.play();
    driver.settle();
    EXPECT_EQ(heard.back(), "error");
}

} // namespace
} // namespace vaq::test

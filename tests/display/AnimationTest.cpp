/*
 * Runs tweens, delayed calls and movie clips on the driver's simulated clock and checks the exact
 * moment at which each acts. Times given to tweens are in seconds, those given to driver.advance
 * in milliseconds, and driver.step counts stage frames. Callbacks write to the shared log, so its
 * order and length tell what has completed.
 */
#include "display/MovieClip.h"
#include "display/Tween.h"
#include "tests/display/DisplayTest.h"

namespace vaq::test {

using AnimationTest = DisplayTest;

TEST_F(AnimationTest, ATweenStartsFromWhereItsDelayFindsTheTargetAndLandsExactly)
{
    const auto box = stage.add<Quad>(10, 10);
    tween(box, 0.4, Ease::InOut)->x(110).delay(0.2).onComplete(note("done"));
    driver.advance(100);
    box->setX(10);
    // This is 300 ms in, 100 ms after the delay, so a quarter of the way. Cubic easing gives 4 *
    // 0.25^3 = 0.0625, and 10 + 100 * 0.0625 = 16.25: the start is the x set during the delay.
    driver.advance(200);
    EXPECT_NEAR(box->x(), 16.25, 1e-6);
    driver.advance(299);
    EXPECT_THAT(log, IsEmpty());
    driver.advance(1);
    EXPECT_EQ(box->x(), 110);
    EXPECT_THAT(log, ElementsAre("done"));

    tween(box, 0.1)->y(100).repeat(Tween::kForever, true).onComplete(note("never"));
    // Three legs of 100 ms lead to 100, back to 0 and to 100 again; 25 ms of the way back leave
    // 75.
    driver.advance(325);
    EXPECT_NEAR(box->y(), 75, 1e-6);
    removeTweens(box);
    driver.advance(100);
    EXPECT_NEAR(box->y(), 75, 1e-6);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(AnimationTest, TweensOutliveTheirNodeAndCompletionsKeepTheirOwner)
{
    const int before = Node::liveCount();
    {
        const auto screen = stage.add<Sprite>();
        tween(stage.add<Quad>(1, 1), 1)->alpha(0).onComplete(note("faded"));
        tween(stage.add<Quad>(1, 1), 1)->x(5).repeat(Tween::kForever);
        // The callback holds only a raw pointer. It is used 1.5 s after the screen left the stage,
        // so then() has to keep the screen alive until the call.
        delayedCall(2, screen->then([this, self = screen.get()] { log.push_back(self->path()); }));
    }
    driver.advance(500);
    stage.removeChildren();
    driver.advance(1500);
    EXPECT_THAT(log, ElementsAre("faded", "Sprite"));
    EXPECT_FALSE(Tween::anyMoving());
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(AnimationTest, FramesComeThirtyASecondAndEverythingWaitsForAStoppedStage)
{
    int frames = 0;
    stage.enterFrame.connect(&owner, [&] { ++frames; });
    delayedCall(1.5, note("called"));
    driver.advance(1000);
    stage.stop();
    driver.advance(5000);
    stage.start();
    EXPECT_THAT(log, IsEmpty());
    // The call had waited 1 s before the stop; the 5 s of standstill do not count, and it comes
    // 0.5 s after the start.
    driver.advance(1000);
    EXPECT_EQ(frames, 60);
    EXPECT_THAT(log, ElementsAre("called"));
}

TEST_F(AnimationTest, AClipLoopsOrEndsOnItsLastFrame)
{
    const auto clip = make<MovieClip>(std::vector{Texture::empty(4, 4), Texture::empty(4, 4)}, 10);
    // Three frames now, each shown for 3 stage frames at 10 a second. Twelve steps make one run of
    // 9 and go on to frame 1.
    clip->addFrameAt(0, nullptr);
    clip->completed.connect(&owner, note("run"));
    clip->play();
    driver.step(12);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(log.size(), 1u);

    clip->setLoop(false);
    driver.step(30);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    // Playing again after the end starts a full new run, which completes on its ninth step and not
    // earlier.
    clip->play();
    driver.step(8);
    EXPECT_EQ(log.size(), 2u);
    driver.step();
    EXPECT_EQ(log.size(), 3u);
}

} // namespace vaq::test

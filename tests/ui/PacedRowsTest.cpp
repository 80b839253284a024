// A long list's rows: a frame's time of them at once, those of the first view in the next frames, then the rest, each
// below the last.
#include "ui/widgets/PacedRows.h"
#include "display/Sprite.h"
#include "display/Stage.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {

constexpr double kRowHeight = 100;

// The rows' clock, which only the building of a row moves: a machine that is slow that day builds no fewer rows a
// frame here than it would in play on a quick one.
std::chrono::steady_clock::time_point rowsNow;

struct PacedRowsTest : testing::Test {
    PacedRowsTest()
    {
        PacedRows::useClock([] { return rowsNow; });
    }
    ~PacedRowsTest() override { PacedRows::useClock(); }
};

struct Built {
    std::vector<double> tops;
    std::chrono::microseconds cost{0};

    PacedRows::Build build()
    {
        return [this](int at, double top) {
            EXPECT_EQ(at, static_cast<int>(tops.size()));
            tops.push_back(top);
            rowsNow += cost;
            return kRowHeight;
        };
    }
    size_t count() const { return tops.size(); }
};

// Frames until the list is done, with the rows that each built.
std::vector<size_t> framesUntilDone(Node& host, const PacedRows& rows, const Built& built)
{
    std::vector<size_t> perFrame;
    while (!rows.isDone() && perFrame.size() < 40) {
        const size_t before = built.count();
        host.enterFrame.emit();
        perFrame.push_back(built.count() - before);
    }
    return perFrame;
}

TEST_F(PacedRowsTest, SlowRowsComeOverTheFirstFramesTopDownAndNoFrameBuildsMany)
{
    const auto host = make<Sprite>();
    PacedRows rows;
    Built built;
    built.cost = std::chrono::microseconds(700);
    rows.start(*host, 14, 650, built.build());
    // The turn that starts the list builds a frame's time of rows, at least one.
    const size_t atStart = built.count();
    EXPECT_GE(built.count(), 1u);
    EXPECT_LE(built.count(), 2u);
    EXPECT_FALSE(rows.isViewFilled());

    const std::vector<size_t> perFrame = framesUntilDone(*host, rows, built);
    ASSERT_TRUE(rows.isDone());
    for (const size_t count : perFrame) {
        EXPECT_GE(count, 1u);
        EXPECT_LE(count, 3u);
    }
    // The seven rows of the first view are in within a few frames.
    size_t frames = 0;
    for (size_t total = atStart; frames < perFrame.size() && total < 7; ++frames)
        total += perFrame[frames];
    EXPECT_LE(frames, 5u);
    EXPECT_GE(perFrame.size(), 5u);

    ASSERT_EQ(built.count(), 14u);
    for (size_t at = 0; at < built.count(); ++at)
        EXPECT_EQ(built.tops[at], kRowHeight * static_cast<double>(at));
    host->enterFrame.emit();
    EXPECT_EQ(built.count(), 14u);
    EXPECT_TRUE(host->enterFrame.empty());
}

TEST_F(PacedRowsTest, QuickRowsAreAllBuiltAtOnce)
{
    const auto host = make<Sprite>();
    PacedRows rows;
    Built built;
    rows.start(*host, 30, 250, built.build());
    EXPECT_TRUE(rows.isDone());
    EXPECT_EQ(built.count(), 30u);
    EXPECT_TRUE(host->enterFrame.empty());
}

TEST_F(PacedRowsTest, ARestartDropsTheRowsStillToComeOfTheListBefore)
{
    const auto first = make<Sprite>();
    const auto second = make<Sprite>();
    PacedRows rows;
    Built before;
    before.cost = std::chrono::microseconds(1100);
    rows.start(*first, 50, 100, before.build());
    ASSERT_EQ(before.count(), 1u);
    Built after;
    rows.start(*second, 3, 100, after.build());
    first->enterFrame.emit();
    EXPECT_EQ(before.count(), 1u);
    EXPECT_TRUE(first->enterFrame.empty());
    EXPECT_EQ(after.tops, (std::vector<double>{0, 100, 200}));
    EXPECT_TRUE(rows.isDone());

    Built none;
    rows.start(*first, 0, 100, none.build());
    EXPECT_TRUE(rows.isDone());
    EXPECT_TRUE(none.tops.empty());
}

// As a picture shows the screen: the first view of each list on the stage is filled at once, and the rest still comes
// in the frames.
TEST_F(PacedRowsTest, FillingTheViewsBuildsTheFirstViewOfTheListsOnTheStage)
{
    const Driver driver;
    const auto shown = Stage::instance().add<Sprite>();
    const auto aside = make<Sprite>();
    PacedRows shownRows;
    PacedRows asideRows;
    Built onStage;
    Built offStage;
    onStage.cost = offStage.cost = std::chrono::microseconds(1100);
    shownRows.start(*shown, 20, 450, onStage.build());
    asideRows.start(*aside, 20, 450, offStage.build());
    {
        PacedRows gone;
        Built never;
        never.cost = onStage.cost;
        gone.start(*shown, 20, 450, never.build());
    }

    PacedRows::fillViews();
    EXPECT_EQ(onStage.count(), 5u);
    EXPECT_TRUE(shownRows.isViewFilled());
    EXPECT_FALSE(shownRows.isDone());
    EXPECT_EQ(offStage.count(), 1u);

    onStage.cost = {};
    shown->enterFrame.emit();
    EXPECT_TRUE(shownRows.isDone());
    EXPECT_EQ(onStage.tops.back(), kRowHeight * 19);
    Stage::instance().removeChildren();
}

// A window that grows makes the list's view taller: the rows down to its new foot come first, as in a list built there.
TEST_F(PacedRowsTest, AViewMadeTallerIsFilledFirst)
{
    const Driver driver;
    const auto shown = Stage::instance().add<Sprite>();
    PacedRows rows;
    Built built;
    built.cost = std::chrono::microseconds(1100);
    rows.start(*shown, 20, 250, built.build());
    PacedRows::fillViews();
    EXPECT_EQ(built.count(), 3u);

    rows.setShownHeight(650);
    EXPECT_FALSE(rows.isViewFilled());
    PacedRows::fillViews();
    EXPECT_EQ(built.count(), 7u);
    EXPECT_FALSE(rows.isDone());
    Stage::instance().removeChildren();
}

} // namespace
} // namespace vaq::test

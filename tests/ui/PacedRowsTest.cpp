// A long list's rows: those of the first view at once, the rest a few a frame, each below the last.
#include "ui/widgets/PacedRows.h"
#include "display/Sprite.h"

#include <gtest/gtest.h>
#include <thread>

namespace vaq::test {
namespace {

constexpr double kRowHeight = 100;

struct Built {
    std::vector<double> tops;
    std::chrono::microseconds cost{0};

    PacedRows::Build build()
    {
        return [this](int at, double top) {
            EXPECT_EQ(at, static_cast<int>(tops.size()));
            tops.push_back(top);
            std::this_thread::sleep_for(cost);
            return kRowHeight;
        };
    }
};

TEST(PacedRowsTest, TheFirstViewIsBuiltAtOnceAndTheRestInLaterFrames)
{
    const auto host = make<Sprite>();
    PacedRows rows;
    Built built;
    built.cost = std::chrono::microseconds(700);
    rows.start(*host, 12, 250, built.build());
    EXPECT_EQ(built.tops, (std::vector<double>{0, 100, 200}));
    EXPECT_FALSE(rows.isDone());

    int frames = 0;
    for (; !rows.isDone() && frames < 20; ++frames) {
        const size_t before = built.tops.size();
        host->enterFrame.emit();
        // A frame's time for them runs out after a row or two of this cost.
        EXPECT_GE(built.tops.size() - before, 1u);
        EXPECT_LE(built.tops.size() - before, 2u);
    }
    EXPECT_TRUE(rows.isDone());
    EXPECT_GE(frames, 5);
    ASSERT_EQ(built.tops.size(), 12u);
    for (size_t at = 0; at < built.tops.size(); ++at)
        EXPECT_EQ(built.tops[at], kRowHeight * static_cast<double>(at));
    host->enterFrame.emit();
    EXPECT_EQ(built.tops.size(), 12u);
    EXPECT_TRUE(host->enterFrame.empty());
}

TEST(PacedRowsTest, ARestartDropsTheRowsStillToComeOfTheListBefore)
{
    const auto first = make<Sprite>();
    const auto second = make<Sprite>();
    PacedRows rows;
    Built before;
    rows.start(*first, 50, 100, before.build());
    Built after;
    rows.start(*second, 3, 100, after.build());
    first->enterFrame.emit();
    EXPECT_EQ(before.tops.size(), 1u);
    second->enterFrame.emit();
    EXPECT_EQ(after.tops, (std::vector<double>{0, 100, 200}));
    EXPECT_TRUE(rows.isDone());

    Built none;
    rows.start(*first, 0, 100, none.build());
    EXPECT_TRUE(rows.isDone());
    EXPECT_TRUE(none.tops.empty());
}

} // namespace
} // namespace vaq::test

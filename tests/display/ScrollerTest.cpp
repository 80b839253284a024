/*
 * Checks scrollers and the lists built on them: how a drag, a fling or the wheel moves the view,
 * and how the view holds its place when box or content changes. Lists make rows only for what is
 * in view and fill them anew as they move, so the tests read the shown texts and look rows up by
 * item index. NumberRow makes the item and the selection visible; BoxRow gives rows heights that a
 * measured list has to find out. Positions follow from content height less box height, the
 * furthest a view can scroll.
 */
#include "display/List.h"
#include "display/TextField.h"
#include "tests/display/DisplayTest.h"

#include <numeric>

namespace vaq::test {
namespace {

using ScrollerTest = DisplayTest;

class NumberRow : public ListRow<int> {
public:
    NumberRow() { tapped.connect(this, &NumberRow::select); }
    void setData(const int& number) override { label->setText("<" + std::to_string(number) + ">"); }
    // Bold type is the mark of selection the tests look for. A reused row has to be told false as
    // well, or it would stay bold for another item.
    void showSelected(bool selected) override { label->setBold(selected); }

    const Ref<TextField> label = add<TextField>(100, 50);
};

// Shows item n as a box n high, which a measured list learns only once it has filled a row with it.
class BoxRow : public ListRow<int> {
public:
    void setData(const int& height) override { box->setHeight(height); }

    const Ref<Quad> box = add<Quad>(100, 1);
};

Ref<List<int>> addNumbers(Sprite& parent, const ListLayout& layout, int count)
{
    const auto list = parent.add<List<int>>(340, 200, layout, [] { return make<NumberRow>(); });
    std::vector<int> numbers(static_cast<size_t>(count));
    // Each item equals its index, so a text such as "<4>" names the place in the list.
    std::iota(numbers.begin(), numbers.end(), 0);
    list->setItems(numbers);
    return list;
}

} // namespace

TEST_F(ScrollerTest, ADragScrollsInsteadOfPressingAndAFlingCoasts)
{
    const auto scroller = stage.add<Scroller>(200, 200);
    scroller->setScale(2);
    watch(scroller->add<Quad>(200, 2000), "row");
    scroller->scrollEnded.connect(&owner, note("rest"));

    // The drag covers 120 pixels of the stage. Less the first 20 that is 100, and at scale 2 it is
    // 50 of the scroller's units.
    driver.drag({100, 300}, {100, 180});
    EXPECT_EQ(scroller->scrollY(), 50); // the first 20 pixels may still have been a tap
    EXPECT_THAT(takeLog(), ElementsAre("row began", "row cancelled", "rest"));
    // Mostly sideways, so this scroller, which moves up and down, leaves the touch to the row: it
    // ends there, too far away for a tap, and is not cancelled.
    driver.drag({100, 300}, {300, 280});
    EXPECT_THAT(takeLog(), ElementsAre("row began", "row ended"));

    driver.drag({100, 390}, {100, 30}, true);
    driver.waitUntil([&] { return !scroller->isScrolling(); });
    EXPECT_GT(scroller->scrollY(), 400);
    driver.drag({100, 390}, {100, 30}, true);
    takeLog();
    // Without a pause before the tap the view is still coasting. The touch then brings it to rest
    // and does not count as a tap on the row.
    driver.tapIntervalMs = 0;
    driver.tapAt({100, 100});
    EXPECT_THAT(takeLog(), ElementsAre("row began", "row cancelled", "rest"));

    // Held at 2000 - 200 = 1800. Two notches of the wheel then take off 110 each.
    scroller->setScrollY(1e9);
    EXPECT_EQ(scroller->scrollY(), 1800);
    stage.wheel({10, 10}, -1);
    stage.wheel({10, 10}, -1);
    driver.advance(300);
    EXPECT_EQ(scroller->scrollY(), 1580);
    // Content of 300 leaves a box of 200 only 100 to scroll, which takes effect with the next
    // frame.
    scroller->childAt(0)->setHeight(300);
    driver.step();
    EXPECT_EQ(scroller->scrollY(), 100);
}

// A window that grows and shrinks again changes the boxes of lists: each comes back to where it was, within the room
// that each box leaves; one kept at its end stays at its end. Content that became shorter takes the view along for
// good.
TEST_F(ScrollerTest, AViewKeepsItsPlaceAcrossChangesOfItsBox)
{
    const auto scroller = stage.add<Scroller>(200, 200);
    const auto content = scroller->add<Quad>(200, 1000);
    const auto resizedThrough = [&](std::initializer_list<double> heights) {
        std::vector<double> seen;
        for (const double height : heights) {
            scroller->setHeight(height);
            driver.step();
            seen.push_back(scroller->scrollY());
        }
        return seen;
    };
    scroller->setScrollY(700);
    // Each height allows 1000 less itself: 400, 100, then nothing. The place 700 is remembered
    // meanwhile and comes back with the old height.
    EXPECT_THAT(resizedThrough({600, 900, 1200, 200}), ElementsAre(400, 100, 0, 700));

    driver.drag({100, 190}, {100, 90});
    const double dragged = scroller->scrollY();
    EXPECT_NEAR(dragged, 780, 20);
    // A drag sets a new place to come back to, just as setScrollY does.
    EXPECT_THAT(resizedThrough({900, 200}), ElementsAre(100, dragged));
    // The box and then its content grow, as a fitting may lengthen both.
    scroller->setHeight(600);
    content->setHeight(1400);
    driver.step();
    EXPECT_EQ(scroller->scrollY(), dragged);

    scroller->setHeight(200);
    driver.step();
    content->setHeight(500);
    driver.step();
    // Content of 500 allows 300. The later return to 1000 does not bring back the old place, since
    // this time the content had shrunk and not the box.
    EXPECT_EQ(scroller->scrollY(), 300);
    content->setHeight(1000);
    EXPECT_THAT(resizedThrough({600, 200}), ElementsAre(300, 300));
    // So it does in the frame of a change of the box, and while a larger box holds the view back from its place.
    scroller->setScrollY(700);
    content->setHeight(150);
    EXPECT_THAT(resizedThrough({190}), ElementsAre(0));
    content->setHeight(1000);
    EXPECT_THAT(resizedThrough({200}), ElementsAre(0));
    scroller->setScrollY(700);
    EXPECT_THAT(resizedThrough({1200}), ElementsAre(0));
    // The view already stands at 0 in a box of 1200, so the shorter content moves nothing on the
    // screen. It still has to drop the remembered 700.
    content->setHeight(900);
    driver.step();
    content->setHeight(1000);
    EXPECT_THAT(resizedThrough({200}), ElementsAre(0));

    const auto list = addNumbers(stage, {.width = 100, .height = 50}, 20);
    // With true the list goes to its end: 21 rows of 50 less 200 make 850. It follows both changes
    // of height at once, with no frame in between.
    list->append({20}, true);
    EXPECT_EQ(list->scrollY(), 850);
    list->setHeight(400);
    EXPECT_EQ(list->scrollY(), 650);
    list->setHeight(200);
    EXPECT_EQ(list->scrollY(), 850);
    EXPECT_THAT(driver.texts(), testing::Contains("<20>"));
}

TEST_F(ScrollerTest, NestedScrollersEachTakeTheirOwnAxis)
{
    const auto page = stage.add<Scroller>(300, 300);
    const auto strip = place<Scroller>(*page, {0, 700}, 300, 100, Axes::Horizontal);
    place(*page, {0, 0}, 300, 1500);
    // Adding the strip once more puts it above the tall quad, which would otherwise cover it and
    // take its touches.
    page->addChild(strip);
    watch(place(*strip, {900, 0}, 50, 50), "far");

    driver.tap("far");
    EXPECT_THAT(log, ElementsAre("far began", "far ended", "far tapped"));
    // The tap has brought "far" into view, so both scrollers now stand away from 0 and have room
    // to move back.
    const Point before{strip->scrollX(), page->scrollY()};
    driver.swipe(strip, 120, 30);
    EXPECT_EQ(page->scrollY(), before.y);
    // Each swipe moves one scroller by 120 - 20 = 100. The strip is still at the place the first
    // swipe gave it, so the 30 sideways of the second did nothing.
    driver.swipe(strip, 30, 120);
    EXPECT_NEAR(strip->scrollX(), before.x - 100, 1e-6);
    EXPECT_NEAR(page->scrollY(), before.y - 100, 1e-6);
}

TEST_F(ScrollerTest, ATiledListReusesItsRowsAndKeepsTheSelectionWithTheItem)
{
    const int before = Node::liveCount();
    const auto list = addNumbers(stage, {.width = 100, .height = 50, .gap = 10, .tiled = true, .paddingTop = 5}, 300);
    // Three columns of 100 with gaps of 10 fit into 340. Item 4 is in column 1 of row 1: x = 110,
    // y = 5 + 60.
    EXPECT_EQ(list->itemBounds(4), (Rect{110, 65, 100, 50}));
    driver.tapText("<4>");
    driver.scrollToText(list, "<299>");
    // The limit allows for the rows in view and a few more nodes, far below one row for each of
    // the 300 items.
    EXPECT_LT(Node::liveCount() - before, 35);
    for (const auto& row : list->children())
        EXPECT_FALSE(row.as<NumberRow>()->label->bold());
    list->setScrollY(0);
    EXPECT_TRUE(list->rowAt<NumberRow>(4)->label->bold());

    list->setScrollY(1000);
    // New items end the selection, and the view comes back from 1000 to where the two rows are.
    list->setItems({7, 8});
    EXPECT_THAT(driver.texts(), ElementsAre("<7>", "<8>"));
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ScrollerTest, ARowThatGrowsPushesTheOthersDown)
{
    const auto list = addNumbers(stage, {.width = 100, .height = 50}, 10);
    list->setRowHeight(1, 120);
    // Row 2 starts at 50 + 120 = 170 and row 3 at 220, outside the box of 200. All ten rows make
    // 570, which leaves 370 to scroll.
    EXPECT_THAT(driver.texts(), ElementsAre("<0>", "<1>", "<2>"));
    EXPECT_EQ(list->rowAt(2)->y(), 170);
    EXPECT_EQ(list->maxScrollY(), 370);
}

TEST_F(ScrollerTest, AMeasuredListShowsWhatAListToldItsHeightsShowsWhileItLearnsThem)
{
    constexpr double kListHeight = 300;
    std::vector<int> heights;
    // Heights run from 15 to 104 without a regular step, and an item in nine has none at all.
    // Little of this matches the layout's 30, so a list that kept its estimate would soon be off.
    for (int at = 0; at < 400; ++at)
        heights.push_back(at % 9 == 4 ? 0 : 15 + at * 37 % 90);
    const ListLayout layout{.width = 100, .height = 30, .gap = 10};
    ListLayout measured = layout;
    measured.measured = true;
    const auto addList = [&](double x, const ListLayout& how) {
        const auto list = place<List<int>>(stage, {x, 50}, 150, kListHeight, how, [] { return make<BoxRow>(); });
        list->setItems(heights);
        return list;
    };
    const auto told = addList(0, layout);
    for (int at = 0; at < std::ssize(heights); ++at)
        told->setRowHeight(at, heights[static_cast<size_t>(at)]);
    const auto learning = addList(200, measured);
    const auto lists = {told, learning};

    const auto expectAlike = [&](const std::string& after) {
        SCOPED_TRACE(after);
        // The assertions leave only this lambda when they fail. Equal counts come first, since the
        // loop looks only at the rows of the learning list.
        ASSERT_EQ(learning->numChildren(), told->numChildren());
        for (const auto& child : learning->children()) {
            const auto row = child.as<ListRowBase>();
            ASSERT_TRUE(told->rowAt(row->index()));
            EXPECT_NEAR(row->localToStage().y, told->rowAt(row->index())->localToStage().y, 1e-6);
        }
    };
    // With a finger on each at once, so that both see the same speeds.
    const auto dragBoth = [&](double from, double to, bool fling = false) {
        const auto touchBoth = [&](TouchPhase phase, double y) {
            for (int finger = 0; finger < 2; ++finger)
                driver.touch(phase, {finger * 200.0 + 50, y}, finger);
        };
        constexpr int kSteps = 6;
        touchBoth(TouchPhase::Began, from);
        for (int step = 1; step <= kSteps; ++step) {
            driver.step();
            touchBoth(TouchPhase::Moved, from + (to - from) * step / kSteps);
        }
        // Four frames of rest before the release take the speed out of a plain drag. A fling lets
        // go at once.
        driver.step(fling ? 0 : 4);
        touchBoth(TouchPhase::Ended, to);
        driver.advance(1500);
    };

    for (const auto& list : lists)
        list->scrollToEnd();
    // The last row must touch the bottom of the box, which starts at 50, although the heights far
    // above are still estimates.
    EXPECT_DOUBLE_EQ(learning->rowAt(399)->localToStage().y + heights.back(), 50 + kListHeight);
    expectAlike("the end");
    dragBoth(100, 300);
    expectAlike("a drag back");
    dragBoth(60, 340, true);
    expectAlike("a fling back, which corrections stop not");
    for (const auto& list : lists)
        stage.wheel({list->x() + 50, 100}, -3);
    driver.advance(500);
    expectAlike("the wheel");
    dragBoth(300, 120);
    expectAlike("a drag forth");

    // What comes in while the player reads further up puts the newest at the bottom.
    const std::vector<int> news{70, 0, 25};
    heights.insert(heights.end(), news.begin(), news.end());
    for (const auto& list : lists)
        list->append(news);
    // Only one list is told the new heights; the other has to measure them as it scrolls to the
    // end.
    for (const int at : {400, 401, 402})
        told->setRowHeight(at, heights[static_cast<size_t>(at)]);
    for (const auto& list : lists)
        list->scrollToEnd();
    EXPECT_DOUBLE_EQ(learning->rowAt(402)->localToStage().y + 25, 50 + kListHeight);
    expectAlike("news");

    // From rows not measured yet, back to the first.
    learning->setScrollY(learning->maxScrollY() / 2);
    for (int drags = 0; learning->scrollY() > 0; ++drags) {
        ASSERT_LT(drags, 100) << "the first row is out of reach";
        driver.drag({250, 60}, {250, 340}, true);
    }
    EXPECT_EQ(learning->rowAt(0)->localToStage().y, 50);
    // On the way up these rows have been filled and measured, so their places now agree with the
    // told heights.
    for (int at = 1; at < 60; ++at)
        EXPECT_DOUBLE_EQ(learning->itemBounds(at).y, told->itemBounds(at).y) << "item " << at;
}

} // namespace vaq::test

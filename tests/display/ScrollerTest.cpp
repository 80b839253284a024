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
    void showSelected(bool selected) override { label->setBold(selected); }

    const Ref<TextField> label = add<TextField>(100, 50);
};

Ref<List<int>> addNumbers(Sprite& parent, const ListLayout& layout, int count)
{
    const auto list = parent.add<List<int>>(340, 200, layout, [] { return make<NumberRow>(); });
    std::vector<int> numbers(static_cast<size_t>(count));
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

    driver.drag({100, 300}, {100, 180});
    EXPECT_EQ(scroller->scrollY(), 50); // the first 20 pixels may still have been a tap
    EXPECT_THAT(takeLog(), ElementsAre("row began", "row cancelled", "rest"));
    driver.drag({100, 300}, {300, 280});
    EXPECT_THAT(takeLog(), ElementsAre("row began", "row ended"));

    driver.drag({100, 390}, {100, 30}, true);
    driver.waitUntil([&] { return !scroller->isScrolling(); });
    EXPECT_GT(scroller->scrollY(), 400);
    driver.drag({100, 390}, {100, 30}, true);
    takeLog();
    driver.tapIntervalMs = 0;
    driver.tapAt({100, 100});
    EXPECT_THAT(takeLog(), ElementsAre("row began", "row cancelled", "rest"));

    scroller->setScrollY(1e9);
    EXPECT_EQ(scroller->scrollY(), 1800);
    stage.wheel({10, 10}, -1);
    stage.wheel({10, 10}, -1);
    driver.advance(300);
    EXPECT_EQ(scroller->scrollY(), 1580);
    scroller->childAt(0)->setHeight(300);
    driver.step();
    EXPECT_EQ(scroller->scrollY(), 100);
}

TEST_F(ScrollerTest, NestedScrollersEachTakeTheirOwnAxis)
{
    const auto page = stage.add<Scroller>(300, 300);
    const auto strip = place<Scroller>(*page, {0, 700}, 300, 100, Axes::Horizontal);
    place(*page, {0, 0}, 300, 1500);
    page->addChild(strip);
    watch(place(*strip, {900, 0}, 50, 50), "far");

    driver.tap("far");
    EXPECT_THAT(log, ElementsAre("far began", "far ended", "far tapped"));
    const Point before{strip->scrollX(), page->scrollY()};
    driver.swipe(strip, 120, 30);
    EXPECT_EQ(page->scrollY(), before.y);
    driver.swipe(strip, 30, 120);
    EXPECT_NEAR(strip->scrollX(), before.x - 100, 1e-6);
    EXPECT_NEAR(page->scrollY(), before.y - 100, 1e-6);
}

TEST_F(ScrollerTest, ATiledListReusesItsRowsAndKeepsTheSelectionWithTheItem)
{
    const int before = Node::liveCount();
    const auto list = addNumbers(stage, {.width = 100, .height = 50, .gap = 10, .tiled = true, .paddingTop = 5}, 300);
    EXPECT_EQ(list->itemBounds(4), (Rect{110, 65, 100, 50}));
    driver.tapText("<4>");
    driver.scrollToText(list, "<299>");
    EXPECT_LT(Node::liveCount() - before, 35);
    for (const auto& row : list->children())
        EXPECT_FALSE(row.as<NumberRow>()->label->bold());
    list->setScrollY(0);
    EXPECT_TRUE(list->rowAt<NumberRow>(4)->label->bold());

    list->setScrollY(1000);
    list->setItems({7, 8});
    EXPECT_THAT(driver.texts(), ElementsAre("<7>", "<8>"));
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ScrollerTest, ARowThatGrowsPushesTheOthersDown)
{
    const auto list = addNumbers(stage, {.width = 100, .height = 50}, 10);
    list->setRowHeight(1, 120);
    EXPECT_THAT(driver.texts(), ElementsAre("<0>", "<1>", "<2>"));
    EXPECT_EQ(list->rowAt(2)->y(), 170);
    EXPECT_EQ(list->maxScrollY(), 370);
}

} // namespace vaq::test

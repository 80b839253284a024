/*
 * Checks the node tree as a player meets it: where nodes are drawn, which of them a touch reaches,
 * and what happens when the tree changes while its signals run. Drawing, hit tests and coordinate
 * conversion are compared with one another, since they must agree on the same transforms.
 * Node::liveCount reveals nodes kept alive by mistake. Signals write to the fixture's log, which
 * also fixes the order in which a touch travels from a node to its parents.
 */
#include "tests/display/DisplayTest.h"
#include "tests/support/FaultWatch.h"
#include "tests/support/ScriptedServer.h"

#include <chrono>
#include <fmt/format.h>
#include <numbers>

namespace vaq::test {

using NodeTest = DisplayTest;
using testing::ThrowsMessage;

TEST_F(NodeTest, DrawingHitTestAndCoordinatesAgreeThroughPivotsMirrorsAndClips)
{
    const auto outer = place<Sprite>(stage, {200, 200});
    outer->setRotation(std::numbers::pi / 2);
    outer->setScale(2);
    // The clip is in outer's own units, before its scale and turn. It ends at y = 30, while the
    // square reaches from 5 to 45 there.
    outer->setClip(Rect{-100, -100, 200, 130});
    const auto mirror = place<Sprite>(*outer, {30, 10});
    mirror->setPivot(10, 5);
    mirror->setScaleX(-1);
    const auto square = place(*mirror, {20, 0}, 60, 40, 0xFF0000);
    const auto slanted = place(*mirror, {0, -60}, 50, 30, 0x00FF00);
    slanted->setRotation(0.4);
    slanted->setSkewX(0.3);

    // The corner (20, 0) less the pivot is (10, -5), mirrored (-10, -5), and with mirror's
    // position (20, 5) in outer. Doubled and turned by a quarter it is (-10, 40), and from (200,
    // 200) that is (190, 240). The next check goes the opposite way, for the far corner.
    EXPECT_LT((square->localToStage() - Point{190, 240}).length(), 1e-9);
    EXPECT_LT((square->stageToLocal({110, 120}) - Point{60, 40}).length(), 1e-9);
    const Bitmap picture = driver.picture();
    std::map<Color, int> counts;
    int disagreements = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            // Pixels are compared at their centres, hence the 0.5. Where no quad is hit, the
            // picture has to show the black background.
            const auto hit = stage.nodeAt({x + 0.5, y + 0.5}).as<Quad>();
            disagreements += picture.colorAt(x, y) != (hit ? hit->color() : 0);
            ++counts[picture.colorAt(x, y)];
        }
    }
    EXPECT_LE(disagreements, 3); // pixel centres right on a slanted edge
    EXPECT_EQ(counts[0xFF0000], 50 * 120); // the clip leaves 25 of its 40 units
    EXPECT_GT(counts[0x00FF00], 5000);
}

TEST_F(NodeTest, SizesComeFromBoundsAndSettingThemKeepsAMirror)
{
    const auto group = place<Sprite>(stage, {100, 100});
    place(*group, {10, 10}, 20, 20);
    place(*group, {40, 30}, 10, 20)->setVisible(false);
    group->setScaleX(-1);
    // The hidden child counts too, so the content spans 10 to 50 both ways. A width of 80 over 40
    // units needs a scale of 2, and the sign of the mirroring stays.
    group->setWidth(80);
    EXPECT_EQ(group->scaleX(), -2);
    EXPECT_EQ(group->bounds(), (Rect{0, 110, 80, 40}));
    // Moving the pivot to (30, 30) must not move the picture, so the position makes up for it: 100
    // - 2 * 30 = 40 and 100 + 30 = 130.
    group->centerPivot();
    EXPECT_EQ(group->bounds(), (Rect{0, 110, 80, 40}));
    EXPECT_EQ(group->position(), (Point{40, 130}));
}

TEST_F(NodeTest, ChildrenAreReorderedReparentedAndFoundByName)
{
    const auto bag = make<Sprite>();
    bag->setName("bag");
    const auto row = bag->add<Sprite>();
    row->setName("row");
    const auto icon = bag->add<Quad>(1, 1);
    icon->setName("icon");
    icon->addedToStage.connect(&owner, note("added"));
    icon->removedFromStage.connect(&owner, note("removed"));

    stage.addChild(bag);
    bag->addChildAt(icon, 0);
    EXPECT_EQ(bag->childIndex(row), 1);
    // Moving a child between parents on the same stage sends neither removedFromStage nor
    // addedToStage: the log at the end holds one of each, from the bag's own coming and going.
    row->addChild(bag->children().front());
    EXPECT_EQ(bag->numChildren(), 1);
    EXPECT_TRUE(bag->child<Quad>("row/icon") == icon);
    // The path exists but leads to a Quad, so asking for a Sprite finds nothing. findChild returns
    // null where child throws.
    EXPECT_FALSE(bag->findChild<Sprite>("row/icon"));
    EXPECT_THAT([&] { row->child("name"); }, ThrowsMessage<std::exception>("bag/row has no child \"name\""));
    // The bag is the row's parent; taking it in as a child would close a circle.
    EXPECT_THROW(row->addChild(bag), std::logic_error);
    bag->removeFromParent();
    EXPECT_THAT(log, ElementsAre("added", "removed"));
}

TEST_F(NodeTest, ANodeMayDestroyItsBoxFromAnyOfItsHandlers)
{
    const int before = Node::liveCount();
    const std::vector<std::function<Signal<>&(Node&)>> signals{[](Node & node) -> auto& {return node.tapped;
}
, [](Node& node) -> auto&
{
    return node.enterFrame;
}
, [](Node& node) -> auto&
{
    return node.addedToStage;
}
,
}; // namespace vaq::test
for (const auto& signalOf : signals) {
    {
        const auto box = make<Sprite>();
        // A raw pointer, because a Ref held by the node's own handler would keep the node alive
        // for good and the count would never come back.
        Quad* button = box->add<Quad>(50, 50).get();
        box->add<Quad>(1, 1);
        signalOf(*button).connect(button, [button] {
            // The parent is read first: once removeChildren has run, the button no longer has one.
            // The second quad makes removeChildren go on past the button whose handler is still
            // running.
            Sprite* parent = button->parent();
            parent->removeChildren();
            parent->removeFromParent();
        });
        // For addedToStage the handler already runs inside this call. The box goes out of scope
        // right after, and from then on only the stage can hold it.
        stage.addChild(box);
    }
    driver.tapAt({20, 20});
    EXPECT_EQ(Node::liveCount(), before);
}
}

TEST_F(NodeTest, ATouchStaysWithTheNodeItBeganOnAndBubbles)
{
    const auto box = stage.add<Sprite>();
    const auto left = place(*box, {0, 0}, 100, 100, 0, 0); // transparent
    place(*box, {0, 0}, 100, 100)->setTouchable(false);
    watch(box, "box");
    watch(left, "left");
    watch(place(*box, {100, 0}, 100, 100), "right");
    stage.clicked.connect(&owner, note("click"));

    // The touch ends over "right", which hears nothing of it. A move of 19 pixels still taps the
    // node it began on; one of 20 does not.
    driver.drag({90, 50}, {109, 50});
    EXPECT_THAT(takeLog(),
        ElementsAre("left began", "box began", "click", "left ended", "left tapped", "box ended", "box tapped"));
    driver.drag({90, 50}, {110, 50});
    EXPECT_THAT(takeLog(), ElementsAre("left began", "box began", "click", "left ended", "box ended"));

    driver.touch(TouchPhase::Began, {50, 50});
    // Taken away in mid-touch, the node gets a cancel in place of its end, while its former parent
    // still gets the end and the tap.
    left->removeFromParent();
    driver.touch(TouchPhase::Ended, {50, 50});
    EXPECT_THAT(
        takeLog(), ElementsAre("left began", "box began", "click", "left cancelled", "box ended", "box tapped"));
}

TEST_F(NodeTest, AStoppedEndIsNoTapAndAFailingHandlerIsReported)
{
    const auto box = stage.add<Sprite>();
    const auto button = box->add<Quad>(100, 100);
    // This has to be connected before watch, so that it runs ahead of the logging handler. The
    // throw and the stop each keep the button's later handler from running, so the log has no line
    // of the button. The box still hears the beginning, but the stop turns its end into a cancel.
    button->touched.connect(&owner, [](TouchEvent& event) {
        if (event.began())
            throw std::runtime_error("broken");
        event.stop();
    });
    watch(box, "box");
    watch(button, "button");
    driver.tap(button);
    EXPECT_THAT(log, ElementsAre("box began", "box cancelled"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(NodeTest, OnlyAChangeThatShowsAsksForAFrame)
{
    const auto shown = stage.add<Quad>(10, 10);
    const auto hidden = stage.add<Sprite>();
    const auto inHidden = hidden->add<Quad>(10, 10);
    hidden->setVisible(false);
    // Drawing once clears the request for a frame, so that what follows is judged alone. Setting x
    // to the 0 it already has is no change.
    driver.picture();
    shown->setX(0);
    inHidden->setX(5);
    driver.advance(1000);
    EXPECT_FALSE(Stage::needsDrawing());

    // The order matters: inHidden can only make a visible change once the step before has shown
    // its parent.
    for (const Callback& change : std::vector<Callback>{[&] { shown->setX(1); }, [&] { hidden->setVisible(true); },
             [&] { inHidden->setVisible(false); }, [&] { shown->removeFromParent(); }}) {
        change();
        EXPECT_TRUE(Stage::needsDrawing());
        driver.picture();
    }
}

TEST_F(NodeTest, TheDriverRefusesToTapWhatIsCovered)
{
    watch(stage.add<Sprite>()->add<Quad>(50, 50), "button");
    stage.overlay().add<Quad>(400, 400)->setName("veil");
    EXPECT_THAT([&] { driver.tap("button"); }, ThrowsMessage<std::exception>(HasSubstr("covered by overlay/veil")));
    stage.overlay().removeChildren();
    // The log holds this one tap, so the refused one sent no touch at all.
    driver.tap("Sprite/button");
    EXPECT_THAT(log, ElementsAre("button began", "button ended", "button tapped"));
}

// Made on the first look at them: a layout's group stands in for its parts this way.
class Deferred : public Sprite {
public:
    Deferred() { deferChildren(); }
    // Counts the runs of makeChildren, which must come to one however many looks follow.
    int made = 0;

protected:
    void makeChildren() override
    {
        ++made;
        // Adding from outside is itself a look that makes the children. From in here it must not
        // start another round.
        add<Quad>(40, 40, 0x0000FF)->setName("own");
    }
};

TEST_F(NodeTest, DeferredChildrenAreMadeOnceAtTheFirstLookAndUnderAnyAddedLater)
{
    const Rect own{10, 10, 40, 40};
    const Point inside{30, 30};
    const std::vector<std::pair<const char*, std::function<void(Deferred&)>>> looks{
        {"children", [](Deferred& node) { EXPECT_EQ(node.children().size(), 1U); }},
        {"a name", [](Deferred& node) { EXPECT_TRUE(node.findChild("own")); }},
        {"bounds", [&](Deferred& node) { EXPECT_EQ(node.bounds(), own); }},
        {"a touch", [&](Deferred&) { EXPECT_EQ(stage.nodeAt(inside)->name(), "own"); }},
        {"a frame", [this](Deferred&) { EXPECT_EQ(driver.picture().colorAt(30, 30), 0x0000FFU); }},
        {"an addition", [](Deferred& node) { node.add<Quad>(5, 5)->setName("added"); }},
    };
    for (const auto& [look, run] : looks) {
        SCOPED_TRACE(look);
        const auto node = place<Deferred>(stage, {10, 10});
        // It lies over the other node at the same place, so a touch or a frame would reach it
        // first if hiding did not keep both away.
        const auto hidden = place<Deferred>(stage, {10, 10});
        hidden->setVisible(false);
        hidden->enterFrame.connect(&owner, [] {});
        stage.update(); // walks the stage for frame listeners
        EXPECT_EQ(node->made + hidden->made, 0);

        run(*node);
        (void)node->numChildren();
        EXPECT_EQ(node->made, 1);
        // Holds for the addition as well: the node's own children are made before the new one goes
        // in, and so lie beneath it.
        EXPECT_EQ(node->childAt(0)->name(), "own");
        EXPECT_EQ(hidden->made, 0) << "neither drawn nor touched while hidden";
        stage.removeChildren();
    }
}

// Taken off one by one, each from the bottom, 100,000 children took 13 s: time that grows with the square of their
// number. In one pass they take about 0.1 s. Compared with a tenth as many in the thread's own time, which a loaded
// machine does not stretch: ten times as long in proportion, a hundred times in the square.
TEST_F(NodeTest, ManyChildrenLeaveInTimeInProportionToTheirNumber)
{
    constexpr int kChildren = 100'000;
    constexpr int kFewChildren = kChildren / 10;
    // Lies between the factor 10 of proportional time and the 100 of the square, about three times
    // away from each.
    constexpr double kMostTimesTheFew = 30;
    const auto fill = [](const Ref<Sprite>& group, int count) {
        for (int i = 0; i < count; ++i)
            group->add<Quad>(1, 1);
    };
    // Times both ways out: all at once, then one by one from the end after a refill.
    const auto leave = [&](const Ref<Sprite>& group, int count) {
        const double start = threadCpuMs();
        group->removeChildren();
        fill(group, count);
        while (group->numChildren() > 0)
            group->removeChild(group->childAt(group->numChildren() - 1));
        return threadCpuMs() - start;
    };
    const auto few = place<Sprite>(stage, {0, 0});
    fill(few, kFewChildren);
    const double fewMs = leave(few, kFewChildren);

    const auto group = place<Sprite>(stage, {0, 0});
    fill(group, kChildren);
    const auto first = group->childAt(0);
    const auto last = group->childAt(kChildren - 1);
    // By the time the first listener runs, the group is already empty. The last child, taken back
    // here, is spared its own signal and leaves only in the loop that follows, hence a single
    // "last left".
    first->removedFromStage.connect(&owner, [&] {
        log.push_back(fmt::format("first left, {} stay", group->numChildren()));
        // A listener may take a child back at once; it is then on the stage as before.
        group->addChild(last);
    });
    last->removedFromStage.connect(&owner, note("last left"));

    const double manyMs = leave(group, kChildren);
    EXPECT_LT(manyMs, kMostTimesTheFew * fewMs)
        << kChildren << " took " << manyMs << " ms, " << kFewChildren << " " << fewMs << " ms";
    EXPECT_THAT(takeLog(), ElementsAre("first left, 0 stay", "last left"));
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->isOnStage());
}

} // namespace vaq::test

// The forced guide's touch mask: which points of the screen it lets through to the target below.
#include "ui/guide/GuideVisuals.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {
struct Touch {
    Point at;
    bool passes;
};

void expectTouches(Patch& patch, std::initializer_list<Touch> touches)
{
    for (const Touch& touch : touches) {
        const Node* taker = patch.hitTest(touch.at);
        EXPECT_EQ(taker, touch.passes ? nullptr : &patch) << touch.at.x << ", " << touch.at.y;
    }
}

// The patch's picture comes from the embedded skin, which only a booted client has.
class PatchTest : public testing::Test {
protected:
    GameDriver game;
    Ref<Patch> patch = make<Patch>();
};

TEST_F(PatchTest, TheHoleTakesInAllItsEdgesAndNothingBeyond)
{
    patch->setSize(200, 100);
    expectTouches(*patch,
        {
            {{100, 50}, true},
            {{0, 0}, true},
            {{200, 100}, true},
            {{200, 0}, true},
            {{0, 100}, true},
            {{201, 50}, false},
            {{100, 101}, false},
            {{-1, 50}, false},
            {{100, -1}, false},
            {{500, 700}, false},
        });
}

TEST_F(PatchTest, TheRingLetsThroughOnlyBetweenItsRadiiAlsoOnTheHolesEdge)
{
    // The ring of the guide step that points at a square target from its right edge.
    patch->setSize(225, 225);
    patch->setHitHack(225, 0, 117, 225);
    expectTouches(*patch,
        {
            {{225, 120}, true},
            {{225, 117}, true},
            {{225, 50}, false},
            {{0, 0}, true},
            {{0, 225}, false},
            {{226, 120}, false},
        });

    patch->clearHitHack();
    expectTouches(*patch, {{{225, 50}, true}, {{0, 225}, true}});
}

TEST_F(PatchTest, AnInactivePatchTakesEveryTouch)
{
    patch->setSize(200, 100);
    patch->isActive = false;
    expectTouches(*patch, {{{100, 50}, false}, {{0, 0}, false}, {{500, 700}, false}});
}
} // namespace
} // namespace vaq::test

// The dice board's pieces that need no screen: the event chain, the entry, the dice roll, the board's drawing and the
// foes of a fight; and the records of the jobs.
#include "display/MovieClip.h"
#include "features/job/HeroJobModel.h"
#include "features/meet/DiceWrap.h"
#include "features/meet/Meet.h"
#include "features/meet/MeetFight.h"
#include "features/meet/MeetManager.h"
#include "features/meet/MeetMap.h"
#include "features/meet/MeetQuestion.h"
#include "platform/Random.h"
#include "tests/support/BareClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace vaq::test {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The id may come as text or as a number. For "1800001,1800011" the chain has two ids, so the step
// is 2 and the current event is the last one, 1800011. An empty text and an absent value both give
// an empty chain, step 0 and current event 0.
TEST(BoardState, TheChainIsReadFromOneIdOrSeveral)
{
    const struct {
        Value text;
        std::vector<int> chain;
    } cases[] = {
        {"1800003", {1800003}},
        {"1800001,1800011", {1800001, 1800011}},
        {1800004, {1800004}},
        {"", {}},
        {Value(), {}},
    };
    for (const auto& [text, chain] : cases) {
        MeetManager::setEventId(text);
        EXPECT_EQ(MeetManager::eventId, chain) << text.json();
        EXPECT_EQ(MeetManager::eventStep(), std::ssize(chain));
        EXPECT_EQ(MeetManager::currentEventId(), chain.empty() ? 0 : chain.back());
    }
}

class BoardEntry : public testing::Test, public BareClient {};

TEST_F(BoardEntry, TheEntryGoesToTheBoardOrToTheList)
{
    const auto meet = make<Meet>();
    // The reply mixes numbers and text: the action "4" must be read as 4. Its map id is what sends
    // the player to the board, and that id is handed to the view as its data.
    server.replyOnce(
        "meet_getPlayerMeet", R"({"mapId":2,"action":"4","superAction":1,"actionPrice":5,"diceRecoveryMs":90500})");
    meet->show({});
    settle();
    EXPECT_THAT(views->take(), ElementsAre("show MeetView"));
    EXPECT_EQ(views->lastData.value().toInt(), 2);
    EXPECT_EQ(MeetManager::action, 4);
    // The reply's `actionPrice` of 5 must not turn up as the price of the super action.
    EXPECT_EQ(MeetManager::superActionPrice, 0);
    EXPECT_EQ(MeetManager::recoveryCount(), 90500);

    // A reply without a map leads to the list. The action must fall back to 0 and not keep the 4
    // of the entry before.
    server.replyOnce("meet_getPlayerMeet", "{}");
    meet->show({});
    settle();
    EXPECT_THAT(views->take(), ElementsAre("show MeetList"));
    EXPECT_EQ(MeetManager::action, 0);
}

TEST_F(BoardEntry, AnAnswerReplacesTheChainAndAFightKeepsTheEventsParameter)
{
    // Differs from the reply's data, so the check below proves that the parameter was replaced and
    // not just left alone.
    MeetManager::eventParam = "coin#100";
    server.replyOnce("meet_processEvent", R"({"type":1,"eventId":"1800001,1800011","data":"coin#800"})");
    MeetManager::processEvent(3, 2);
    settle();
    EXPECT_THAT(MeetManager::eventId, ElementsAre(1800001, 1800011));
    EXPECT_EQ(MeetManager::eventParam.toText(), "coin#800");
    EXPECT_FALSE(MeetManager::movedPos);

    server.replyOnce("meet_processEvent", R"({"msg":-3})");
    MeetManager::processEvent(1, 1);
    settle();
    EXPECT_THAT(MeetManager::eventId, IsEmpty()) << "an error names no event";
}

TEST(BoardDice, TheRollPassesThreeTimesAndRestsOnTheFace)
{
    // The lowest, a middle and the highest face. Face 1 rests on `MC_ENDFRAME` itself and face 6
    // five frames further on.
    for (const int face : {1, 3, 6}) {
        // The textures are empty references, which is enough because the test reads frame numbers
        // and draws nothing.
        const auto clip = make<MovieClip>(std::vector<Ref<Texture>>(15), 15);
        const auto dice = make<DiceWrap>(clip);
        int passes = 0;
        bool done = false;
        int last = -1;
        dice->start(face, [&] { done = true; });
        // The bound ends the loop if the dice never comes to rest; the check of `done` then fails
        // instead of the test hanging.
        for (int frame = 0; frame < 600 && !done; ++frame) {
            clip->advanceTime(1.0 / 30);
            const int now = clip->currentFrame();
            // The clip can stay on one frame for several steps, so a pass counts only on the step
            // that arrives there. Without the comparison with `last` a single pass could count
            // more than once.
            passes += now == DiceWrap::MC_ENDFRAME && last != now ? 1 : 0;
            last = now;
            // The test emits the signal by hand, and after `advanceTime`, so that listeners see
            // the frame the clip has just reached.
            clip->enterFrame.emit();
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(clip->currentFrame(), DiceWrap::MC_ENDFRAME + face - 1);
        EXPECT_EQ(passes, DiceWrap::LOOP) << "face " << face;
    }
}

TEST(BoardMap, EachRoadIsDrawnToItsEndAndASquareOnce)
{
    RecordTable<MapDataTemplate> board;
    const auto square = [&](int id, const char* next, int x, int y) {
        const auto row = make<MapDataTemplate>();
        row->positionId = id;
        row->nextPositionId = next;
        row->x = x;
        row->y = y;
        board.put(id, row);
    };
    // Two roads leave square 1: one runs through 2 to 3, the other through 4 and also to 3. Square
    // 3 is therefore reached twice but may be drawn once.
    square(1, "2,4", 1, 1);
    square(2, "3", 2, 1);
    square(3, "9", 3, 1); // 9 is no square of the board
    square(4, "3", 1, 2);
    square(7, "", 5, 5); // on no road

    const auto map = make<MeetMap>();
    map->showMap(board);
    std::vector<Point> drawn;
    for (const Ref<Node>& cell : map->children())
        drawn.push_back(cell->position());
    // Squares are 85 wide and counted from 1, so square 3 at (3, 1) is drawn at (170, 0). The
    // order shows that the first road is followed to its end before the second starts with square
    // 4. Square 7 is absent because no road leads to it.
    EXPECT_EQ(drawn, (std::vector<Point>{{0, 0}, {85, 0}, {170, 0}, {0, 85}}));

    Point point{4, 4};
    map->getPoint(9, point);
    EXPECT_EQ(point, (Point{4, 4})) << "a square that the board lacks leaves the point";
    map->getPoint(4, point);
    EXPECT_EQ(point, (Point{1, 2}));
    // The centre is half a cell past the corner: 6 * 85 + 42.5 = 552.5 across and 42.5 down.
    EXPECT_EQ(MeetMap::centreOf({7, 1}), (Point{552.5, 42.5}));

    map->showMap(board);
    EXPECT_EQ(map->children().size(), 4u) << "the cells of the last drawing are not kept";
}

TEST(BoardQuiz, TheOrderOfTheAnswersIsAlwaysAPermutation)
{
    // A fixed seed makes the draws the same on each run, so the count of distinct orders below
    // cannot fail by bad luck.
    chance() = Chance(11);
    std::set<std::vector<int>> orders;
    for (int draw = 0; draw < 50; ++draw) {
        const std::vector<int> order = MeetQuestion::shuffledOrder(4);
        EXPECT_THAT(order, UnorderedElementsAreArray({0, 1, 2, 3}));
        orders.insert(order);
    }
    // Four answers have 24 possible orders. Demanding more than five among 50 draws rules out a
    // shuffle that returns a fixed order or merely rotates it, which could give four at most.
    EXPECT_GT(orders.size(), 5u);
    EXPECT_THAT(MeetQuestion::shuffledOrder(0), IsEmpty());
}

TEST(BoardFight, FoesAreTheBaseIdsPlusTheLevelAndAtMostFour)
{
    // What follows the semicolon is no foe. Both ids become 710300 + 30 = 710330, and the
    // duplicate stays because it stands for a second foe.
    EXPECT_THAT(MeetFight::foesOf("710300,710300;coin#1500", 30), ElementsAre(710330, 710330));
    // With level 1 the ids 1 to 4 become 2 to 5. The fifth id, which would give 6, is the one
    // dropped.
    EXPECT_THAT(MeetFight::foesOf("1,2,3,4,5", 1), ElementsAre(2, 3, 4, 5));
    // The level is the reply's, at either bound.
    using Int = std::numeric_limits<int>;
    // 710300 plus the largest int has no room and stops at the bound, while the negative id still
    // gives the exact sum. The next check mirrors this at the lower bound.
    EXPECT_THAT(MeetFight::foesOf("710300,-710300", Int::max()), ElementsAre(Int::max(), Int::max() - 710300));
    EXPECT_THAT(MeetFight::foesOf("-710300,710300", Int::min()), ElementsAre(Int::min(), Int::min() + 710300));
}

TEST(JobRecords, AHeroReadsItsStandingInEachJob)
{
    HeroJobModel::DictionaryInit();
    // The second call is deliberate: filling the dictionaries again must not change the sizes
    // checked below.
    HeroJobModel::DictionaryInit();
    EXPECT_EQ(HeroJobModel::typeDic_1.size(), 3);
    EXPECT_EQ(HeroJobModel::timeDic.size(), 5);
    EXPECT_EQ(HeroJobModel::getTypeValue(2), 1000003);
}
} // namespace
} // namespace vaq::test

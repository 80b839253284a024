// The world chat as it runs for long: thousands of lines cost what a few hundred do, and a long reply holds up no
// turn.
#include "core/Global.h"
#include "display/List.h"
#include "display/Painter.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "display/Texture.h"
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "tests/support/GameDriver.h"
#include "tests/support/ScreenQuery.h"

#include <gmock/gmock.h>
#include <limits>
#include <thread>

namespace vaq::test {
namespace {
using namespace testing;

constexpr int64_t kPollMs = 3000;
constexpr double kGoldenShare = 0.618034;
constexpr int kFramesMeasured = 40;
// Rows of one line of text each, and one more cut by each edge.
constexpr int kMostRowsInView = 575 / 41 + 2;
// A row that is made lays out its empty text, then its line; one that changes colour lays it out once more.
constexpr int kMostLayoutsInView = 3 * kMostRowsInView;
// Much of the turn that a reply comes in is the parsing of the reply: the turn takes about three times what parsing it
// alone takes, in the thread's own time. The room that laid out every line took four hundred times as long.
constexpr double kMostTimesParsing = 15;
constexpr int kParsingsTimed = 3;

// Ten kinds of line over and over, so that the newest lines of two rooms look alike.
std::string reply(int count, int first = 0)
{
    Value lines = Value::array();
    for (int at = first; at < first + count; ++at) {
        const std::string number = std::to_string(at);
        const auto line = [&](int64_t sender, const std::string& name, const std::string& said) {
            lines.push(Value::object({{"playerId", sender}, {"nickname", name}, {"msg", said}}));
        };
        switch (at % 10) {
        case 0: line(Global::playerID, "เมฆา", "ข้ามาแล้ว " + number); break;
        case 3: line(0, "", "ระบบ " + number); break;
        case 5: line(9002, "ขลุ่ยหยก", ""); break;
        case 7: line(0, "", ""); break;
        case 8:
            line(9003, "อินทรีทะเลทราย",
                number + " อย่าลืมส่งจอมยุทธ์ที่ว่างไปทำงาน ได้เหรียญไม่น้อยเลย วันนี้ทอยเต๋าได้หกสามครั้งติด โชคดีจริง ๆ");
            break;
        default: line(9001, "ดาบไร้ชื่อ", "พูดครั้งที่ " + number);
        }
    }
    return Value::object({{"msgs", lines}}).json();
}

int nodesUnder(Node& node)
{
    int count = 1;
    if (Sprite* group = node.asSprite()) {
        for (const auto& child : group->children())
            count += nodesUnder(*child);
    }
    return count;
}

double median(std::vector<double> values)
{
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

class ChatJourney : public Test {
protected:
    ChatJourney()
    {
        // Only the lines that a test sends: no regular breaks the silence.
        game.wire.reply("chat_getMsg", R"({"msgs":[]})");
        game.enterAs();
        game.show(Screen::ChatRoom);
        room = game.node<Sprite>("ChatRoom");
        list = game.node<ListBase>("ChatRoom/list");
    }

    // The next poll brings these lines. Meanwhile the longest turn of the client, without the in-process server's
    // part, and the most texts that one turn laid out.
    void poll(const std::string& lines)
    {
        game.wire.replyOnce("chat_getMsg", lines);
        longestTurnMs = 0;
        mostLayouts = 0;
        const int64_t until = Clock::now() + kPollMs;
        settle();
        while (Clock::now() < until) {
            Clock::advance(std::max<int64_t>(
                std::min({until, stage().nextFrameTime(), Loop::nextDue().value_or(until)}) - Clock::now(), 1));
            timed(Loop::turn);
            timed([] { stage().update(); });
            settle();
        }
    }

    // The room's part of a frame: its per-frame listeners and the batching of what it shows.
    double frameMs()
    {
        Clock::advance(std::max<int64_t>(stage().nextFrameTime() - Clock::now(), 1));
        Loop::turn();
        // The thread's own time, which preemption on a loaded machine does not stretch: all of this work is its own.
        const double start = threadCpuMs();
        room->enterFrame.emit();
        list->enterFrame.emit();
        painter.gather(*room, {768, 1024});
        const double ms = threadCpuMs() - start;
        stage().update();
        return ms;
    }

    struct Costs {
        int nodes = 0;
        double stillMs = 0;
        double scrolledMs = 0;
        int64_t mostScrolledLayouts = 0;
    };
    // Standing at the newest line, and scrolled to places spread over the room.
    Costs measure()
    {
        list->scrollToEnd();
        // A picture that has yet to arrive is not drawn, which costs less: the pages come once they are first drawn.
        do {
            frameMs();
            Texture::finishStreaming();
            TextField::finishWaiting();
        } while (Texture::isStreaming() || TextField::isWaiting());
        Costs costs{.nodes = nodesUnder(*room)};
        std::vector<double> still;
        std::vector<double> scrolled;
        for (int frame = 0; frame < kFramesMeasured; ++frame)
            still.push_back(frameMs());
        double share = 0;
        for (int frame = 0; frame < kFramesMeasured; ++frame) {
            share = std::fmod(share + kGoldenShare, 1.0);
            const int64_t before = TextField::layoutsMade();
            const double start = threadCpuMs();
            list->setScrollY(share * list->maxScrollY());
            scrolled.push_back(threadCpuMs() - start + frameMs());
            costs.mostScrolledLayouts = std::max(costs.mostScrolledLayouts, TextField::layoutsMade() - before);
        }
        costs.stillMs = median(still);
        costs.scrolledMs = median(scrolled);
        list->scrollToEnd();
        return costs;
    }

    std::vector<std::string> shownLines() const
    {
        std::vector<std::string> lines;
        for (const auto& text : shownTexts()) {
            if (text->isInside(*list))
                lines.push_back(text->text());
        }
        return lines;
    }

    GameDriver game;
    Ref<Sprite> room;
    Ref<ListBase> list;
    double longestTurnMs = 0;
    int64_t mostLayouts = 0;

private:
    static Stage& stage() { return Stage::instance(); }
    void settle()
    {
        for (timed(Loop::turn); Loop::hasPosted() || Loop::pendingIo() > 0; timed(Loop::turn)) {
            if (!Loop::hasPosted())
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    void timed(const std::function<void()>& turn)
    {
        // The thread's own time, which preemption on a loaded machine does not stretch.
        const double served = game.wire.servingCpuMs();
        const int64_t layouts = TextField::layoutsMade();
        const double start = threadCpuMs();
        turn();
        longestTurnMs = std::max(longestTurnMs, threadCpuMs() - start - (game.wire.servingCpuMs() - served));
        mostLayouts = std::max(mostLayouts, TextField::layoutsMade() - layouts);
    }

    Painter painter;
};

TEST_F(ChatJourney, ARoomOfThousandsOfLinesCostsWhatOneOfHundredsDoes)
{
    poll(reply(500));
    const Costs small = measure();
    for (int first = 500; first < 6000; first += 1100)
        poll(reply(1100, first));
    ASSERT_EQ(list->count(), 6000);
    const Costs large = measure();

    EXPECT_EQ(large.nodes, small.nodes);
    EXPECT_LE(large.mostScrolledLayouts, kMostLayoutsInView);
    // On the thread's own clock; a room that drew every line took 12 times as long when still.
    EXPECT_LT(large.stillMs, 3 * small.stillMs + 1);
    EXPECT_LT(large.scrolledMs, 3 * small.scrolledMs + 1);
}

TEST_F(ChatJourney, AReplyOfThousandsOfLinesHoldsUpNoTurn)
{
    const std::string lines = reply(5000);
    double parsingMs = std::numeric_limits<double>::max();
    for (int i = 0; i < kParsingsTimed; ++i) {
        const double start = threadCpuMs();
        ASSERT_TRUE(Value::parse(lines));
        parsingMs = std::min(parsingMs, threadCpuMs() - start);
    }
    poll(lines);
    ASSERT_EQ(list->count(), 5000);
    EXPECT_LE(mostLayouts, kMostLayoutsInView);
    EXPECT_THAT(shownLines(), Contains(EndsWith("4999")));
    // The room that laid out every line held a turn for 2.6 s.
    EXPECT_LT(longestTurnMs, kMostTimesParsing * parsingMs)
        << "the longest turn took " << longestTurnMs << " ms, parsing the reply " << parsingMs << " ms";
}

TEST_F(ChatJourney, TheFirstLineIsReachedByScrollingBackAndTheNewestShowsWhenMoreCome)
{
    poll(reply(2000));
    const Rect window = list->stageBounds();
    for (int flings = 0; list->scrollY() > 0; ++flings) {
        ASSERT_LT(flings, 200) << "the first line is out of reach";
        game.drag({window.center().x, window.y + 20}, {window.center().x, window.bottom() - 20}, true);
    }
    EXPECT_THAT(shownLines(), Contains("เมฆา: ข้ามาแล้ว 0"));
    EXPECT_EQ(list->rowAt(0)->localToStage().y, window.y);
    EXPECT_THAT(game.cutOffTexts(), IsEmpty());

    // Lines that come while the player reads old ones take the view to the newest, as they always did.
    poll(reply(2, 2000));
    ASSERT_EQ(list->count(), 2002);
    EXPECT_THAT(shownLines(), Contains("ดาบไร้ชื่อ: พูดครั้งที่ 2001"));
    EXPECT_NEAR(list->rowAt(2001)->stageBounds().bottom(), window.bottom(), 1e-6);

    // A taller room shows more lines, still down to the newest; made short again, it is back where it was.
    list->setHeight(window.height + 300);
    EXPECT_NEAR(list->rowAt(2001)->stageBounds().bottom(), window.bottom() + 300, 1e-6);
    EXPECT_LE(list->children().front()->stageBounds().y, window.y);
    list->setHeight(window.height);
    EXPECT_NEAR(list->rowAt(2001)->stageBounds().bottom(), window.bottom(), 1e-6);

    // One that the player has scrolled keeps the lines at its top when it becomes shorter.
    game.drag({window.center().x, window.y + 20}, {window.center().x, window.bottom() - 20});
    const double read = list->scrollY();
    list->setHeight(window.height - 200);
    EXPECT_EQ(list->scrollY(), read);
}

} // namespace
} // namespace vaq::test

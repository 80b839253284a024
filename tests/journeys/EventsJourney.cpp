// The events hall, played by touch against the local server: the strip and the swipe, the badge, and the pages.
#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "data/manager/ManagerActivity.h"
#include "data/player/Player.h"
#include "display/Stage.h"
#include "features/activity/ActExchangeCode.h"
#include "features/activity/ActLoginPrize.h"
#include "features/activity/ActTigerMechine.h"
#include "features/activity/ActivityHead.h"
#include "features/activity/ActivityView.h"
#include "features/activity/DayGrid.h"
#include "features/activity/LoginPrizeItem.h"
#include "features/activity/TigerMechineAnimation.h"
#include "features/activity/moneyTree/MoneyTreePage.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ScreenQuery.h"
#include "ui/cells/GridStuff.h"
#include "ui/widgets/StageTextInput.h"

namespace vaq::test {
namespace {
using server::Currency;
using testing::ElementsAre;

// Times here are in milliseconds, so kDay comes to 86,400,000. The 64-bit type leaves room for
// multiples: 25 days would already pass the range of a 32-bit int.
constexpr int64_t kMinute = 60'000;
constexpr int64_t kDay = 24 * 60 * kMinute;
constexpr const char* kBadge = "MenuBar/corner_activity/txt_count";

// Each test gets a fresh fixture, and with it a new GameDriver, so a test logs in for itself with
// enterAs() before it touches the menu. The helpers that read a value settle the game first, so
// that a check does not look at a state still on its way.
class EventsJourney : public testing::Test, public GameDriver {
protected:
    Ref<ActivityView> hall() { return ActivityView::instance(); }
    std::string shownPage()
    {
        settle();
        return hall()->shownPage();
    }

    void openHall()
    {
        tap("MenuBar/img_22");
        waitForScreen(Screen::ActivityView);
        settle();
    }

    // Needs the hall to be open, since it taps the icon whose name ends in the page id. ASSERT_EQ
    // returns from this helper alone: after a failure the calling test still runs on, with the
    // wrong page on show.
    void openPage(const std::string& page)
    {
        tap("strip/icon_" + page);
        settle();
        ASSERT_EQ(ActivityView::currentPage, page);
    }

    // The ids come in the order of the icons, which the swipe test takes as the order of the
    // pages.
    std::vector<std::string> stripPages()
    {
        std::vector<std::string> pages;
        for (const auto& icon : hall()->head()->icons())
            pages.push_back(icon->id);
        return pages;
    }

    // A badge that is not found gives an empty string, so "" stands for no badge as well as for
    // one without text.
    std::string badge()
    {
        settle();
        const auto shown = find(kBadge);
        return shown ? shown.as<TextField>()->text() : "";
    }

    // Reads the amount from the server's own role, not from the client's copy in Global::player. A
    // test that compares both shows that the server paid and that the client heard of it.
    int64_t serverAmount(Currency currency)
    {
        settle();
        int64_t amount = 0;
        onServer([&](server::Call& call) { amount = server::Role(call).amount(currency); });
        return amount;
    }

    int held(int propId)
    {
        settle();
        int count = 0;
        onServer([&](server::Call& call) { count = server::Bag(call).count(propId); });
        return count;
    }

    // The button is found by its place among the window's children, so wait for Screen::GetView
    // before calling this.
    void closeRewards() { tap("GetView/child_5"); }
};

TEST_F(EventsJourney, OpeningTheHallAgainLeavesNoPrizeCellsBehind)
{
    enterAs();
    const auto visit = [this] {
        openHall();
        tap("MenuBar/img_1");
        waitForScreen(Screen::HomeView);
        settle();
    };
    visit();
    // The count is taken after a first visit, because that visit builds what the game then keeps.
    // From there on three more visits must add nothing: a single cell left behind by each would
    // end at before + 3.
    const int before = Node::liveCount();
    for (int i = 0; i < 3; ++i)
        visit();
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(EventsJourney, TheMenuOpensTheLoginPrizesAndTheBadgeFollowsTheTags)
{
    enterAs();
    // Today's login prize and today's wish wait.
    EXPECT_EQ(badge(), "2");
    openHall();
    EXPECT_EQ(shownPage(), ActivityView::ACTIVITY_LOGIN_PRIZE);
    EXPECT_TRUE(hall()->head()->icons().front()->selected());

    // The same row is held through the claim, so the later check for kReceived shows that the row
    // on show is updated in place and not just when the hall is opened again.
    const auto today = node<LoginPrizeItem>("page_1/day_1");
    EXPECT_EQ(today->status(), LoginPrizeItem::kClaimable);
    EXPECT_EQ(node<LoginPrizeItem>("page_1/day_2")->status(), LoginPrizeItem::kNotYet);
    const int64_t coins = serverAmount(Currency::Coin);
    tap("page_1/day_1/btn_get");
    waitForScreen(Screen::GetView);
    closeRewards();
    EXPECT_EQ(today->status(), LoginPrizeItem::kReceived);
    EXPECT_EQ(serverAmount(Currency::Coin), coins + 2000);
    // Of the two things counted at the start the login prize is now taken, which leaves the wish.
    // The wish is not made in this test, so the next day's prize brings the badge back to 2.
    EXPECT_EQ(badge(), "1");
    EXPECT_EQ(Global::player->coin, coins + 2000);

    // A day later the next prize waits, and the badge counts it again.
    skip(kDay);
    tap("MenuBar/img_1");
    openHall();
    EXPECT_EQ(badge(), "2");
    EXPECT_EQ(node<LoginPrizeItem>("page_1/day_1")->status(), LoginPrizeItem::kReceived);
    EXPECT_EQ(node<LoginPrizeItem>("page_1/day_2")->status(), LoginPrizeItem::kClaimable);
}

TEST_F(EventsJourney, TheDayRowsFollowTheDaysLoggedInAndScrollToToday)
{
    // The count is the number of days logged in, and the flags tell which days were received. Days
    // before today are received or expired by their flag, today is claimable while its flag is 0,
    // and later days are not yet due. With count 4 and flags 1, 0, 1, 0 the rows read received,
    // expired, received, claimable, not yet.
    struct Case {
        int count;
        std::vector<int> received;
        std::vector<int> shown;
        double scroll;
    };
    using Row = LoginPrizeItem;
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0}, {Row::kNotYet, Row::kNotYet, Row::kNotYet, Row::kNotYet, Row::kNotYet}, 0},
        {3, {1, 1, 0, 0, 0, 0, 0}, {Row::kReceived, Row::kReceived, Row::kClaimable, Row::kNotYet, Row::kNotYet}, 0},
        {4, {1, 0, 1, 0, 0, 0, 0}, {Row::kReceived, Row::kExpired, Row::kReceived, Row::kClaimable, Row::kNotYet}, 648},
        {7, {1, 0, 1, 1, 0, 1, 2}, {Row::kReceived, Row::kExpired, Row::kReceived, Row::kReceived, Row::kExpired}, 864},
    };
    enterAs();
    openHall();
    const auto page = hall()->pageOf(ActivityView::ACTIVITY_LOGIN_PRIZE).as<ActLoginPrize>();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.count);
        // The list goes back to the top before each case, so that the position checked below comes
        // from the page itself. Otherwise the 648 of the third case could still be there when the
        // fourth begins.
        page->list()->setScrollY(0);
        // Five days of prizes: the last two rows show none.
        Value rewards;
        for (int day = 0; day < 5; ++day)
            rewards.push("coin#100");
        Value received;
        for (const int flag : each.received)
            received.push(flag);
        // The reply has to be in place before the page is shown, as the showing sends the request
        // that takes it.
        wire.replyOnce("login_getRewardList",
            Value::array({Value::object({{"msg", 2001}, {"dailyLoginCount", each.count}, {"rewards", rewards},
                             {"received", received}})})
                .json());
        // Another page must come in between: the login page is already open, and its prizes are
        // asked for when it is shown anew.
        openPage(ActivityView::ACTIVITY_CASH_TREE);
        openPage(ActivityView::ACTIVITY_LOGIN_PRIZE);
        // Seven flags go in but five rows are compared, the ones that have prizes. The last two
        // flags therefore have no expected status here.
        std::vector<int> shown;
        for (int day = 0; day < 5; ++day)
            shown.push_back(page->rows()[day]->status());
        EXPECT_EQ(shown, each.shown);
        EXPECT_EQ(page->list()->scrollY(), each.scroll);
        EXPECT_EQ(page->rows()[4]->prizeCount(), 1);
        EXPECT_EQ(page->rows()[6]->prizeCount(), 0);
    }
}

// Each showing of the page asks for the prizes again: the same prizes keep their cells, others replace them.
TEST_F(EventsJourney, ADayKeepsItsPrizeCellsForTheSamePrizesAndRenewsThemForOthers)
{
    enterAs();
    openHall();
    const auto page = hall()->pageOf(ActivityView::ACTIVITY_LOGIN_PRIZE).as<ActLoginPrize>();
    // Walks down from the row on every call, so it finds the cell that is there now. The checks
    // below compare the cell itself, not its look: an equal picture in a new cell would fail the
    // first of them.
    const auto firstPrize = [&] {
        return page->rows()[0]->childAt(0).as<UI>()->child<Sprite>("prizes")->childAt(0).as<GridStuff>();
    };
    const auto showWith = [&](const char* prize) {
        Value rewards;
        rewards.push(prize);
        wire.replyOnce("login_getRewardList",
            Value::array({Value::object({{"msg", 2001}, {"dailyLoginCount", 1}, {"rewards", rewards},
                             {"received", Value::array({Value(0)})}})})
                .json());
        openPage(ActivityView::ACTIVITY_CASH_TREE);
        openPage(ActivityView::ACTIVITY_LOGIN_PRIZE);
    };
    showWith("coin#100");
    const auto shown = firstPrize();
    // The text is copied before the next showing. Compared with the corner of the later cell, it
    // shows that the new cell also carries the new amount.
    const std::string corner = shown->corner();
    showWith("coin#100");
    EXPECT_EQ(firstPrize(), shown);
    showWith("coin#200");
    EXPECT_NE(firstPrize(), shown);
    EXPECT_NE(firstPrize()->corner(), corner);
    EXPECT_EQ(page->rows()[0]->prizeCount(), 1);
}

TEST_F(EventsJourney, AClaimNotDueStaysAndCardsAreRevealedWithoutARewardList)
{
    enterAs();
    openHall();
    const auto today = node<LoginPrizeItem>("page_1/day_1");
    // This reply turns the claim down. The row must stay claimable, and the second half of the
    // test relies on that when it taps the same button again.
    wire.replyOnce("login_receive", Value::array({Value::object({{"msg", 2004}})}).json());
    tap("page_1/day_1/btn_get");
    confirm(getLang("functions.activity.e.LoginPrizeItem_0"));
    EXPECT_EQ(today->status(), LoginPrizeItem::kClaimable);

    // Cards for a hero already owned are revealed, and then nothing more is read of the reply.
    const int lists = sent("activ_info");
    // The second entry carries a reward on purpose. The unchanged count of activ_info and the
    // missing GetView below show that the client stopped after the cards and did not go on to it.
    wire.replyOnce("login_receive",
        Value::array({Value::object({{"msg", 1104},
                          {"list", Value::array({Value::object({{"champId", 600005}, {"cardInc", 5}})})}}),
                         Value::object({{"msg", 2002}, {"income", "coin#1"}})})
            .json());
    tap("page_1/day_1/btn_get");
    waitForScreen(Screen::ComposeAnimation);
    EXPECT_EQ(today->status(), LoginPrizeItem::kReceived);
    EXPECT_EQ(sent("activ_info"), lists);
    EXPECT_FALSE(isOn(Screen::GetView));
}

TEST_F(EventsJourney, TheStripAndTheSwipeReachEveryOpenPage)
{
    enterAs();
    openHall();
    const auto pages = stripPages();
    EXPECT_EQ(pages.size(), 20u);
    for (const std::string& page : pages) {
        openPage(page);
        EXPECT_EQ(hall()->head()->page(), page);
    }
    // Back to the first by swiping right, then along the strip by swiping left.
    const Ref<Node> container = node("ActivityView/pages");
    // The loop above ends on the last page, so 19 swipes would reach the first of 20. The
    // twentieth shows that a swipe to the right on the first page leaves it where it is.
    for (size_t i = 0; i < pages.size(); ++i)
        swipe(container, 200, 0);
    settle();
    EXPECT_EQ(ActivityView::currentPage, pages.front());
    for (size_t i = 1; i < pages.size(); ++i) {
        swipe(container, -200, 0);
        settle();
        EXPECT_EQ(ActivityView::currentPage, pages[i]);
    }
    // Past the end the last page comes again.
    swipe(container, -200, 0);
    EXPECT_EQ(ActivityView::currentPage, pages.back());

    // The hall comes back to the page it was left on.
    openPage(ActivityView::ACTIVITY_CASH_TREE);
    tap("MenuBar/img_1");
    openHall();
    EXPECT_EQ(shownPage(), ActivityView::ACTIVITY_CASH_TREE);
}

// The pages are built as they are first shown: the login prizes before the hall's own resize, the others after it.
// Each must stretch its background's clip by the extra height exactly once; these pages share one frame, so a page
// stretched twice or not at all stands out against the others.
class TallEventsJourney : public testing::Test, public GameDriver {
protected:
    // The window is made tall so that the view becomes higher than Config::GameHeight. Without
    // extra height there would be nothing to stretch, which is why the test asserts this before it
    // measures.
    TallEventsJourney()
        : GameDriver(GameSetup{.width = 720, .height = 1280})
    {
    }

    void openHall()
    {
        tap("MenuBar/img_22");
        waitForScreen(Screen::ActivityView);
        settle();
    }
};

TEST_F(TallEventsJourney, EveryPageIsStretchedOnceWheneverItIsBuilt)
{
    constexpr const char* kFramed[] = {ActivityView::ACTIVITY_LOGIN_PRIZE, ActivityView::ACTIVITY_FIRST_RECHARGE,
        ActivityView::ACTIVITY_EXCHANGE_CODE, ActivityView::ACTIVITY_SECOND_KILL};
    enterAs();
    openHall();
    const auto hall = ActivityView::instance();
    ASSERT_GT(Global::viewManager->viewHeight, Config::GameHeight);
    const auto clipHeight = [](const Ref<ActivityBody>& page) { return page->bgContainer->clip()->height; };
    std::map<std::string, double> clips;
    for (const char* id : kFramed) {
        tap("strip/icon_" + std::string(id));
        settle();
        ASSERT_EQ(hall->shownPage(), id);
        const auto page = hall->pageOf(id);
        // Guards the measuring below, which reads through both pointers.
        ASSERT_TRUE(page && page->bgImage) << id;
        // The clip keeps 12 units off each end of the stretched frame.
        EXPECT_DOUBLE_EQ(clipHeight(page), page->bgImage->height() - 24) << id;
        clips[id] = clipHeight(page);
    }
    // The check against the page's own image would also pass if image and clip had both been
    // stretched twice. Comparing the pages with one another catches that.
    for (const char* id : kFramed)
        EXPECT_DOUBLE_EQ(clips[id], clips[ActivityView::ACTIVITY_LOGIN_PRIZE]) << id;

    // Leaving and coming back stretches nothing again.
    tap("MenuBar/img_1");
    waitForScreen(Screen::HomeView);
    openHall();
    for (const char* id : kFramed)
        EXPECT_DOUBLE_EQ(clipHeight(hall->pageOf(id)), clips[id]) << id;
    // Pages stay in the container after they are left, so the one on show is told by its
    // visibility. Two visible pages would mean that coming back did not hide the other.
    int visible = 0;
    for (const Ref<Node>& page : node("ActivityView/pages").as<Sprite>()->children())
        visible += page->visible() ? 1 : 0;
    EXPECT_EQ(visible, 1);
}

TEST_F(EventsJourney, TheStripsTagsFollowTheServerAndATapAsksForThemAgain)
{
    enterAs();
    openHall();
    const auto head = hall()->head();
    // A hidden tag gives "", whatever text it still holds, so the checks compare what the player
    // sees.
    const auto tagText = [&](const char* page) {
        const auto tag = head->tagOf(page);
        return tag->visible() ? tag->text("child_4")->text() : "";
    };
    EXPECT_EQ(tagText(ActivityView::ACTIVITY_WISH), "1");
    EXPECT_EQ(tagText(ActivityView::ACTIVITY_TIGER_MECHINE), "!");
    EXPECT_EQ(tagText(ActivityView::ACTIVITY_COIN_TREE), "");

    // An icon whose tag was not cleared asks for the list again when tapped; the first icon does not.
    const int lists = sent("activ_info");
    openPage(ActivityView::ACTIVITY_WISH);
    EXPECT_EQ(sent("activ_info"), lists + 1);
    openPage(ActivityView::ACTIVITY_LOGIN_PRIZE);
    EXPECT_EQ(sent("activ_info"), lists + 1);

    openPage(ActivityView::ACTIVITY_WISH);
    tap("page_10/hero");
    tap("heroes/WishHeroItemRender");
    tap("page_10/btn_wish");
    waitForScreen(Screen::GetView);
    closeRewards();
    EXPECT_EQ(tagText(ActivityView::ACTIVITY_WISH), "");
    // The wish is gone from the count, and the login prize not yet claimed is what remains.
    EXPECT_EQ(badge(), "1");

    // A page may keep one swipe to itself.
    ActivityView::isAbleSliding = false;
    swipe(node("ActivityView/pages"), -200, 0);
    EXPECT_EQ(ActivityView::currentPage, ActivityView::ACTIVITY_WISH);
    // The flag is not set back here, yet this swipe turns the page: the swipe before it has used
    // up the hold.
    swipe(node("ActivityView/pages"), -200, 0);
    EXPECT_NE(ActivityView::currentPage, ActivityView::ACTIVITY_WISH);
}

TEST_F(EventsJourney, TheStaminaPageLeadsToTheChat)
{
    enterAs();
    openHall();
    openPage(ActivityView::ACTIVITY_SPIRIT_RECOVER);
    tap(hall()->pageOf(ActivityView::ACTIVITY_SPIRIT_RECOVER)->view->child("child_0"));
    waitForScreen(Screen::ChatView);
}

TEST_F(EventsJourney, EachMoneyTreeIsShakenAndPaysWhatTheServerCounts)
{
    // One row for each tree: its page, the window of the shake, the request that collects, and
    // what one counted shake pays. Fifteen shakes pay 3000 coins on the first tree, 45 cash on the
    // second and 150 on the third.
    struct Tree {
        const char* page;
        Screen popUp;
        const char* method;
        Currency currency;
        int each;
        const char* paidText;
    };
    const Tree trees[] = {
        {ActivityView::ACTIVITY_COIN_TREE, Screen::CoinAnimation, "activ_coinTree_getIncome", Currency::Coin, 200,
            "functions.activity.ActCoinTree_1"},
        {ActivityView::ACTIVITY_CASH_TREE, Screen::CashAnimation, "activ_cashTree_getIncome", Currency::Cash, 3,
            "functions.activity.ActhTree_1"},
        {ActivityView::ACTIVITY_VIP_TREE, Screen::VipCashAnimation, "activ_cashTreeCms_getIncome", Currency::Cash, 10,
            "functions.activity.ActhTree_1"},
    };
    enterAs();
    openHall();
    // This first round meets the trees while they are still growing, so none may open its shake
    // yet. The coin tree then shows 2/3, and the planting after its harvest brings it to 1/3 at
    // the end.
    for (const Tree& tree : trees) {
        openPage(tree.page);
        EXPECT_EQ(
            node<MoneyTreePage>(std::string("page_") + tree.page)->treeStatus(), MoneyTreePage::TREE_STATUS_READY);
    }
    EXPECT_THAT(hall()->pageOf(ActivityView::ACTIVITY_COIN_TREE)->view->text("txt_plantCount")->text(),
        testing::HasSubstr("2/3"));

    // Grown while the player was away: each page opens the shake at once.
    skip(31 * kMinute);
    for (const Tree& tree : trees) {
        SCOPED_TRACE(tree.page);
        // Going by way of another page makes the tree's page be shown anew, and it is the showing
        // that opens the shake.
        openPage(ActivityView::ACTIVITY_LOGIN_PRIZE);
        openPage(tree.page);
        waitForScreen(tree.popUp);
        const auto page = node<MoneyTreePage>(std::string("page_") + tree.page);
        EXPECT_EQ(page->moneyStatus(), MoneyTreePage::MONEY_STATUS_BEGIN);
        const int64_t before = serverAmount(tree.currency);
        // At this pace sixteen taps take about 1.6 seconds. At the usual 500 they would take 8,
        // longer than the 5.5 seconds that are let pass below for the shake to end. The usual pace
        // is put back before the next page is opened.
        tapIntervalMs = 100;
        for (int i = 0; i < 16; ++i) // the first opens the window and is not counted
            tap(viewOf<TreeAnimation>(tree.popUp)->skin);
        tapIntervalMs = 500;
        EXPECT_EQ(page->clickCount, 15);
        advance(5500);
        waitFor(getLang(tree.paidText));
        // The client sends the number of shakes and the sum it worked out, for the coin tree "15"
        // and "3000". The line after it checks that the server's own account rose by the same sum.
        EXPECT_THAT(lastArguments(tree.method), ElementsAre("15", std::to_string(15 * tree.each)));
        EXPECT_EQ(serverAmount(tree.currency), before + 15 * tree.each);
        confirm();
        // The window takes its time to leave after the payment is confirmed, and it has to be gone
        // before the next tree's page is opened.
        advance(5500);
        waitUntilGone(tree.popUp);
    }
    // The coin tree is planted again; the others have used the day's plantings.
    openPage(ActivityView::ACTIVITY_COIN_TREE);
    EXPECT_EQ(node<MoneyTreePage>("page_3")->treeStatus(), MoneyTreePage::TREE_STATUS_READY);
    EXPECT_TRUE(sees("1/3"));
}

TEST_F(EventsJourney, AHallLeftBeforeItsListArrivesBringsNoTreeBack)
{
    enterAs();
    openHall();
    // The hall comes back to the page it was left on, so leaving from the coin tree is what makes
    // the later openings head for a tree.
    openPage(ActivityView::ACTIVITY_COIN_TREE);
    tap("MenuBar/img_1");
    waitForScreen(Screen::HomeView);

    // The hall opens again and another screen takes its place while its list is on the way; the tree grows meanwhile.
    ManagerActivity::isActivityDirty = true;
    // The stall has to be set before the tap, as opening the hall sends the request that it holds
    // back.
    wire.stallOnce("activ_info");
    tap("MenuBar/img_22");
    waitForScreen(Screen::ActivityView);
    // Counted while the list is still held, so that a request sent by its late arrival would show
    // as a difference.
    const int asked = sent("activ_coinTree_info");
    show(Screen::HomeView);
    wire.release("{}");
    settle();
    EXPECT_EQ(sent("activ_coinTree_info"), asked);
    skip(31 * kMinute);
    EXPECT_FALSE(isOn(Screen::CoinAnimation));

    // Here the shake does open, which shows that the tree had grown in the meantime. Its absence
    // over the home screen was therefore due to the hall being gone.
    openHall();
    EXPECT_EQ(shownPage(), ActivityView::ACTIVITY_COIN_TREE);
    waitForScreen(Screen::CoinAnimation);
}

TEST_F(EventsJourney, TheVipTreeSellsAPlantingOnceTheDaysAreUsed)
{
    enterAs();
    openHall();
    openPage(ActivityView::ACTIVITY_VIP_TREE);
    const int64_t gold = serverAmount(Currency::Cash);
    tap("page_19/btn_plant");
    // The question is built as the player reads it, with 3 plantings on sale at 100 each. Buying
    // one takes 100 cash and leaves the count at 2.
    confirm(replaceFirst(replaceFirst(getLang("functions.activity.ActVipTree_3"), "%s", "3"), "%t", "100"));
    waitFor(getLang("functions.activity.ActVipTree_1"));
    EXPECT_EQ(serverAmount(Currency::Cash), gold - 100);
    EXPECT_EQ(node<TextField>("page_19/child_0/txt_count")->text(), "2");
}

TEST_F(EventsJourney, ExchangeCodesGoAsTypedAndPayOnce)
{
    enterAs();
    openHall();
    openPage(ActivityView::ACTIVITY_EXCHANGE_CODE);
    const auto input = node("page_4/input");
    // This text is turned down on the client: a message comes and nothing is sent. With "#1" added
    // it goes out, and the sign must reach the server unchanged.
    fill(input, "FIRST");
    tap("page_4/btn_claim");
    EXPECT_TRUE(sees(getLang("functions.activity.ActExchangeCode_7")));
    EXPECT_EQ(sent("cdkey_enter"), 0);

    const int64_t coins = serverAmount(Currency::Coin);
    fill(input, "FIRST#1");
    tap("page_4/btn_claim");
    waitFor(getLang("functions.activity.ActExchangeCode_5"));
    EXPECT_THAT(lastArguments("cdkey_enter"), ElementsAre("FIRST#1"));
    EXPECT_EQ(serverAmount(Currency::Coin), coins + 20000);
    EXPECT_EQ(Global::player->coin, coins + 20000);
    tapText(getLang("functions.activity.ActExchangeCode_6"));

    fill(input, "WELCOME");
    tap("page_4/btn_claim");
    waitFor(getLang("functions.activity.ActExchangeCode_5"));
    tapText(getLang("functions.activity.ActExchangeCode_6"));
    // Nothing is typed in between, so the same code goes in a second time and is refused. The
    // field keeps its text after the payment as well as after the refusal.
    tap("page_4/btn_claim");
    confirm(getLang("functions.activity.ActExchangeCode_0"));
    EXPECT_EQ(node<StageTextInput>("page_4/input")->text(), "WELCOME");

    // A swipe that starts in the field stays on the page.
    swipe(input, -200, 0);
    EXPECT_EQ(ActivityView::currentPage, ActivityView::ACTIVITY_EXCHANGE_CODE);
}

TEST_F(EventsJourney, TheSlotMachineSpinsCoolsDownAndEndsWhileOnShow)
{
    enterAs();
    openHall();
    openPage(ActivityView::ACTIVITY_TIGER_MECHINE);
    const int64_t coins = serverAmount(Currency::Coin);
    tap("page_6/child_0/child_0");
    settle();
    const auto machine = node<ActivityBody>("page_6").as<ActTigerMechine>();
    ASSERT_TRUE(machine->isAnimate());
    // The reels stop one after another: at 2.2 seconds the first stands while the third still
    // turns. With the 1.4 seconds below, 3.6 in all, the spin is over and the reward comes.
    advance(2200);
    EXPECT_FALSE(machine->reels()[0]->isSpinning());
    EXPECT_TRUE(machine->reels()[2]->isSpinning());
    advance(1400);
    waitForScreen(Screen::GetView);
    closeRewards();
    EXPECT_EQ(serverAmount(Currency::Coin), coins - 5000);
    // The last digit is left off because a few seconds of the ten minutes have already run. Any
    // time from 00:09:50 to 00:09:59 matches.
    EXPECT_TRUE(sees("00:09:5"));

    tap("page_6/child_0/child_0");
    EXPECT_TRUE(sees(getLang("functions.activity.ActTigerMechine_10")));
    EXPECT_EQ(sent("activ_tigerMachine_use"), 1);

    // The round ends with the page on show; the machine then refuses, and the strip loses the event.
    skip(7 * kDay);
    settle();
    EXPECT_TRUE(sees("00:00:00"));
    tap("page_6/child_0/child_1");
    EXPECT_TRUE(sees(getLang("functions.activity.ActTigerMechine_6")));
    tap("MenuBar/img_1");
    openHall();
    EXPECT_THAT(stripPages(), testing::Not(testing::Contains(ActivityView::ACTIVITY_TIGER_MECHINE)));
    // Asked for by id, the machine tells when its next round opens, and takes no spin.
    tap("MenuBar/img_1");
    show(Screen::ActivityView, ActivityView::ACTIVITY_TIGER_MECHINE);
    settle();
    EXPECT_TRUE(sees(getLang("functions.activity.ActTigerMechine_5")));
    EXPECT_TRUE(sees("18888"));
    // Counted again just before the tap, so the check does not depend on how many spins came
    // earlier.
    const int spins = sent("activ_tigerMachine_use");
    tap("page_6/child_0/child_0");
    EXPECT_EQ(sent("activ_tigerMachine_use"), spins);
}

// The reels' cover keeps the whole window from taps, also one below the minimum, where the game is shown scaled down
// in its middle: a cover laid from the window's corner left the menu at its foot within reach during the spin.
TEST_F(EventsJourney, TheSlotMachinesCoverHoldsTheWholeWindowWhileItSpins)
{
    enterAs();
    // The first pair is written out in full because the list takes its type from it; the bare
    // braces after it could not give one.
    for (const auto& [width, height] : {std::pair{100, 200}, {230, 320}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        resize(width, height);
        openHall();
        openPage(ActivityView::ACTIVITY_TIGER_MECHINE);
        tap("page_6/child_0/child_0");
        settle();
        const Rect shown = Stage::instance().stageBounds();
        const auto blocker = node("page_6/blocker");
        const Rect covered = blocker->stageBounds();
        EXPECT_NEAR(covered.y, shown.y, 0.01);
        EXPECT_NEAR(covered.bottom(), shown.bottom(), 0.01);
        EXPECT_NEAR(covered.width, shown.width, 0.01);
        // A touch below the header, the menu's foot too, meets the cover.
        for (const double down : {0.5, 0.99}) {
            // The fractions stop short of 0 and 1, so that no point falls on the border itself,
            // where rounding could decide whether it is inside.
            for (const double across : {0.01, 0.5, 0.99}) {
                const Point point{shown.x + across * shown.width, shown.y + down * shown.height};
                EXPECT_EQ(Stage::instance().nodeAt(point)->path(), blocker->path()) << point.x << "," << point.y;
            }
        }
        // Longer than the spin, so the reward window can come and the cover has done its work
        // before the menu is needed again.
        advance(4000);
        waitForScreen(Screen::GetView);
        closeRewards();
        // Lets the machine cool down, or the tap in the next round, with another window size,
        // would be refused and bring no cover.
        skip(10 * kMinute);
        tap("MenuBar/img_1");
        waitForScreen(Screen::HomeView);
    }
}

TEST_F(EventsJourney, AWishBringsTheHerosPrizesOnceADay)
{
    enterAs();
    openHall();
    openPage(ActivityView::ACTIVITY_WISH);
    // Without a hero the wish is refused on the client, so the count of requests stays at 0.
    // Choosing one sends its own request and puts the prizes on show.
    tap("page_10/btn_wish");
    EXPECT_TRUE(sees(getLang("functions.activity.ActWishView_2")));
    EXPECT_EQ(sent("activ_wish_getPrize"), 0);

    tap("page_10/hero");
    tap("heroes/WishHeroItemRender");
    settle();
    EXPECT_TRUE(node("page_10/prize_0"));
    EXPECT_EQ(sent("activ_wish_toggleActiveChampion"), 1);
    tap("page_10/btn_wish");
    waitForScreen(Screen::GetView);
    closeRewards();
    tap("page_10/btn_wish");
    EXPECT_TRUE(sees(getLang("functions.activity.ActWishView_1")));
    EXPECT_EQ(badge(), "1");
}

TEST_F(EventsJourney, AppStoreModeClosesTheCodeAndTheVipTree)
{
    enterAs();
    Global::isAppStore = true;
    openHall();
    const auto pages = stripPages();
    EXPECT_THAT(pages, testing::Not(testing::Contains(ActivityView::ACTIVITY_EXCHANGE_CODE)));
    EXPECT_THAT(pages, testing::Not(testing::Contains(ActivityView::ACTIVITY_VIP_TREE)));
    // The full strip has 20 pages, and the two closed ones leave 18. The number shows that no
    // other page went with them.
    EXPECT_EQ(pages.size(), 18u);
    // Asked for by id, the code page still opens.
    tap("MenuBar/img_1");
    show(Screen::ActivityView, ActivityView::ACTIVITY_EXCHANGE_CODE);
    EXPECT_EQ(shownPage(), ActivityView::ACTIVITY_EXCHANGE_CODE);
}

TEST_F(EventsJourney, TheOlderDayCellMarksItsDayAndOpensItsItem)
{
    enterAs();
    const auto group = make<UI>();
    const auto dayText = make<TextField>(100, 30, "");
    // The cell is built by hand here, without its usual page. The field needs this name, since the
    // day is written to the child called txt_day.
    dayText->setName("txt_day");
    group->addChild(dayText);
    const auto day = make<DayGrid>(group);
    day->showGrid("coin.png", "", 3);
    day->setDayName("3");
    EXPECT_EQ(group->text("txt_day")->text(), "3");

    // Day 3, with these login counts and flags of the days received.
    const std::pair<int, std::vector<int>> cases[] = {
        {2, {}}, {3, {1, 1, 0}}, {5, {1, 0, 0}}, {5, {0, 0, 1}}, {3, {1, 1}}};
    // Too few logins give 0. Today not received gives 1, a past day 2 when missed and 3 when
    // received. The last case has flags for two days only, so day 3 has none and counts as not
    // received.
    std::vector<int> states;
    for (const auto& [logins, received] : cases) {
        day->updateState(logins, received);
        states.push_back(day->getState());
    }
    EXPECT_THAT(states, ElementsAre(0, 1, 2, 3, 1));

    day->iconData = make<IconData>(Value::object({{"id", 202000}}));
    // The states above could be read off the stage, but a tap needs the cell to be on it.
    Global::topContainer->addChild(group);
    tap(day->getObtainGrid());
    waitForScreen(Screen::IconDetail);
}

} // namespace
} // namespace vaq::test

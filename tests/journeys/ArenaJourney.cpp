// The arena and the rare books, played by touch against the local server.
#include "data/player/Player.h"
#include "display/TextField.h"
#include "features/arena/ArenaItem.h"
#include "features/contend/ContendDataMgr.h"
#include "features/contend/ContendGroupView.h"
#include "features/rareBook/RobManager.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "server/pvp/Arena.h"
#include "server/pvp/Tournament.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Spectator.h"

namespace vaq::test {
namespace {
using server::Call;
using testing::ElementsAre;

constexpr int kBook = 201011;
constexpr int kPurse = 203002;

// Reads the amount from the server's own records and not from the client's copy. Requests still
// under way are settled first, as they could change it.
int64_t stored(GameDriver& game, server::Currency currency)
{
    game.settle();
    int64_t amount = 0;
    game.onServer([&](Call& call) { amount = server::Role(call).amount(currency); });
    return amount;
}

/// Lets time pass until the tournament's round stands that far.
void skipTo(GameDriver& game, int64_t elapsed)
{
    // Requests already sent should be answered at the present time, before the clock jumps.
    game.settle();
    const int64_t now = Clock::epoch() % server::Tournament::kCycle;
    // Time only moves forward, so a point already passed is reached in the next cycle. Adding a
    // cycle before the remainder keeps the result from going negative: with a cycle of 100, going
    // from 30 to 10 skips (10 - 30 + 100) % 100 = 80. If the round already stands there, the skip
    // is 0.
    game.skip((elapsed - now + server::Tournament::kCycle) % server::Tournament::kCycle);
}

// Gives the rank as the server holds it, for comparison with what the screen shows. A smaller
// number is a better rank.
int storedRank(GameDriver& game)
{
    game.settle();
    int rank = 0;
    game.onServer([&](Call& call) { rank = server::Arena(call).rankOf(call.playerId()); });
    return rank;
}

/// The first of a rival's cells that `wanted` accepts.
Ref<Node> rivalCell(const Ref<Node>& node, const std::function<bool(const GridArenaHero&)>& wanted)
{
    // Searches depth first and tests a node before its children, so the result is the first match
    // in display order. Only sprites are searched further, and an empty reference means that no
    // cell matched.
    if (const auto cell = node.as<GridArenaHero>(); cell && wanted(*cell))
        return node;
    if (const auto group = node.as<Sprite>()) {
        for (const Ref<Node>& child : group->children()) {
            if (auto found = rivalCell(child, wanted))
                return found;
        }
    }
    return nullptr;
}

/// A rival's cell that shows a hero rather than a main character.
Ref<Node> rivalHeroCell(const Ref<Node>& node)
{
    // A cell for a main character has no hero data, which is what tells the two kinds apart here.
    return rivalCell(node, [](const GridArenaHero& cell) { return cell.heroData() != nullptr; });
}

/// A rival's cell that shows its main character.
Ref<Node> rivalRoleCell(const Ref<Node>& node)
{
    // The cell of a main character carries the id of its player, so 0 rules out the others.
    return rivalCell(node, [](const GridArenaHero& cell) { return cell.playerId != 0; });
}

// Having the screen up is not enough to start tapping: this also waits for a text on it and for
// the requests still open.
void openArena(GameDriver& game)
{
    game.tap("MenuBar/img_9");
    game.waitForScreen(Screen::ArenaView);
    game.waitFor("+40");
    game.settle();
}

// Plays the first fight offered through to its result and returns once the battle scene is gone
// and the replies are in. Callers can then compare ranks and counters directly.
void challengeFirst(GameDriver& game)
{
    game.tap("arenaList/ArenaItem/btn_fight");
    game.waitForScreen(Screen::WarScene);
    watchBattle(game, Screen::WarResult);
    game.tap("submitBtn");
    game.waitUntilGone(Screen::WarScene);
    game.settle();
}

TEST(ArenaJourney, ChallengesChangeTheStandingAndPrizesAndHistoryFollow)
{
    GameDriver game;
    // The score is granted on the server before the player enters, so that there is something to
    // exchange for a prize further down.
    game.enterAs(kVeteran, [](Call& call) { server::Arena(call).addScore(100); });
    openArena(game);
    const int before = storedRank(game);
    EXPECT_EQ(game.node<TextField>("txt_standing")->text(), std::to_string(before));

    // A slot of the own row: the main character changes places with the hero of slot 2.
    game.tap("slot_1");
    game.waitForScreen(Screen::HeroSelectView);
    game.tap("HeroSelectView/SelectItem", 0);
    game.tap("HeroSelectView/child_8");
    game.waitForScreen(Screen::ArenaView);
    game.settle();
    // The nodes and the line-up array count from 0, while the request counts from 1: `slot_1` is
    // sent as "2" and ends up in `lineUp[1]`.
    EXPECT_EQ(game.lastArguments("newarena_toggleActiveChampion").at(0), "2");
    server::Heroes::LineUp lineUp{};
    game.onServer([&](Call& call) { lineUp = server::Arena(call).lineUp(); });
    EXPECT_EQ(lineUp[1], server::Heroes::kPlayer);

    // A rival's hero, and back.
    const auto rivalHero = rivalHeroCell(game.find("arenaList"));
    game.tap(rivalHero);
    game.waitForScreen(Screen::Hero);
    game.tap("Hero/btn_back");
    game.waitForScreen(Screen::ArenaView);
    game.settle();
    // A top cell of that hero opens it the same way.
    const auto topCell = make<GridTopHero>();
    topCell->showHeroData(rivalHero.as<GridArenaHero>()->heroData());
    Global::viewManager->show(Screen::Hero, topCell);
    game.waitForScreen(Screen::Hero);
    EXPECT_TRUE(game.node<Node>("Hero/btn_back")->visible());
    game.tap("Hero/btn_back");
    game.waitForScreen(Screen::ArenaView);
    game.settle();

    // A rival's main character, which can only be looked at, and back.
    game.tap(rivalRoleCell(game.find("arenaList")));
    game.waitForScreen(Screen::RoleInfoView);
    game.settle();
    // The request carries a single argument.
    EXPECT_EQ(game.lastArguments("player_getInfoById").size(), 1u);
    game.tap("tab_equipment");
    // Another player's equipment opens without the button to change it.
    EXPECT_FALSE(game.find("btn_change"));
    game.tap("RoleEquipment/btn_back");
    game.waitForScreen(Screen::ArenaView);
    game.settle();

    const int challenges = Global::player->ap;
    challengeFirst(game);
    EXPECT_EQ(Global::player->ap, challenges - 1);
    // Winning moves the player up, which makes the rank number smaller.
    EXPECT_LT(storedRank(game), before) << "the veteran beats the bot above";
    EXPECT_EQ(game.node<TextField>("txt_standing")->text(), std::to_string(storedRank(game)));

    // Used up, then refilled for gold.
    game.onServer([](Call& call) {
        server::Role role(call);
        role.pay(server::Meter::Challenges, role.amount(server::Meter::Challenges), server::kNotAllowed);
    });
    game.tap("tab_exchange");
    game.tap("tab_challenge");
    game.show(Screen::ArenaView);
    game.settle();
    Global::player->ap = 0;
    game.tap("arenaList/ArenaItem/btn_fight");
    // The first box offers the refill and needs its reply settled before the second one can be
    // closed.
    game.confirm();
    game.settle();
    game.confirm(); // the refills left today
    // The one request is that of the challenge before. Buying the refill must not start a fight by
    // itself.
    EXPECT_EQ(game.sent("fight_newArena"), 1);
    EXPECT_GT(Global::player->ap, 0);

    // A prize for score.
    game.tap("tab_exchange");
    game.waitFor("ถุงเหรียญ");
    game.tap("btn_receive");
    game.waitForScreen(Screen::GetView);
    int purses = 0;
    game.onServer([&](Call& call) { purses = server::Bag(call).count(kPurse); });
    // The bag may have held purses already, so the check asks for at least one and not for an
    // exact count.
    EXPECT_GE(purses, 1);
    game.tap("GetView/child_5");

    // The challenge is in the history, and plays again without leaving the tab.
    game.tap("tab_history");
    game.settle();
    // Counted before the replay: if coming back reloaded the arena, the number would rise, and the
    // check after the battle would fail.
    const int infoRequests = game.sent("newarena_getInfo");
    game.tap("historyList/HistoryItem");
    game.waitForScreen(Screen::WarScene);
    watchBattle(game, Screen::WarResult);
    game.tap("submitBtn");
    game.waitUntilGone(Screen::WarScene);
    EXPECT_EQ(game.sent("newarena_getInfo"), infoRequests);
    EXPECT_TRUE(game.isOn(Screen::ArenaView));
}

TEST(ArenaJourney, TheTournamentRunsByItselfAndPaysTheBet)
{
    using server::Tournament;
    GameDriver game;
    game.enterAs();
    // Five seconds before the start the screen still counts down, and a tap on the entry brings a
    // message instead of the groups. The skip of ten seconds further down then lands five seconds
    // after the start.
    skipTo(game, Tournament::kStart - 5 * Tournament::kSecond);
    game.tap("MenuBar/contend_dark");
    game.waitForScreen(Screen::ContendFirstView);
    game.waitFor("เริ่มการแข่งขันในอีก");
    game.tap("img_reward");
    game.waitForScreen(Screen::ContendReward);
    game.tap("ContendReward/tab_2");
    game.waitFor("ทายถูก: เข้ารอบสุดท้าย");
    game.tap("ContendReward/btn_close");
    game.tap("txt_enter");
    game.waitFor(getLang("functions.contend.ContendFirstView_0"));

    game.skip(10 * Tournament::kSecond);
    game.waitFor("การแข่งขันเริ่มแล้ว!");
    game.tap("txt_enter");
    game.waitForScreen(Screen::ContendGroupView);
    game.waitFor("ยังไม่ได้ทายผลกลุ่มนี้");
    // Noted before the bet, as the baseline both for the price of 10000 and for the payout at the
    // end.
    const int64_t coins = stored(game, server::Currency::Coin);
    game.tap("btn_bet_1");
    game.waitForScreen(Screen::BetView);
    game.tap("bet_coin");
    game.waitFor(getLang("functions.contend.BetView_2"));
    EXPECT_EQ(stored(game, server::Currency::Coin), coins - 10000);
    game.tap("BetView/btn_close");
    const std::string betName = game.node<TextField>("panel_bet/txt_betName")->text();
    EXPECT_FALSE(betName.empty());
    EXPECT_FALSE(game.find("bracket/bets")) << "no bet buttons once the group has a bet";

    // Betting closes, and the screen follows without a tap.
    const int requests = game.sent("battle_getBattleInfo");
    skipTo(game, Tournament::kBettingEnds + Tournament::kSecond);
    // Runs one second past the refetch interval, so the screen's own timer sends the request. The
    // count taken before the jump proves that it did.
    game.advance(ContendGroupView::kRefetchMs + 1000);
    game.waitFor("ประกาศผลในอีก");
    EXPECT_GT(game.sent("battle_getBattleInfo"), requests);

    // Once the group's final is fought the lines are lit, the fights can be watched and the bet has its outcome.
    skipTo(game, Tournament::kGroupFinals + Tournament::kSecond);
    game.tap("tab_1");
    game.settle();
    const auto group = ContendDataMgr::getGroupData(1);
    // Four fighters make three fights and so three winning slots. The third entry is the slot that
    // won the final, and its line must be lit.
    ASSERT_EQ(group->winArr.size(), 3u);
    EXPECT_TRUE(game.node("bracket/line_" + std::to_string(group->winArr[2]) + "_lit")->visible());
    // Who wins is not fixed by the test, so it accepts either outcome and demands that the picture
    // and the coins agree with it.
    const bool betWon = ContendDataMgr::betIsWin == 1;
    EXPECT_TRUE(game.node(betWon ? "panel_result/img_through" : "panel_result/img_lose")->visible());
    // Slot 7 belongs to the winner of the final, so this button replays that fight. The replay
    // closes by itself, hence the longer wait and no tap.
    game.tap("btn_replay_7");
    game.waitForScreen(Screen::WarScene);
    game.waitUntilGone(Screen::WarScene, 120'000);
    EXPECT_TRUE(game.isOn(Screen::ContendGroupView));

    skipTo(game, Tournament::kWinnerKnown + Tournament::kSecond);
    game.advance(ContendGroupView::kRefetchMs + 1000);
    game.waitFor("ผู้ชนะกลุ่ม");
    // With a lost bet the coins must stand exactly where the bet left them, at 10000 less than
    // before.
    EXPECT_EQ(stored(game, server::Currency::Coin) > coins - 10000, betWon) << "a right bet pays";
    expectBalanceHeld(game);

    // Once the round is over the next refetch brings a message, and confirming it leads back to
    // the first screen.
    skipTo(game, Tournament::kOver + Tournament::kSecond);
    game.advance(ContendGroupView::kRefetchMs + 1000);
    game.confirm(getLang("functions.contend.ContendGroupView_2"));
    game.waitForScreen(Screen::ContendFirstView);
}

TEST(ArenaJourney, ABookIsProtectedAndRobbedIntoTheBag)
{
    GameDriver game;
    game.enterAs(kVeteran, [](Call& call) { server::Bag(call).add(kBook, 1); });
    game.show(Screen::RareBook);
    game.waitFor("คมทอง เล่ม 1");
    game.settle();
    const int free = Global::player->nowProtection;
    // An error code and an unreadable reply each bring a message box that has to be closed before
    // the next tap, while a plain "0" is refused silently. None of them may use up a protection.
    for (const auto& [refusal, hasBox] : {std::pair{R"({"msg":-3})", true}, {"oops", true}, {"0", false}}) {
        game.wire.replyOnce("prop_protect", refusal);
        game.tap("txt_protect");
        game.settle();
        if (hasBox)
            game.confirm(); // the error's own message box
        EXPECT_EQ(Global::player->nowProtection, free) << refusal;
    }
    // The scripted replies are used up, so this tap reaches the local server. It spends one
    // protection, and the next tap lifts it again and gives the protection back.
    game.tap("txt_protect");
    game.settle();
    EXPECT_EQ(Global::player->nowProtection, free - 1);
    game.tap("txt_protect");
    game.settle();
    EXPECT_EQ(Global::player->nowProtection, free);

    int books = 0;
    game.onServer([&](Call& call) { books = server::Bag(call).count(kBook); });
    game.tap("txt_rob");
    game.waitForScreen(Screen::BookRob);
    game.settle();
    // A search for a target that fails must leave the energy on show as it was.
    const std::string energy = game.node<TextField>("BookRob/txt_ep")->text();
    for (const char* refusal : {R"({"msg":-1})", "oops"}) {
        game.wire.replyOnce("snatch_getTarget", refusal);
        game.tap("btn_newTarget");
        game.settle();
        game.confirm(); // the error's own message box
        EXPECT_EQ(game.node<TextField>("BookRob/txt_ep")->text(), energy) << refusal;
    }
    game.tap("btn_newTarget");
    game.settle();
    game.tap("btn_fight");
    game.waitForScreen(Screen::WarScene);
    game.waitForScreen(Screen::RobFightResult, 120'000);
    game.tap("txt_confirm");
    game.waitForScreen(Screen::RareBook);
    game.settle();
    int after = 0;
    game.onServer([&](Call& call) { after = server::Bag(call).count(kBook); });
    // The fight may or may not yield the book. The bag has to agree with the result shown: one
    // more if it names this book, otherwise no change.
    EXPECT_EQ(after - books, RobManager::robResult["propId"].toInt() == kBook ? 1 : 0);

    // From the missing-book pop-up.
    game.popUp(Screen::UnEnoughBook, kBook);
    game.tap("btn_rob");
    game.waitForScreen(Screen::BookRob);
    // The search must be for the very book the pop-up was opened with, and the id goes out as
    // text.
    EXPECT_THAT(game.lastArguments("snatch_getTarget"), ElementsAre(std::to_string(kBook)));
}

} // namespace
} // namespace vaq::test

/*
 * Checks the player's money in three places: in the client, in the server's stored role and in the
 * figures on screen. When the first two agree, check() notes the length of the request log in
 * agreedAt_, so a later failure lists only what was asked since. forgetAgreed() empties that log
 * and must set agreedAt_ back to 0 with it.
 */
#include "tools/lab/BalanceWatch.h"

#include "app/ScreenTable.h"
#include "base/Text.h"
#include "core/web/WebService.h"
#include "data/player/Player.h"
#include "features/ernie/ErnieView.h"
#include "tests/support/ScreenQuery.h"

namespace vaq::test {
namespace {
// Gold is the player's cash and coins are the player's coin; isGold picks between them.
struct Figure {
    const char* path;
    bool isGold;
};
// Every figure of the player's own money that a screen or pop-up keeps up.
constexpr Figure kFigures[] = {{"HomeView/child_31", true}, {"HomeView/child_32", false},
    {"HeroRecruitPanel/txt_cash", true}, {"AddHornBox/child_16", true}, {"MeetBuy/txt_has", true},
    {"EquipLevelUp/txt_coin", false}, {"KiStrengThen/txt_coin", false}};

// The wheel's draw is paid on the server at once, and by the client when its prize is shown.
int64_t untakenLotteryPrice()
{
    const auto wheel = viewOf<ErnieView>(Screen::ErnieView);
    return wheel ? wheel->untakenPrice() : 0;
}
} // namespace

void BalanceWatch::check(int step)
{
    const auto web = WebService::instance.lock();
    // Before its first whole record the client knows only the name and level of the player who logged in.
    const bool knowsThePlayer = Global::player && Global::player->playerId == Global::playerID;
    // While a request is under way the server may already have changed the balance and the client
    // not yet. With no web service there is nothing to wait for.
    if (!knowsThePlayer || !Global::isInGame || (web && web->isBusy()))
        return;
    if (const std::string fault = figureFault(); !fault.empty())
        fail(step, fault);
    if (const std::string fault = balanceFault(); fault.empty()) {
        agreedAt_ = game_.wire.requests().size();
        // Agreement ends the excuse, so the next difference in balance fails again. A wrong figure
        // on screen fails even while excused.
        isExcused_ = false;
    } else if (!isExcused_) {
        fail(step, fault);
    }
}

void BalanceWatch::forgetAgreed()
{
    // Requests sent since the last agreement are kept, because a failure would have to name them.
    if (isExcused_ || agreedAt_ != game_.wire.requests().size())
        return;
    game_.wire.forgetRequests();
    agreedAt_ = 0;
}

std::string BalanceWatch::balanceFault() const
{
    const Value role = game_.storedOnServer("role");
    const Player& player = *Global::player;
    const int64_t coin = role["coin"].toInt64();
    const int64_t cash = role["cash"].toInt64();
    // Coins must match exactly, while gold may be ahead by the price of a draw not yet shown. With
    // a price of 50 and 950 on the server, the client may hold 950 or 1000.
    if (player.coin == coin && (player.cash == cash || player.cash == cash + untakenLotteryPrice()))
        return {};
    return fmt::format("the client holds {} gold and {} coins, the server {} gold and {} coins", int64_t{player.cash},
        int64_t{player.coin}, cash, coin);
}

std::string BalanceWatch::figureFault() const
{
    for (const auto& [path, isGold] : kFigures) {
        const std::string held = std::to_string(isGold ? Global::player->cash : Global::player->coin);
        for (const Ref<Node>& node : nodesAtPath(path)) {
            const auto field = node.as<TextField>();
            // The text must be the bare digits: 1000 shown as "1,000" would be a fault. Nodes that
            // are no text field are passed over.
            if (field && field->text() != held)
                return fmt::format(
                    "{} shows {} of the {} {} held", path, field->text(), held, isGold ? "gold" : "coins");
        }
    }
    return {};
}

void BalanceWatch::fail(int step, const std::string& fault) const
{
    std::vector<std::string> screens;
    for (const Screen screen : screensInTable()) {
        if (game_.isOn(screen))
            screens.emplace_back(nameOf(screen));
    }
    std::vector<std::string> requests;
    const auto& sent = game_.wire.requests();
    for (size_t i = agreedAt_; i < sent.size(); ++i) {
        const auto& arguments = sent[i].arguments;
        // The player's id and session say nothing here.
        const auto own = arguments.size() > 2 ? std::vector(arguments.begin() + 2, arguments.end()) : arguments;
        requests.push_back(sent[i].method + "(" + join(own, ", ") + ")");
    }
    game_.fail(fmt::format("step {}: {}; on show: {}; asked since they last agreed: {}", step, fault,
        join(screens, " "), requests.empty() ? "nothing" : join(requests, " ")));
}

} // namespace vaq::test

/*
 * Fills a fighter pop-up from the record given to show, sends a bet in one of two currencies and
 * answers the reply's message code. FighterView does the shared part and takes its texts from key
 * methods that the subclasses override. BetView adds the two buttons, which showUI must bind to
 * their groups before show resets their looks. An accepted bet is passed on to the group view, so
 * that its panel and bracket follow.
 */
#include "features/contend/BetView.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "features/arena/ArenaItem.h"
#include "features/contend/ContendGroupView.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kBetTaken = 3404;
constexpr int kBettingClosed = 3408;
constexpr int kNotEnoughCoins = 3409;
constexpr int kAlreadyBet = 3410;
constexpr int kNotEnoughGold = 3411;
constexpr int kByCoins = 0;
constexpr int kByGold = 1;
constexpr int kCoinOffer = 2;
} // namespace

void BetButton::initUI(const Ref<UI>& group, int type)
{
    group_ = group;
    betType = type;
    // Both icons are hidden first, so the one shown next is the only one whatever the layout had
    // visible.
    setPartsVisible(group, {"img_placed", "img_coin", "img_gold"}, false);
    group->child(type == kByCoins ? "img_coin" : "img_gold")->setVisible(true);
}

void BetButton::showHidden(bool isPlaced)
{
    group_->child("img_placed")->setVisible(isPlaced);
    group_->child("img_bet")->setVisible(!isPlaced);
}

void FighterView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    const Ref<UI> row = skin->group("lineUp");
    for (int slot = 0; slot < ArenaItem::kSlots; ++slot) {
        const auto cell = row->add<GridArenaHero>();
        // Cells stand side by side from x 0; slot 2, for example, is at 260.
        cell->setPosition(slot * kCellGap, 0);
        cell->spaceIndex = slot;
        cell->setSelected(false);
        cells_.push_back(cell);
    }
    onTouchEnd(skin->child("btn_close"), this, [this] { removePopUp(); });
}

void FighterView::show(const ViewData& data)
{
    fighter_ = data.value();
    skin->text("txt_title")->setText(fighter_["name"].toText() + getLang(titleKey()));
    // The cells are reused from fighter to fighter, so the last line-up is cleared before the new
    // one is drawn.
    for (const auto& cell : cells_)
        cell->clear();
    ArenaItem::showLineUp(cells_, fighter_, nullptr, {heroOverflowKey(), roleOverflowKey()});
    showPoints(skin, fighter_["teamData"]);
}

void BetView::showUI(const Ref<UI>& group)
{
    // Runs first because it sets up the skin that the lines below look their parts up in.
    FighterView::showUI(group);
    coinButton_->initUI(skin->group("bet_coin"), kByCoins);
    goldButton_->initUI(skin->group("bet_gold"), kByGold);
    onTouchEnd(skin->child("bet_coin"), this, [this] { bet(kByCoins); });
    onTouchEnd(skin->child("bet_gold"), this, [this] { bet(kByGold); });
    makeTextButton(skin, "txt_reward", "btn_reward")->released.connect(this, [] {
        Global::viewManager->addPopUp(Screen::ContendReward);
    });
}

void BetView::show(const ViewData& data)
{
    FighterView::show(data);
    // Both buttons return to the open look, or a bet placed earlier would still be marked on the
    // next fighter.
    coinButton_->showHidden(false);
    goldButton_->showHidden(false);
    skin->group("bet_coin")->text("txt_amount")->setText(fighter_["coinBet"].toText());
    skin->group("bet_gold")->text("txt_amount")->setText(fighter_["cashBet"].toText());
    // The bet is on the fighter shown, whether or not its line-up holds its main character.
    target_ = fighter_["playerId"].toInt();
}

void BetView::bet(int method)
{
    Service::Instance().battle_betPlayer(then(&BetView::onBet), target_, method);
}

void BetView::onBet(const std::string& text)
{
    // The reply is keyed by message code. The first code found in the order below decides, and a
    // reply with none of them changes nothing on the screen.
    const MsgTable reply = Parser::parseMsg(text);
    if (reply.containsKey(kBetTaken)) {
        const Value& bet = reply.at(kBetTaken);
        Global::viewManager->floatTip(getLang("functions.contend.BetView_2"));
        // Both are reset and then the one that was paid with is marked: betMethod 0 marks coins,
        // any other value gold.
        coinButton_->showHidden(false);
        goldButton_->showHidden(false);
        (bet["betMethod"].toInt() == kByCoins ? coinButton_ : goldButton_)->showHidden(true);
        // The pointer is null until a group view has been constructed.
        if (ContendGroupView::instice)
            ContendGroupView::instice->refBet(bet);
    } else if (reply.containsKey(kAlreadyBet)) {
        Global::viewManager->floatTip(getLang("functions.contend.BetView_5"));
    } else if (reply.containsKey(kNotEnoughCoins)) {
        QuickBuyManager::quickBuy(kCoinOffer);
    } else if (reply.containsKey(kNotEnoughGold)) {
        Global::viewManager->alert(
            getLang("functions.contend.BetView_4"), true, [] { Global::viewManager->addPopUp(Screen::Recharge); });
    } else if (reply.containsKey(kBettingClosed)) {
        Global::viewManager->floatTip(getLang("functions.contend.BetView_3"));
    }
}

} // namespace vaq

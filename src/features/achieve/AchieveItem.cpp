/*
 * Fills one achievement row and claims its prize. A row is filled either by show(), from the
 * server's fields, or by refShow(), from the model; both build the layout on first use. A press on
 * the button sends the id kept in row_, and the reply goes through onClaimed() to refreshFrom(),
 * which puts the next achievement into the same row by calling show() again.
 */
#include "features/achieve/AchieveItem.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/ItemKind.h"
#include "data/handover/HeroReveal.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerPlayer.h"
#include "features/achieve/AchieveModel.h"
#include "features/achieve/AchieveView.h"
#include "ui/cells/CornerManager.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ToggleTextButton.h"

#include <cmath>

namespace vaq {
namespace {
// Keys of records in the reply to a claim. Without the first, the reply changes nothing; the other
// two are optional.
constexpr int kClaimed = 2402;
constexpr int kHeroesGained = 1104;
constexpr int kHeroGained = 1103;
constexpr Point kRewardPlace{23, 22};

/// Opens the hero reveal, which ends in the pop-up of the cards given for a hero already owned.
void revealCards(int heroId, int cards)
{
    const auto showCards = [heroId, cards] {
        Global::viewManager->addPopUp(
            Screen::HeroCardPanel, RevealedHero{ManagerHero::getChampion_one(heroId), cards, {}});
    };
    Global::viewManager->addPopUp(Screen::ComposeAnimation, make<ComposeData>(heroId, showCards));
}
} // namespace

void AchieveItem::build()
{
    const auto view = AchieveView::_instance.lock();
    // Each row owns a clone, so the position and visibility set below leave the template as it is.
    SkinView::showUI(view->rowTemplate()->clone());
    skin->setPosition(0, 0);
    skin->setVisible(true);
    reward_ = skin->add<GridStuffQuality>();
    reward_->setPosition(kRewardPlace);
    reward_->hideName();
    getBtn_ = makeTextButton(skin, "txt_get", "getBtn");
    isShow = true;
}

void AchieveItem::show(const ViewData& data)
{
    if (!isShow)
        build();
    row_ = data.value();
    skin->text("txt_caption")->setText(row_[kCaption].toText());
    skin->text("txt_description")->setText(row_[kDescription].toText());
    skin->text("txt_progress")->setText(progressText(row_));
    showReward(*reward_, row_[kReward].toText());
    showState(row_[kState].toInt() == kClaimable);
    // show() runs again when a pooled row is reused and after a claim. The old connection goes
    // first, so that one press sends one claim.
    getBtn_->released.disconnect(this);
    getBtn_->released.connect(this, &AchieveItem::claim);
}

void AchieveItem::refShow(const Value& fields)
{
    if (!model)
        return;
    if (!isShow)
        build();
    model->refData(fields[0].toInt(), fields[1].numberOr(), fields[2].toInt());
    skin->text("txt_caption")->setText(model->caption());
    skin->text("txt_description")->setText(model->description());
    skin->text("txt_progress")->setText(model->progressText());
    showReward(*reward_, model->reward());
    showState(model->state() == kClaimable);
}

int AchieveItem::currState() const
{
    return model ? model->state() : 0;
}

void AchieveItem::showState(bool isClaimable)
{
    getBtn_->setVisible(isClaimable);
    skin->child("ingBtn")->setVisible(!isClaimable);
}

void AchieveItem::clear()
{
    // A row that was never filled has no button yet.
    if (getBtn_)
        getBtn_->released.disconnect(this);
}

std::string AchieveItem::progressText(const Value& row)
{
    // For this type, a progress of 12.7 towards a target of 20 reads 12/20; other types show the
    // server's text unchanged.
    const std::string progress = row[kType].toInt() == kWholeProgressType
        ? formatNumber(std::trunc(row[kProgress].numberOr()))
        : row[kProgress].toText();
    return progress + "/" + row[kTarget].toText();
}

void AchieveItem::showReward(GridStuffQuality& cell, const std::string& reward)
{
    // A pooled row must not keep the picture of its last reward.
    cell.clear();
    const auto income = IncomeManager::unpackIncome(reward);
    const std::pair<int, const char*> amounts[] = {{income->coin, "coin.png"}, {income->dice, "dice.png"},
        {income->reddice, "reddice.png"}, {income->card, "card.png"}, {income->cash, "cash.png"}};
    // The order is the priority: a reward of 5 dice, 2 cards and an item shows the dice alone,
    // since the return skips the rest.
    for (const auto& [amount, picture] : amounts) {
        if (amount > 0) {
            cell.showStuff(picture, "", CornerManager::num(amount));
            cell.setNumShow(true);
            return;
        }
    }
    for (const Income::Item& item : income->obj) {
        const ItemInfo info = IncomeManager::getInfoById(item.id);
        if (ItemKind::of(item.id) == ItemKind::kKi)
            cell.showStuffQuality(info.url, "", CornerManager::num(item.num), info.quality);
        else
            cell.showStuff(info.url, "", CornerManager::num(item.num));
        cell.setNumShow(true);
    }
}

void AchieveItem::claim()
{
    // row_ is what show() was last given, so once a claim has refilled the row, the next press
    // asks for the following achievement.
    Service::Instance().achievement_getPrize(then(&AchieveItem::onClaimed), toInt(row_[kId].numberOr()));
}

void AchieveItem::onClaimed(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (!records.containsKey(kClaimed))
        return;
    const Value& claimed = records.at(kClaimed);
    // Of a list, only the first hero is looked at, and one without cards is passed over in
    // silence. The single record, read only when there is no list, shows a tip in that case.
    if (records.containsKey(kHeroesGained)) {
        const Value& first = records.at(kHeroesGained)["list"][0];
        if (first["cardInc"].toInt() > 0)
            revealCards(first["champId"].toInt(), first["cardInc"].toInt());
    } else if (records.containsKey(kHeroGained)) {
        const Value& hero = records.at(kHeroGained);
        if (hero["championId"].toInt() == 0 || hero["cardInc"].toInt() == 0)
            Global::viewManager->floatTip(getLang("functions.achieve.AchieveItem_1"));
        else
            revealCards(hero["championId"].toInt(), hero["cardInc"].toInt());
    }
    refreshFrom(claimed);
    ManagerPlayer::refreshPlayerData();
}

void AchieveItem::refreshFrom(const Value& claimed)
{
    const Value next = claimed["list"][0];
    Global::viewManager->floatTip(getLang("functions.achieve.AchieveItem_0"));
    // The screen may have gone while the request was under way; the tip still shows, but the row
    // stays as it is.
    const auto view = AchieveView::_instance.lock();
    if (!view)
        return;
    // An id of 0 means that no achievement follows in this place, so the whole view is shown anew
    // instead of filling the row.
    if (next[kId].toText() == "0")
        return view->show({});
    show(next);
    view->refScrollContainer();
}

} // namespace vaq

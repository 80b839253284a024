/*
 * Runs the screen for robbing a book from a rival, and the result window after the fight. show()
 * tells a new rival from a return out of the slot picker, and fillTarget() takes in the rival,
 * energy and star data, both on entry and after a search for another rival. fight() sends the
 * target and propId, and onFight() leaves the result in RobManager::robResult, where
 * RobFightResult reads it once the battle is over. Changes to the player's own line-up are drawn
 * only after the server has accepted them.
 */
#include "features/rareBook/BookRob.h"

#include "base/Durations.h"
#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "features/hero/Hero.h"
#include "features/quickBuy/FightCountManager.h"
#include "features/rareBook/RobManager.h"
#include "features/war/WarData.h"
#include "ui/cells/GridHero.h"
#include "ui/cells/GridStuff.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/CountDown.h"
#include "ui/widgets/Progress.h"

namespace vaq {
namespace {
constexpr int kSlots = 4;
constexpr const char* kTargetAvatar = "boy_1.png";

} // namespace

void BookRob::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    const Ref<UI> middle = skin->group("middle");
    for (int slot = 0; slot < kSlots; ++slot) {
        const Ref<Node> ownPlace = middle->child("own_" + std::to_string(slot));
        const auto own = middle->add<HeroItem>();
        own->setName("own_" + std::to_string(slot));
        own->setPosition(ownPlace->x(), ownPlace->y());
        own->spaceIndex = slot;
        // The picker gets the screen to return to, the tapped cell and the whole line-up; its
        // choice comes back through show().
        onTouchEnd(own, this, [this, own] { change_->openPicker(Screen::BookRob, own, ownCells_); });
        ownCells_.push_back(own);

        const Ref<Node> targetPlace = middle->child("target_" + std::to_string(slot));
        const auto rival = middle->add<GridHero>();
        rival->setPosition(targetPlace->x(), targetPlace->y());
        rival->setSelected(false);
        rival->setTouchable(false);
        targetCells_.push_back(rival);
    }
    fightButton_ = makeButton(middle, "btn_fight", "btn_fight_star");
    onTouchEnd(fightButton_, this, &BookRob::fight);
    onTouchEnd(middle->child("btn_newTarget"), this, &BookRob::newTarget);
    energyBar_ = make<Progress>(skin->child("img_epBar"));
    energyButton_ = skin->child("btn_addEp");
    // True leaves out the words about having run out; fight() passes false, since there the energy
    // is at zero.
    onTouchEnd(energyButton_, this, [this] { buyEnergy(true); });
    starCount_ = make<CountDown>();
    starCount_->setText(skin->text("txt_star"));
    onTouchEnd(skin->group("bottom")->child("btn_back"), this, &BookRob::goBack);
}

void BookRob::onResize(double, double)
{
    const double extra = extraHeight();
    lengthen(skin, {"bg"}, extra);
    moveDown(skin, {"bottom"}, extra);
    moveDown(skin, {"middle"}, extra / 2);
}

void BookRob::show(const ViewData& data)
{
    // Three kinds of call arrive here: a ChangeHeroData record means a pick to send off, data that
    // is no object leaves the screen as it was, and an object brings a new rival.
    if (const auto change = data.record<ChangeHeroData>())
        return changeLineUp();
    if (!data.value().isObject())
        return; // back from the slot picker
    // Taken only when a rival is brought in, so a detour through the slot picker does not become
    // the place goBack() leads to.
    backView = Global::viewManager->lastViewClass();
    for (const auto& cell : ownCells_)
        cell->reset();
    for (const auto& cell : targetCells_)
        cell->clear();
    loadOwnLineUp();
    fillTarget(data.value());
    propId = data.value()["propId"].toInt();
}

void BookRob::loadOwnLineUp()
{
    ManagerHero::refreshActiveHeroData(then([this] {
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto member = ManagerHero::playerActiveHero.at(slot);
            if (member)
                ownCells_[slot]->showData(member);
            else
                ownCells_[slot]->reset();
        }
    }));
}

void BookRob::fillTarget(const Value& reply)
{
    // The field is a pair, with the current energy first and its maximum second.
    currentEP = reply["ep"][0].toInt();
    currentMAX = reply["ep"][1].toInt();
    hasStar = reply["hasStar"].toInt();
    nextStar = reply["nextStar"].numberOr();
    target = reply["target"].numberOr();
    Global::player->starInfo = reply["starInfo"].toText();
    for (const auto& cell : targetCells_)
        cell->clear();
    for (const Value& unit : reply["targetChampions"].items()) {
        // The state counts places from 1: state 1 is slot 0 and state 4 is slot 3, while 0 or 5 is
        // skipped. The saturating subtraction keeps even the smallest int from wrapping round to a
        // large slot.
        const int slot = satSub(unit["state"].toInt(), 1);
        if (slot < 0 || slot >= kSlots)
            continue;
        const Ref<GridHero>& cell = targetCells_[slot];
        // A player's own character is drawn from the values in the reply, with a fixed picture.
        // Other champions come from the template for their id and level, and their cell stays
        // empty if there is none.
        if (unit["stateParam"].toText() == HeroData::TYPE_PLAYER) {
            cell->showHero(kTargetAvatar, unit["name"].toText(), unit["level"].toInt(), unit["fiveElem"].toInt());
            cell->showQuality(unit["quality"].toInt());
        } else if (const auto row = ManagerHero::getChampion(unit["championId"].toInt(), unit["level"].toInt())) {
            cell->showTemplate(row);
        }
    }
    writeEnergy();
    // The reply gives milliseconds and the count-down takes seconds, so 90000 starts it at 90.
    starCount_->startCount(toInt64(nextStar / kSecondMs));
    fightButton_->setSelected(hasStar != 0);
}

void BookRob::writeEnergy()
{
    skin->text("txt_ep")->setText(std::to_string(currentEP) + "/" + std::to_string(currentMAX));
    energyBar_->setFraction(currentEP, currentMAX);
    // With the energy at its maximum there is nothing to refill, so the button goes.
    energyButton_->setVisible(currentEP != currentMAX);
}

void BookRob::newTarget()
{
    // The captured Ref keeps this view alive until the answer arrives.
    RobManager::getTarget(propId, [self = Ref(this)](const Value& reply) {
        // A refused search keeps the rival and the energy on show; the error has been told.
        if (RobManager::isRefusal(reply) || !reply.has("target"))
            return;
        Global::viewManager->floatTip(getLang("functions.rarebook.BookRob_3"));
        self->fillTarget(reply);
    });
}

void BookRob::changeLineUp()
{
    // The picker can come back without a hero, and then there is nothing to send.
    if (!change_->heroData)
        return;
    // Positions start at 0 here and at 1 in the request, so slot 0 is sent as 1. The cells stay as
    // they are until onLineUpChanged().
    Service::Instance().champion_toggleActive(
        then(&BookRob::onLineUpChanged), change_->unitName(), change_->position + 1);
}

void BookRob::onLineUpChanged(const std::string& text)
{
    const auto reply = RobManager::accepted(text);
    if (!reply) {
        Global::viewManager->alert(getLang("functions.rarebook.BookRob_2"));
        return;
    }
    // Held separately, so that the test below does not depend on what applyToCells() leaves in
    // change_.
    const Ref<HeroData> placed = change_->heroData;
    change_->applyToCells();
    if (placed->isPlayer())
        Global::player->fightPosition = change_->position + 1;
    ManagerHero::refreshActiveByData((*reply)["champions"]);
}

void BookRob::buyEnergy(bool isAdd)
{
    // The screen works on its own copy of the energy, so after a purchase it has to fetch the
    // player's new value before redrawing.
    FightCountManager::Instance().notEnoughEp(then([this] {
        currentEP = Global::player->ep;
        writeEnergy();
    }),
        isAdd);
}

void BookRob::fight()
{
    // Without energy no fight is requested; after a refill the player has to press the button
    // again.
    if (currentEP == 0)
        return buyEnergy(false);
    Service::Instance().fight_snatch(then(&BookRob::onFight), target, propId);
}

void BookRob::onFight(const std::string& text)
{
    const auto reply = RobManager::accepted(text);
    if (!reply) {
        Global::viewManager->alert(getLang("functions.rarebook.BookRob_4"));
        return;
    }
    if (!reply->isObject() || !(*reply)["result"].isObject())
        return; // no battle without its record
    // Stored before the battle starts, because RobFightResult receives just the WarData and reads
    // the robbery's outcome from here.
    RobManager::robResult = (*reply)["result"];
    const auto warData = make<WarData>();
    warData->initWarData(*reply, WarData::kPlain);
    if (backView == Screen::Hero)
        Hero::Instance()->keepSub = true;
    // The same object serves each fight, so it is reset before the new values go in.
    fightView_->reset();
    fightView_->backView = backView;
    fightView_->fightData = warData;
    fightView_->overView = Screen::RobFightResult;
    Global::viewManager->show(Screen::WarScene, fightView_);
    Global::player->starInfo = RobManager::robResult["nowStar"].toText();
}

void BookRob::goBack()
{
    if (backView == Screen::Hero)
        Hero::Instance()->keepSub = true;
    Global::viewManager->show(backView);
}

void RobFightResult::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    const Ref<UI> win = skin->group("win");
    cell_ = win->add<GridStuff>();
    cell_->setPosition(win->child("cell")->x(), win->child("cell")->y());
    makeTextButton(skin, "txt_confirm", "btn_confirm")->released.connect(this, [this] {
        if (warData_)
            warData_->endFight(WarData::kLeave);
    });
}

// The last entry decides: 1, 0, 1 is a win and 1, 0 a loss. An empty list counts as a loss, and
// testing for it first keeps back() from being called on nothing.
bool RobFightResult::isWon(const Value& result)
{
    const auto& wins = result["isAWin"].items();
    return !wins.empty() && wins.back().toInt() != 0;
}

void RobFightResult::show(const ViewData& data)
{
    warData_ = data.record<WarData>();
    const Value& result = RobManager::robResult;
    const bool won = isWon(result);
    const int bookId = result["propId"].toInt();
    // The win panel needs both a victory and a book. A victory with propId 0 shows the failure
    // panel with txt_noBook, and a defeat shows it with txt_loss, whatever the propId.
    skin->child("win")->setVisible(won && bookId != 0);
    skin->child("failure")->setVisible(!won || bookId == 0);
    skin->group("failure")->child("txt_loss")->setVisible(!won);
    skin->group("failure")->child("txt_noBook")->setVisible(won && bookId == 0);
    // The window may be shown again after another fight, so the earlier book is removed even when
    // there is no new one.
    cell_->clear();
    if (const auto row = won && bookId != 0 ? ManagerProp::getProp(bookId) : nullptr)
        cell_->showStuff(row->icon, row->name, CornerManager::num(1));
}

} // namespace vaq

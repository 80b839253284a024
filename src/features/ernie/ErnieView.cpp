/*
 * Runs a lottery on one shared record: a full show() fetches the prizes and lays them on the ring
 * in a random order, spin() asks the server for a draw, and onSpun() finds the slot of the drawn
 * prize and starts the light. step() reschedules itself until the light stands there, then
 * endRun() opens the prize box. That box either moves on to another view or comes back through
 * RefData() with inType 1, which keeps the prizes. The draw is settled before the light moves, so
 * laps and timing are for show.
 */
#include "features/ernie/ErnieView.h"

#include "base/Saturating.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/handover/IconData.h"
#include "data/player/Player.h"
#include "display/Tween.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "platform/Random.h"
#include "ui/layout/Parts.h"
#include "ui/sound/GameSoundManager.h"
#include "ui/sound/Tuner.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kPrizeDrawn = 1402;
constexpr int kNoLottery = 1403;
constexpr int kNoGoldToSpin = 1404;
constexpr int kSpinsUsedUp = 10000; // as `lotcount`

// The placeholders in the order in which the light runs.
constexpr const char* kRing[ErnieView::kSlots] = {
    "child_8", "child_6", "child_10", "child_11", "child_12", "child_13", "child_14", "child_9"};
constexpr Point kCellInset{3, 3};
constexpr double kCellScale = 0.8;
// For each slot the position, from 1, of its prize in the server's list.
constexpr int kOrders[][ErnieView::kSlots] = {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 3, 2, 8, 5, 6, 7, 4},
    {2, 1, 3, 5, 4, 6, 7, 8}, {3, 2, 8, 6, 4, 5, 7, 1}, {7, 2, 3, 8, 4, 6, 1, 5}, {8, 7, 5, 4, 3, 6, 2, 1},
    {7, 8, 5, 1, 3, 6, 2, 4}};

constexpr int kGuardMs = 4000;
constexpr int kFewestLaps = 2;
constexpr int kMostLaps = 4;
constexpr int kTickPlayers = 3;
constexpr double kFirstStepDelay = 0.2;
constexpr double kLaterRunsStep = 0.01;
constexpr int kSlowingSteps = 16;
constexpr double kSlowing = 0.01;
constexpr int kBrakingSteps = 4;
constexpr double kBraking = 0.05;
constexpr int kBlinks = 3;
// After the light has stopped.
constexpr double kMusicBackDelay = 0.3;
constexpr double kBoxDelay = 0.5;
constexpr double kUnblockDelay = 0.9;
} // namespace

void ErnieView::RefData(const Ref<ErnieViewData>& record)
{
    // Without a wheel on screen this does nothing.
    if (const auto wheel = viewOf<ErnieView>(Screen::ErnieView))
        wheel->show(record);
}

void ErnieView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    Global::viewManager->popupAddBg(this);
    const auto ring = skin->group("child_2");
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto placeholder = ring->child(kRing[slot]);
        // The placeholder only lends its position. The cell goes straight into the skin, so the
        // ring's own position has to be added.
        placeholder->setVisible(false);
        const auto cell = cells_[slot] = skin->add<ErnieItem>();
        cell->setPosition(ring->position() + placeholder->position() + kCellInset);
        cell->setScale(kCellScale);
        onTouchEnd(cell, this, [this, slot] { tapCell(cells_[slot]); });
    }
    startButton_ = makeWheelButton("child_3", "child_11");
    startButton_->tapped.connect(this, &ErnieView::spin);
    againButton_ = makeWheelButton("child_12", "child_13");
    againButton_->tapped.connect(this, &ErnieView::spin);
    leaveButton_ = makeWheelButton("child_11", "child_12");
    leaveButton_->tapped.connect(this, &ErnieView::leave);
    skin->child("child_8")->setVisible(false);
    costGroup_ = skin->group("child_14");
    blocker_ = makeDimmer(0.01);
    blocker_->setVisible(false);
    // Added after the skin's cells and buttons, so that it lies over them while the light runs.
    addChild(blocker_);
}

Ref<ToggleButtonEffect> ErnieView::makeWheelButton(const char* groupName, const char* label)
{
    skin->group(groupName)->text(label)->setColor(0xFFFFFF);
    return makeButton(skin, groupName);
}

void ErnieView::onResize(double, double)
{
    centreInViewHeight(skin);
}

void ErnieView::show(const ViewData& data)
{
    if (const auto record = data.record<ErnieViewData>())
        record_ = record;
    if (!record_)
        return;
    enableSpinning(true);
    // With inType 0 a new list is coming, so the old prizes go. Otherwise they stay for the next
    // draw, and just rings and buttons are reset.
    clear(record_->inType == 0);
    if (record_->inType != 0)
        return setButtons();
    isGuarded_ = false;
    leaveButton_->setVisible(true); // the way out, should no list come
    Service::Instance().lottery_prizeList(then(&ErnieView::onPrizeList), record_->type);
}

void ErnieView::clear(bool withCells)
{
    lit_ = tapped_ = nullptr;
    startButton_->setVisible(false);
    againButton_->setVisible(false);
    costGroup_->setVisible(false);
    for (const auto& cell : cells_) {
        // Blinking stops before the ring is switched off, or a toggle still pending would light
        // the cell again.
        cell->stopBlinking();
        cell->setSelected(false);
        if (withCells)
            cell->clear();
    }
}

void ErnieView::onPrizeList(const std::string& text)
{
    const Value reply = Parser::parse(text);
    const bool isOff = reply["msg"].toInt() == kNoLottery;
    if (isOff || reply["list"].items().empty()) {
        Global::viewManager->alert(getLang(isOff ? "functions.ernie.ErnieView_3" : "functions.ernie.ErnieView_2"));
        return;
    }
    prizes_ = reply["list"];
    record_->lotcount = reply["lotcount"].toInt();
    record_->cost = reply["cost"].toInt();
    costGroup_->text("child_15")->setText(std::to_string(record_->cost));
    startButton_->setVisible(record_->lotcount <= 1);
    order_ = chance().below(static_cast<int>(std::size(kOrders)));
    for (int slot = 0; slot < kSlots; ++slot)
        cells_[slot]->showItem(prizes_[kOrders[order_][slot] - 1].toText());
    setButtons();
}

void ErnieView::setButtons()
{
    // A count of 0 offers the start button alone, with no price and no way out; 1 to 9999 offers
    // another spin with its price, and leaving; from 10000 on only leaving remains. The start
    // button is never hidden here, that is left to clear().
    const int spins = record_->lotcount;
    const bool maySpinAgain = spins > 0 && spins < kSpinsUsedUp;
    if (spins == 0)
        startButton_->setVisible(true);
    againButton_->setVisible(maySpinAgain);
    costGroup_->setVisible(maySpinAgain);
    leaveButton_->setVisible(spins != 0);
}

void ErnieView::enableSpinning(bool enabled)
{
    startButton_->setEnabled(enabled);
    againButton_->setEnabled(enabled);
}

void ErnieView::takeDraw(const Value& reply)
{
    // A visible price marks a paid draw. This must be read before `cost` is overwritten with the
    // price of the next draw below.
    record_->paid = costGroup_->visible() ? record_->cost : 0;
    // The balance after the draw, with its prize; its price comes off only when the prize box shows.
    Player& player = *Global::player;
    player.takeBalance(reply);
    // With a price of 100 and a nowCash of 900, the player keeps showing 1000, and cashWithPrice
    // becomes 1000. The prize box takes the 100 off only if the balance is still exactly that.
    if (reply.has("nowCash"))
        player.cash = satAdd(int64_t{player.cash}, int64_t{record_->paid});
    record_->cashWithPrice = player.cash;
    record_->got = reply["got"].toText();
    record_->lotcount = reply["lotcount"].toInt();
    record_->cost = reply["nextCost"].toInt();
    costGroup_->text("child_15")->setText(std::to_string(record_->cost));
}

void ErnieView::spin()
{
    if (isGuarded_)
        return;
    // Holds off further spins until 4 seconds after the reply, even where the buttons are enabled
    // again sooner. A full show() lifts it too.
    isGuarded_ = true;
    enableSpinning(false);
    // A spin that fails, or is never answered, must leave a way out.
    const bool couldLeave = leaveButton_->visible();
    leaveButton_->setVisible(true);
    Service::Instance().lottery_getPrize(
        then([this, couldLeave](const std::string& text) { onSpun(text, couldLeave); }), record_->type, 0,
        record_->lotcount);
}

void ErnieView::onSpun(const std::string& text, bool couldLeave)
{
    Loop::setTimeout(kGuardMs, then([this] { isGuarded_ = false; }));
    const Value reply = Parser::parse(text);
    switch (const int code = reply["msg"].toInt()) {
    case kPrizeDrawn:
        takeDraw(reply);
        record_->canchoose = reply["canchoose"].toInt();
        // The leave button goes back to its former state only when a run starts. A prize that is
        // not on the ring starts none, and the button stays visible as spin() left it.
        if (const auto target = slotOfPrize()) {
            leaveButton_->setVisible(couldLeave);
            startRun(*target);
        } else {
            enableSpinning(true);
        }
        break;
    case kNoLottery:
        startButton_->setVisible(false);
        againButton_->setVisible(false);
        break;
    case kNoGoldToSpin:
    case Msg::kNotEnoughGold:
        enableSpinning(true);
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
        break;
    default: Global::viewManager->alert(getLang("functions.ernie.ErnieView_1") + std::to_string(code));
    }
}

std::optional<int> ErnieView::slotOfPrize() const
{
    // Goes from the prize's text to its place in the list, then to the slot showing that place: in
    // the second order, place 4 is found at slot 7. Of prizes with equal texts the first in the
    // list wins. A list shorter than the ring limits the search.
    for (int position = 1; position <= std::min(kSlots, prizes_.size()); ++position) {
        if (prizes_[position - 1].toText() == record_->got)
            return static_cast<int>(std::ranges::find(kOrders[order_], position) - kOrders[order_]);
    }
    return std::nullopt;
}

void ErnieView::startRun(int target)
{
    Global::soundManager->changeDown();
    if (tapped_)
        tapped_->setSelected(false);
    // Whole laps plus the target slot: 2 laps to slot 3 give 19. step() lights slot 0 first and
    // ends on its 20th call, which lights slot 19 % 8 = 3. This holds only if nextSlot_ is 0 at
    // the start, which endRun() sees to.
    stepsLeft_ = kSlots * chance().between(kFewestLaps, kMostLaps) + target;
    // Refilled for each run, so the ticks take up the current sound settings.
    ticks_.initSource(std::vector(kTickPlayers, GameSoundManager::musicPath("1.mp3")));
    blocker_->setVisible(true);
    delayedCall(kFirstStepDelay, then(&ErnieView::step));
}

void ErnieView::step()
{
    if (lit_)
        lit_->setSelected(false);
    lit_ = cells_[nextSlot_];
    lit_->setSelected(true);
    nextSlot_ = (nextSlot_ + 1) % kSlots;
    if (--stepsLeft_ < 0)
        return endRun();
    // The delay only grows. The last 16 waits add 0.01 s each and the last 4 of them 0.05 s more,
    // 0.36 s in all, so a first run goes from 0.05 s to 0.41 s and a later one from 0.01 s to 0.37
    // s.
    stepSeconds_ += (stepsLeft_ < kSlowingSteps ? kSlowing : 0) + (stepsLeft_ < kBrakingSteps ? kBraking : 0);
    ticks_.playMuilt();
    delayedCall(stepSeconds_, then(&ErnieView::step));
}

void ErnieView::endRun()
{
    // The growth of the delay must be undone here, or the next run would start at the pace at
    // which this one stopped.
    stepSeconds_ = kLaterRunsStep;
    nextSlot_ = 0;
    enableSpinning(true);
    Tuner::getInstance().play(GameSoundManager::musicPath("lottery_End.mp3"));
    lit_->playSelect(kBlinks);
    delayedCall(kMusicBackDelay, [] { Global::soundManager->changeUp(); });
    delayedCall(kBoxDelay, then([this] { Global::viewManager->addPopUp(Screen::ErnieBox, record_); }));
    // Lifted 0.4 s after the box is asked for, so the wheel is not open to taps in between.
    delayedCall(kUnblockDelay, then([this] { blocker_->setVisible(false); }));
}

void ErnieView::tapCell(const Ref<ErnieItem>& cell)
{
    // In choose mode a tap is a draw and not a look at the item, even on an empty cell.
    if (record_->canchoose == 1) {
        Service::Instance().lottery_getPrize(
            then(&ErnieView::onChosen), record_->type, cell->propId, record_->lotcount);
        return;
    }
    if (!cell->iconData)
        return;
    if (tapped_)
        tapped_->setSelected(false);
    tapped_ = cell;
    // The old ring goes off first, so tapping the same cell again leaves it lit.
    cell->setSelected(true);
    Global::viewManager->addPopUp(Screen::ItemDetail, cell->iconData);
    Tuner::getInstance().play(GameSoundManager::musicPath("click.mp3"));
}

void ErnieView::onChosen(const std::string& text)
{
    const Value reply = Parser::parse(text);
    if (reply["msg"].toInt() != kPrizeDrawn) {
        Global::viewManager->alert(getLang("functions.ernie.ErnieView_0") + text);
        return;
    }
    // A chosen prize needs no run of the light, so the box opens at once. `isend` must be set
    // before that, since the box goes by it: 1 leads to the back view, other values to the wheel
    // again.
    takeDraw(reply);
    record_->isend = reply["isend"].toInt();
    Global::viewManager->addPopUp(Screen::ErnieBox, record_);
}

void ErnieView::leave()
{
    Tuner::getInstance().play("");
    // The back view gets the same record, with all that the draws wrote into it.
    Global::viewManager->show(record_->backView, record_);
    removePopUp();
}

} // namespace vaq

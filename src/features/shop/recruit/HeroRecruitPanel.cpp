/*
 * Keeps three cards in a ring, where a swipe or a tap moves each of them on by one slot. A card's
 * index picks its row in movePos, and place, scale, layer and shade follow from that row, so a
 * move changes the indices and then lets turnRound and restack catch up.
 */
#include "features/shop/recruit/HeroRecruitPanel.h"

#include "core/Global.h"
#include "data/player/Player.h"
#include "display/Tween.h"
#include "features/shop/recruit/HeroRecruitItem.h"
#include "ui/FloatControl.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"
#include "ui/widgets/ScrollControl.h"

namespace vaq {
namespace {
enum SlotNumber { kTop = 1, kFront, kBottom };

struct Slot {
    Point place;
    double scale;
    int layer;
    int uplayer; // at the start of a move up
};
constexpr Slot movePos[] = {{{165, 150}, 0.8, 1, 0}, {{117, 335}, 1, 2, 2}, {{165, 590}, 0.8, 0, 1}};
constexpr int kSlotCount = std::size(movePos);
constexpr double kMoveSeconds = 0.6;
constexpr int kRecruitStep = 1003;

const Slot& slotOf(const Ref<HeroRecruitItem>& card)
{
    return movePos[card->index - 1];
}
} // namespace

HeroRecruitPanel::HeroRecruitPanel(const Ref<UI>& view)
    : recruitBottom(view->group("child_0"))
    , ui_desc(view->group("child_1"))
{
    addChild(recruitBottom);
    addCard(view->group("child_11"), kBottom);
    addCard(view->group("child_10"), kTop);
    addCard(view->group("child_12"), kFront);
    addChild(ui_desc);

    ui_desc->setVisible(false);
    FloatControl::addFloat(ui_desc);
    makeTextButton(recruitBottom, "btn_txt", "btn_bg")->tapped.connect(this, [this] { FloatControl::toggle(ui_desc); });
    swipe_ = make<ScrollControl>(
        this, [this](int step) { move(step < 0); }, false);
    // The front card was added last, so it is the back of cards_; another order of the addCard
    // calls would register another card's button.
    HardGuideManager::registerTarget(kRecruitStep, cards_.back()->btn_recruit->getGuidePatch());
    Player::balanceChanged.connect(this, &HeroRecruitPanel::refreshCash);
}

void HeroRecruitPanel::addCard(const Ref<UI>& view, int slot)
{
    const auto card = cards_.emplace_back(add<HeroRecruitItem>(view, slot));
    card->setPosition(slotOf(card).place);
    card->setScale(slotOf(card).scale);
    card->setShaded(slot != kFront);
    // The index is read at the tap, since moves change it. A top card moves down and a bottom one
    // up, so either comes to the front.
    onClick(card, this, [this, tapped = card.get()] {
        if (tapped->index != kFront)
            move(tapped->index == kTop);
    });
}

void HeroRecruitPanel::setList(const GoodsList& goods)
{
    for (size_t i = 0; i < cards_.size(); ++i)
        cards_[i]->setData(i < goods.size() ? goods[i] : nullptr);
}

void HeroRecruitPanel::refreshCash()
{
    const auto& player = Global::player;
    if (player)
        player->cash = std::max<int64_t>(player->cash, 0);
    recruitBottom->text("txt_cash")->setText(player ? std::to_string(player->cash) : "");
}

void HeroRecruitPanel::move(bool isDown)
{
    // Stacks by the old slots, so it comes before the indices change. On a move up, uplayer puts
    // the bottom card, bound for the front, over the top card, bound for the bottom. Halfway, the
    // second restack applies the new slots and their shade.
    restack(!isDown);
    // Going up adds 2 instead of subtracting 1, which avoids a negative remainder: slot 1 gives (0
    // + 2) % 3 + 1 = 3.
    for (const auto& card : cards_)
        card->index = (card->index - 1 + (isDown ? 1 : kSlotCount - 1)) % kSlotCount + 1;
    turnRound();
    delayedCall(kMoveSeconds / 2, then([this] { restack(false); }));
}

void HeroRecruitPanel::turnRound()
{
    for (const auto& card : cards_) {
        const Slot& slot = slotOf(card);
        removeTweens(card);
        tween(card, kMoveSeconds, Ease::InOut)->moveTo(slot.place.x, slot.place.y).scale(slot.scale);
    }
}

void HeroRecruitPanel::restack(bool isStartingUp)
{
    for (const auto& card : cards_) {
        addChildAt(card, isStartingUp ? slotOf(card).uplayer : slotOf(card).layer);
        card->setShaded(card->index != kFront);
    }
}

} // namespace vaq

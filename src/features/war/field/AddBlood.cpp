/*
 * Offers heal and revive buttons beside the units between two waves, and a button that calls the
 * next wave. One overlay is built on first use and shared from then on: showAddBloodReliveBtn
 * fills it for a scene, and HiddenBtns empties and detaches it. A tap on a supply button opens a
 * pop-up, the chosen item goes to the service, and the reply is written back to the actors and
 * their buttons. The next-wave button closes the overlay before it runs the callback.
 */
#include "features/war/field/AddBlood.h"

#include "core/Global.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "features/war/model/WarModel.h"
#include "features/war/resources/WarUIManager.h"
#include "features/war/result/WarItemUse.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kFirstRowY = 160;
constexpr double kHealX = 180;
constexpr double kReviveX = 50;
constexpr Point kNextPlace{350, 400};
constexpr int kBobHeight = 5;
} // namespace

ReliveBtn::ReliveBtn()
{
    addChild(warImage("", "relive_0"));
    enterFrame.connect(this, &ReliveBtn::bob);
}

void ReliveBtn::bob()
{
    // The frame counter runs from 0 to 10, so y goes 5, 4, down to 0 and back up to 5. Frames 10
    // and 0 both give 5, which holds that end for two frames.
    childAt(0)->setY(std::abs(kBobHeight - frame_));
    frame_ = (frame_ + 1) % (2 * kBobHeight + 1);
}

NextWarBtn::NextWarBtn()
{
    addChild(warImage("", "3_0"));
}

void NextWarBtn::Effect()
{
    // Dims in half a second, brightens in one, then starts itself again. The check sits between
    // the halves, so a removed button stops after dimming and stays at 0.4; each showing makes a
    // new button, which starts fresh.
    tween(this, 0.5)->alpha(0.4).onComplete(then([this] {
        if (isShown())
            tween(this, 1)->alpha(1).onComplete(then(&NextWarBtn::Effect));
    }));
}

AddBlood::AddBlood()
{
    const auto addButton = [this](const Ref<Node>& button, int kind, int slot) {
        const bool heals = kind == SupplyRequest::kHeal;
        button->setName((heals ? "b_" : "r_") + std::to_string(slot));
        button->setPosition(heals ? kHealX : kReviveX, kFirstRowY + slot * WarModel::kRowPitch);
        button->setVisible(false);
        onTouchEnd(button, this, [this, kind, slot] { chooseItem(kind, slot); });
        addChild(button);
        return button;
    };
    // Buttons are appended in row order, so the index in both lists is the slot that showButtonsOf
    // looks up.
    for (int slot = 0; slot < WarModel::kRowCount; ++slot) {
        healButtons_.push_back(addButton(warImage("", "recover_0"), SupplyRequest::kHeal, slot));
        reviveButtons_.push_back(addButton(make<ReliveBtn>(), SupplyRequest::kRevive, slot));
    }
}

void AddBlood::showAddBloodReliveBtn(const RecordTable<HeroMov>& actors, Sprite& parent, Callback onNextWave)
{
    if (!instance_)
        instance_ = make<AddBlood>();
    // Has to come before the overlay is filled, since it clears the actors and the callback. It
    // also hides the buttons left from the last showing.
    HiddenBtns();
    AddBlood& overlay = *instance_;
    parent.addChild(instance_);
    overlay.actors_ = actors;
    overlay.onNextWave_ = std::move(onNextWave);
    for (const Ref<HeroMov>& actor : actors.values())
        overlay.showButtonsOf(*actor);

    overlay.nextButton_ = overlay.add<NextWarBtn>();
    overlay.nextButton_->setPosition(kNextPlace);
    overlay.nextButton_->touched.connect(instance_, &AddBlood::callNextWave);
    overlay.nextButton_->Effect();
}

void AddBlood::HiddenBtns()
{
    if (!instance_)
        return;
    AddBlood& overlay = *instance_;
    // This button is removed rather than hidden because every showing adds a new one, while the
    // heal and revive buttons are kept for reuse.
    overlay.removeChild(std::exchange(overlay.nextButton_, nullptr));
    for (const Ref<Node>& button : overlay.children())
        button->setVisible(false);
    overlay.actors_.clear();
    overlay.onNextWave_ = nullptr;
    overlay.removeFromParent();
}

void AddBlood::showButtonsOf(const HeroMov& actor)
{
    const HeroModel& unit = *actor.heroD;
    // The side check also guards the lookups below, as the lists have one button for each row and
    // not for each slot.
    if (!unit.isA || !WarModel::isLeft(actor.wzIndex))
        return;
    // With a maxHp of 100, a unit at 0 gets the revive button, one at 40 the heal button, and one
    // at 100 neither.
    reviveButtons_[actor.wzIndex]->setVisible(unit.currHp <= 0);
    healButtons_[actor.wzIndex]->setVisible(unit.currHp > 0 && unit.currHp < unit.maxHp);
}

void AddBlood::chooseItem(int kind, int slot)
{
    const auto supply = [this, slot](int propId) {
        Service::Instance().fight_supply(then(&AddBlood::onSupplied), propId, slot);
    };
    // The request names its target as kind, underscore, slot; the slot is also held by the
    // callback, which only needs the chosen item.
    Global::viewManager->addPopUp(
        Screen::WarItemUse, SupplyRequest{std::to_string(kind) + "_" + std::to_string(slot), then(supply)});
}

void AddBlood::onSupplied(const std::string& reply)
{
    const Value result = Parser::parse(reply);
    // With any other state the raw reply is shown to the player, and no actor changes.
    if (result["state"].toInt() != 1) {
        Global::viewManager->alert(reply);
        return;
    }
    for (const Value& entry : result["info"].items()) {
        // Entries that are not objects or name a slot without an actor are skipped. Once
        // HiddenBtns has emptied the table, a late reply finds no actors.
        const auto actor = entry.isObject() ? actors_.at(entry["idx"].toInt()) : nullptr;
        if (!actor)
            continue;
        const int hp = entry["nowHp"].toInt();
        actor->SetBloodBar(hp);
        if (hp > 0) {
            actor->ShowHiddenUnit(true);
            showButtonsOf(*actor);
        }
    }
}

void AddBlood::callNextWave(TouchEvent& event)
{
    // Every touch phase is kept from the parents, but only the end of a touch goes on.
    event.stopBubbling();
    if (!event.ended() || !onNextWave_)
        return;
    // Copied first, because HiddenBtns clears the member. Hiding before the call lets the callback
    // show the overlay again without its being taken away afterwards.
    const Callback callback = onNextWave_;
    HiddenBtns();
    callback();
}

} // namespace vaq

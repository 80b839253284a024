/*
 * Builds the card of one slot and slides it between a hidden and a shown x on that slot's side.
 * The constructor leaves the card empty and outside the field; PlayInMap fills it and brings it
 * in, and PlayHiddenIcon sends it back. The slot is fixed for the card's life and sets both its
 * side and its row.
 */
#include "features/war/field/HeroIcon.h"

#include "core/Global.h"
#include "data/ColorManager.h"
#include "display/Tween.h"
#include "features/war/model/WarModel.h"
#include "features/war/resources/WarUIManager.h"
#include "ui/layout/ResourceManager.h"

namespace vaq {
namespace {
constexpr double kTop = 140;
constexpr double kRowPitch = 205;
// The icons of each side slide in from beyond their edge of the field.
constexpr double kLeftShownX = 35;
constexpr double kRightShownX = 580;
constexpr double kLeftHiddenX = -132;
constexpr double kRightHiddenX = 800;

double shownX(int slot)
{
    return WarModel::isLeft(slot) ? kLeftShownX : kRightShownX;
}

double hiddenX(int slot)
{
    return WarModel::isLeft(slot) ? kLeftHiddenX : kRightHiddenX;
}
} // namespace

HeroIcon::HeroIcon(int slot)
    : spaceIndex(slot)
    , portrait_(make<Image>())
    , levelBadge_(warImage("number", "an4", {10, 100}))
    , nameText_(warText({2, 152, 150, 50}, 26))
    , levelText_(warText({6, 100, 45, 32}, 26))
{
    setTouchable(false);
    // The remainder picks the row: 2 gives y = 140 + 2 * 205 = 550.
    setPosition(hiddenX(slot), kTop + slot % WarModel::kRowCount * kRowPitch);
    portrait_->setPosition(27, 25);
    portrait_->setScale(2);
    nameText_->setVAlign(VAlign::Top);
    levelText_->setVAlign(VAlign::Bottom);
    // The order is the stacking order: the frame lies at the bottom, and the level text above its
    // badge.
    for (const Ref<Node>& part :
        std::initializer_list<Ref<Node>>{warImage("number", "zd_03_0"), portrait_, nameText_, levelBadge_, levelText_})
        addChild(part);
    clear();
}

void HeroIcon::PlayInMap(const Ref<HeroModel>& unit)
{
    if (unit) {
        if (const auto picture = Global::resourceManager->getIconTexture(unit->SkinNO + ".png")) {
            portrait_->setTexture(picture);
            // The image was made without a texture, so it has to take its size from the new one.
            portrait_->readjustSize();
        }
        nameText_->setText(unit->name);
        nameText_->setColor(ColorManager::getHeroColor(unit->itemData->quality));
        levelText_->setText(std::to_string(unit->level));
        levelBadge_->setVisible(true);
    }
    setX(hiddenX(spaceIndex));
    tween(this, kSlideTime)->x(shownX(spaceIndex));
}

void HeroIcon::PlayHiddenIcon()
{
    // A slide-in that is still running would pull against the slide-out.
    removeTweens(this);
    tween(this, kSlideTime)->x(hiddenX(spaceIndex));
}

void HeroIcon::clear()
{
    portrait_->setTexture(nullptr);
    nameText_->setText("");
    levelText_->setText("");
    levelBadge_->setVisible(false);
}

} // namespace vaq

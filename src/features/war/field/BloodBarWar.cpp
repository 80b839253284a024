/*
 * Draws the upright HP bars and keeps one for each slot on a shared layer. showWarBlood creates
 * that layer, so it has to run before getBloodBar, and again after Dispose.
 */
#include "features/war/field/BloodBarWar.h"

#include "display/Scale9Image.h"
#include "features/war/model/WarModel.h"
#include "features/war/resources/WarUIManager.h"

namespace vaq {
namespace {
constexpr Rect kFillCentre{2, 1, 10, 81};
constexpr Point kFillPlace{13, 42};
constexpr Point kBadgePlace{8, 13};
constexpr Point kFromHome{-95, -140};
constexpr double kRightSideShift = 150;
} // namespace

BloodBarWar::BloodBarWar()
{
    setTouchable(false);
    setScale(1.1);
    if (const auto texture = WarUIManager::getTextureNew("number", "XTH_0"))
        fill_ = add<Scale9Image>(make<Scale9Textures>(texture, kFillCentre));
    else
        fill_ = add<Image>();
    fill_->setName("fill");
    fill_->setPosition(kFillPlace);
    // Measured once at the picture's own size; SetBloodBar later changes the fill's height but
    // scales from this value.
    fullHeight_ = fill_->height();
    addChild(warImage("number", "XTK_0"));
}

void BloodBarWar::InitBloodBarWar(int maxHp, int element)
{
    maxHp_ = maxHp;
    SetBloodBar(maxHp);
    // Bars are reused by later units, so the previous badge has to go even when the new unit has
    // none.
    removeChild(std::exchange(badge_, nullptr));
    if (element > 0) {
        badge_ = warImage("number", "WX_" + std::to_string(element), kBadgePlace);
        addChild(badge_);
    }
}

void BloodBarWar::SetBloodBar(int hp)
{
    // With a full height of 83, 50 of 200 HP give 20.75, cut to 20. Negative HP counts as 0, and a
    // maximum of 0 gives an empty bar instead of a division by zero.
    const double height = maxHp_ > 0 ? std::trunc(std::max(hp, 0) / static_cast<double>(maxHp_) * fullHeight_) : 0;
    fill_->setHeight(height);
    // Moving the top down by the missing height keeps the foot in place: at 20 of 83, y is 105 and
    // the foot stays at 125.
    if (height > 1)
        fill_->setY(kFillPlace.y + fullHeight_ - height);
}

WarbloodBarSp::WarbloodBarSp()
{
    for (int slot = 0; slot < WarModel::kSlotCount; ++slot) {
        // The bars must remain the layer's first children in slot order, since getBloodBar uses
        // the slot as child index.
        const auto bar = add<BloodBarWar>();
        bar->setName("bar_" + std::to_string(slot));
        bar->setPosition(WarModel::home(slot) + kFromHome + Point{WarModel::isLeft(slot) ? 0 : kRightSideShift, 0});
        bar->setVisible(false);
    }
}

void WarbloodBarSp::showWarBlood(Sprite& scene)
{
    if (!instance_)
        instance_ = make<WarbloodBarSp>();
    scene.addChild(instance_);
}

void WarbloodBarSp::Dispose()
{
    if (const auto layer = std::exchange(instance_, nullptr))
        layer->removeFromParent();
}

} // namespace vaq

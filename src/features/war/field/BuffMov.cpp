/*
 * Keeps a row of buff icons for each slot and floats a caption when a buff is gained. playBuff
 * adds a single buff during play, while ShowSelf rebuilds a whole row; both go through addIcon,
 * which refuses duplicates by the icon's name.
 */
#include "features/war/field/BuffMov.h"

#include "base/Text.h"
#include "data/manager/ManagerSkill.h"
#include "display/Tween.h"
#include "features/war/model/WarModel.h"
#include "features/war/resources/WarUIManager.h"

namespace vaq {
namespace {
constexpr const char* kPictures = "child_40";
constexpr double kIconPitch = 25;
constexpr int kLeastTurns = 2;
constexpr Point kCaptionFromHome{20, -30};
constexpr double kCaptionRise = 50;
constexpr double kCaptionTime = 0.6;
constexpr double kFlickerTime = 0.1;
} // namespace

BuffMov::BuffMov()
{
    setTouchable(false);
    for (int slot = 0; slot < WarModel::kSlotCount; ++slot) {
        slots_.push_back(add<Sprite>());
        slots_.back()->setName("buffs_" + std::to_string(slot));
        slots_.back()->setPosition(WarModel::home(slot) + Point{WarModel::isLeft(slot) ? -85.0 : 65.0, -175});
    }
}

Ref<Node> BuffMov::addIcon(int buffId, int slot)
{
    const auto row = ManagerSkill::buffTable.at(buffId);
    Sprite& icons = *slots_.at(slot);
    if (!row || icons.findChild(std::to_string(buffId)))
        return nullptr;
    // The number of icons present sets the place: after three, the next one sits 75 along the row.
    // Taking out a single icon would make the next one overlap, so rows are cleared whole.
    const auto icon =
        warImage(kPictures, row->resource, {icons.numChildren() * kIconPitch * WarModel::facing(slot), 0});
    icon->setName(std::to_string(buffId));
    icons.addChild(icon);
    return icon;
}

void BuffMov::playBuff(int buffId, int slot)
{
    // Stopping here also spares the caption, and guarantees that the table row read for it below
    // exists.
    const auto icon = addIcon(buffId, slot);
    if (!icon)
        return;
    // The fade ends with alpha set back to 1, so the icon cannot stay transparent.
    tween(icon, kFlickerTime)->alpha(0).repeat(2).onComplete([icon] { icon->setAlpha(1); });

    const auto caption = warImage(kPictures, ManagerSkill::buffTable.at(buffId)->resource + "_txt", {}, 2);
    // Shifting by half the width centres the caption on its point, whatever the length of its
    // text.
    caption->setPosition(WarModel::home(slot) + kCaptionFromHome - Point{caption->width() / 2, 0});
    // The caption belongs to the layer and not to the slot's row, so clearItem leaves it alone and
    // it removes itself after rising.
    addChild(caption);
    tween(caption, kCaptionTime, Ease::InOut)
        ->y(caption->y() - kCaptionRise)
        .onComplete(caption->then(&Node::removeFromParent));
}

void BuffMov::ShowSelf(const Value& buffs, int slot)
{
    // Null keeps the present icons, whereas an empty map goes on and clears them.
    if (buffs.isNull())
        return;
    clearItem(slot);
    for (const auto& [id, numbers] : buffs.fields()) {
        // The second number is the turns left: a buff with 1 is left out, one with 2 is shown.
        if (numbers[1].toInt() >= kLeastTurns)
            addIcon(toInt(id), slot);
    }
}

void BuffMov::clear()
{
    for (int slot = 0; slot < WarModel::kSlotCount; ++slot)
        clearItem(slot);
}

} // namespace vaq

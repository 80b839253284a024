// What several pages of the events hall share: reward cells that show their item's detail when tapped, and toasts
// by language key.
#pragma once

#include "data/Income.h"
#include "display/Sprite.h"
#include "ui/cells/GridStuffQuality.h"

namespace vaq {

struct IconData;

Ref<IconData> iconDataOf(const ItemInfo& item);

/// An item cell with its frame, and its count when `showCount`; a tap shows the item's detail.
Ref<GridStuffQuality> addItemCell(
    const Ref<Sprite>& parent, const ItemInfo& item, Point at, bool showCount = true, double scale = 1);

/// The first `most` items of a reward text as cells from `start`, `pitch` apart to the right.
void addRewardCells(const Ref<Sprite>& parent, std::string_view rewardText, Point start, double pitch,
    size_t most = SIZE_MAX, double scale = 1);

/// The text of a language key, as a toast.
void toastLang(const std::string& key);

} // namespace vaq

/*
 * Turns a reward text into one visible prize cell and blinks its selection ring. showItem() and
 * clear() fill or empty the cell, while playSelect() only sets counters that blink() works off
 * frame by frame.
 */
#include "features/ernie/ErnieItem.h"

#include "data/IncomeManager.h"
#include "data/ItemKind.h"
#include "data/handover/IconData.h"
#include "display/Scale9Image.h"
#include "ui/cells/CellArt.h"

namespace vaq {
namespace {
constexpr int kFramesPerToggle = 7;
constexpr int kBestFrame = 5;
constexpr double kRingShrink = 10;
} // namespace

ErnieItem::ErnieItem()
{
    hideName();
    selectMark_->setSize(selectMark_->width() - kRingShrink, selectMark_->height() - kRingShrink);
    selectMark_->moveBy(kRingShrink / 2, kRingShrink / 2);
    enterFrame.connect(this, &ErnieItem::blink);
    clear();
}

void ErnieItem::showItem(const std::string& rewardText)
{
    const std::vector<ItemInfo> items = IncomeManager::getIncomeArray(rewardText);
    if (items.empty())
        return clear();
    const ItemInfo& item = items.front();
    propName = item.name;
    comment = item.comment;
    iconData = make<IconData>(item);
    showStuff(item.url, item.name, CornerManager::num(item.num));
    setNumShow(true);
    const bool hasQuality = item.type == ItemKind::kKi || item.type == ItemKind::kEquipment;
    // Quality picks the frame for these two kinds alone and is capped, so quality 7 gets frame 5.
    showAtNaturalSize(*frame_, hasQuality ? itemFrame(std::min(item.quality, kBestFrame)) : embedTexture("img_5"));
}

void ErnieItem::clear()
{
    GridStuff::clear();
    setNumShow(false);
    showAtNaturalSize(*frame_, embedTexture("img_5"));
    propId = 0;
    propName.clear();
    comment.clear();
    iconData = nullptr;
}

void ErnieItem::playSelect(int count)
{
    // With a count of 3 the ring toggles 4 times, 7 frames apart: a lit cell goes off, on, off, on
    // and so ends lit.
    togglesLeft_ = count + 1;
    framesWaited_ = 0;
}

void ErnieItem::blink()
{
    // While idle the first test short-circuits, so framesWaited_ stands still.
    if (togglesLeft_ == 0 || ++framesWaited_ < kFramesPerToggle)
        return;
    framesWaited_ = 0;
    --togglesLeft_;
    setSelected(!isSelected());
}

} // namespace vaq

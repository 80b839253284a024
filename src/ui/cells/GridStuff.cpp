/*
 * Lays out an item cell and fits the plate behind its count to the width of that text. showStuff
 * drives a refresh in order: colour, picture and name, count, then plate, with countWidth serving
 * the measurements from a cache that all cells share.
 */
#include "ui/cells/GridStuff.h"

#include "core/Config.h"
#include "data/manager/ManagerProp.h"
#include "ui/boxes/IconDetail.h"
#include "ui/cells/CellArt.h"
#include "ui/layout/SkinManager.h"

namespace vaq {
namespace {
constexpr Point kPicturePlace{7, 7};
constexpr Rect kName{-41, 110, 199, 34};
constexpr Rect kCount{9, 86, 95, 25};
constexpr double kCountSize = 28;
constexpr Point kSelectPlace{-14, -12};
// The plate grows leftwards from its right edge.
constexpr double kPlateRight = 112;
constexpr double kPlatePadding = 27;
constexpr double kNarrowestPlate = 34;
constexpr size_t kMostCountsKept = 512;

// Measuring a count lays its text out, which was most of the cost of filling a cell, and counts repeat from cell to
// cell: each is measured once for the format and box that it is shown in. The colour does not change the width.
double countWidth(const TextField& count)
{
    struct Measured {
        TextFormat format;
        Rect box;
        double width;
    };
    // Keyed by text alone, so the same count in another format or box replaces the earlier entry
    // instead of standing beside it.
    static std::map<std::string, Measured, std::less<>> measured;
    TextFormat format = count.format();
    // Zeroed so that a red count and a black one compare as the same format.
    format.color = 0;
    if (const auto found = measured.find(count.text());
        found != measured.end() && found->second.format == format && found->second.box == count.box())
        return found->second.width;
    // At 512 texts the whole cache is dropped and fills again, which bounds its memory.
    if (measured.size() >= kMostCountsKept)
        measured.clear();
    const double width = count.textWidth();
    measured.insert_or_assign(count.text(), Measured{format, count.box(), width});
    return width;
}
} // namespace

GridStuff::GridStuff()
    : frame_(addLayer(itemFrame(1), {}))
{
    addChild(picture_);
    picture_->setPosition(kPicturePlace);
    countPlate_ = add<Scale9Image>(Global::skinManager->getEmbedScale9Texture("img_37"));
    countPlate_->setPosition(kPlateRight - countPlate_->width(), kCount.y);
    addChild(nameText_);
    placeName(kName);
    countText_ = add<TextField>(kCount.width, kCount.height, "", Config::fontName, kCountSize, 0x000000, true);
    countText_->setPosition(kCount.x, kCount.y);
    countText_->setAlign(HAlign::Right, VAlign::Center);
    countText_->setWrap(false);
    countText_->setAutoScale(true);
    countText_->setTouchable(false);
    selectMark_ = addLayer(embedTexture("img_23"), kSelectPlace, false);
    keepNameAbove(selectMark_);
}

void GridStuff::showStuff(const std::string& url, const std::string& name, const std::string& corner)
{
    // A red from an earlier redText would otherwise stay on a reused cell.
    resumeTextColor();
    showGrid(url, name);
    setCorner(corner);
    // Measures the new text, so it must follow setCorner. A text 30 wide gives a plate of 57 at x
    // 55; one 5 wide would give 32, so the minimum of 34 applies and x is 78.
    countPlate_->setWidth(std::max(kNarrowestPlate, kPlatePadding + countWidth(*countText_)));
    countPlate_->setX(kPlateRight - countPlate_->width());
}

void GridStuff::clear()
{
    GridBase::clear();
    setCorner("");
}

void GridStuff::setNumShow(bool isNumShow)
{
    countText_->setVisible(isNumShow);
    countPlate_->setVisible(isNumShow);
}

Rect GridStuff::boundsUnder(const Matrix& matrix) const
{
    // Top and height come from the base bounds, so the name below the frame still counts; only the
    // sideways extent is the frame's.
    const Rect all = GridBase::boundsUnder({});
    return matrix.mapRect({frame_->x(), all.y, frame_->width(), all.height});
}

GridStairProp::GridStairProp()
{
    tapped.connect(this, [this] { IconDetail::showItem(id); });
}

void GridStairProp::showProp(const Need& prop)
{
    id = prop.propId;
    if (const auto row = ManagerProp::getProp(prop.propId)) {
        // Owned 3 of 5 reads "3/5" in red; 5 of 5 stays black. The red must come after showStuff,
        // which resets the colour.
        showStuff(row->icon, row->name, fmt::format("{}/{}", prop.owned, prop.needed));
        if (prop.owned < prop.needed)
            redText();
    }
}

SaleGrid::SaleGrid()
    : hotMark_(addLayer(libraryTexture("i-3"), {}, false))
{
}

} // namespace vaq

/*
 * Shows a picture with a name and offers derived cells the means to stack further layers around
 * them. Content comes in through showGrid, either directly or from a data object given to setData.
 * Layers lie in the order in which they were added, with later ones on top, unless they are moved.
 */
#include "ui/cells/GridBase.h"

#include "core/Config.h"
#include "ui/cells/CellArt.h"
#include "ui/layout/ResourceManager.h"

namespace vaq {
namespace {
constexpr Rect kName{-22, 120, 168, 34};
constexpr Rect kTwoLineName{-8, 107, 130, 65};
constexpr double kTwoLineLeading = -5;
constexpr double kNameSize = 25;
} // namespace

GridBase::GridBase()
    : picture_(add<Image>(iconOrEmpty("")))
    , nameText_(add<TextField>(0, 0, "", Config::fontName, kNameSize, 0xFFFFFF))
{
    styleCellName(*nameText_);
    // Gives the text its real box, as it was made with a size of 0 by 0.
    placeName(kName);
}

void GridBase::showGrid(const std::string& url, const std::string& name)
{
    showIcon(*picture_, url, pictureSide_);
    nameText_->setText(name);
}

void GridBase::clear()
{
    // Blanks what is seen; data() still returns the last object.
    showGrid("", "");
}

void GridBase::setData(const Ref<IDataGrid>& data)
{
    data_ = data;
    // The texts are read once, so later changes to the object show after another setData.
    showGrid(data->url(), data->name());
}

void GridBase::setSelected(bool isSelected)
{
    // Without a mark this does nothing, and isSelected stays false.
    if (selectMark_)
        selectMark_->setVisible(isSelected);
}

void GridBase::setTxHeightToDouble()
{
    placeName(kTwoLineName);
    // Undoes the single line set by styleCellName; the text then fills its taller box from the
    // top.
    nameText_->setWrap(true);
    nameText_->setVAlign(VAlign::Top);
    nameText_->setLeading(kTwoLineLeading);
}

Ref<Image> GridBase::addLayer(const Ref<Texture>& texture, Point place, bool visible)
{
    const auto layer = add<Image>(texture);
    layer->setPosition(place);
    layer->setVisible(visible);
    return layer;
}

void GridBase::keepNameAbove(const Ref<Node>& layer)
{
    // Moves a layer that lies above the name: from index 3 to the name's index 1, which pushes the
    // name up to 2. A layer already beneath stays where it is.
    if (childIndex(layer) > childIndex(nameText_))
        addChildAt(layer, childIndex(nameText_));
}

void GridBase::placeName(const Rect& box)
{
    nameText_->setPosition(box.x, box.y);
    nameText_->setSize(box.width, box.height);
}

} // namespace vaq

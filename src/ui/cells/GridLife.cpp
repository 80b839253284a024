/*
 * Stacks the layers of a portrait cell and fills them all from one call: showLife passes picture
 * and name to the base cell, then sets the element mark, the level number and its plate. Clearing
 * is the same call with empty values, so both paths treat the layers alike.
 */
#include "ui/cells/GridLife.h"

#include "core/Config.h"
#include "ui/cells/CellArt.h"

namespace vaq {
namespace {
constexpr Rect kPortrait{14, 14, 90, 90};
constexpr Rect kName{-41, 115, 200, 31};
constexpr Point kSelectPlace{-5, -5};
constexpr Point kLevelPlatePlace{-10, 79};
constexpr Rect kLevel{-10, 86, 38, 30};
constexpr Color kLevelColor = 0xFFF000;
constexpr Point kElementPlace{81, -16};
} // namespace

GridLife::GridLife()
    : frame_(addLayer(heroFrame(1), {}))
{
    addChild(picture_);
    picture_->setPosition(kPortrait.x, kPortrait.y);
    pictureSide_ = kPortrait.width;
    addChild(nameText_);
    placeName(kName);
    selectMark_ = addLayer(embedTexture("img_12"), kSelectPlace);
    keepNameAbove(selectMark_);
    levelPlate_ = addLayer(embedTexture("img_24"), kLevelPlatePlace);
    levelText_ = add<TextField>(kLevel.width, kLevel.height, "", Config::fontName, 24, kLevelColor);
    levelText_->setPosition(kLevel.x, kLevel.y);
    levelText_->setWrap(false);
    elementMark_ = addLayer(elementMark(1), kElementPlace, false);
    setLevelShow(false);
}

void GridLife::showLife(const std::string& url, const std::string& name, int level, int fiveElem)
{
    showGrid(url, name);
    // An element without a mark only hides the image; its old texture stays until the next element
    // that has one.
    const auto mark = elementMark(fiveElem);
    elementMark_->setVisible(static_cast<bool>(mark));
    if (mark)
        showAtNaturalSize(*elementMark_, mark);
    // Level 12 gives "12" on a visible plate; 0 or less gives an empty text and hides both.
    levelText_->setText(level > 0 ? std::to_string(level) : "");
    setLevelShow(level > 0);
}

void GridLife::clear()
{
    showLife("", "", 0, 0);
}

void GridLife::setLevelShow(bool isLevelShow)
{
    levelPlate_->setVisible(isLevelShow);
    levelText_->setVisible(isLevelShow);
}

} // namespace vaq

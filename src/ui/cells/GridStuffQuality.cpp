/*
 * Adds a quality to the item cell by swapping the frame's texture and colouring the name.
 * showObject feeds showStuffQuality, which runs the plain item show first; each clear runs its
 * parent's clear before undoing its own part.
 */
#include "ui/cells/GridStuffQuality.h"

#include "data/ColorManager.h"
#include "ui/cells/CellArt.h"

namespace vaq {
namespace {
constexpr Point kObtainedPlace{-15, 0};
} // namespace

void GridStuffQuality::showStuffQuality(
    const std::string& url, const std::string& name, const std::string& corner, int quality)
{
    showStuff(url, name, corner);
    showQuality(quality);
}

void GridStuffQuality::showQuality(int quality)
{
    // Only the colour lookup is clamped, so quality 0 takes the colour of 1; the frame gets the
    // number as given.
    nameText_->setColor(ColorManager::getHeroColor(std::clamp(quality, 1, ColorManager::kBestQuality)));
    showAtNaturalSize(*frame_, itemFrame(quality));
}

void GridStuffQuality::clearQuality()
{
    showAtNaturalSize(*frame_, embedTexture("img_5"));
}

void GridStuffQuality::clear()
{
    GridStuff::clear();
    clearQuality();
}

void GridStuffQualityWithObj::showObject(const Value& obj, bool isNumShow)
{
    obj_ = obj;
    showStuffQuality(obj_["url"].toText(), obj_["name"].toText(), CornerManager::num(obj_["num"].toInt64()),
        obj_["quality"].toInt());
    setNumShow(isNumShow);
}

void GridStuffQualityWithObj::clear()
{
    GridStuffQuality::clear();
    obj_ = {};
}

// Any type other than "1" gets the second picture.
ObtainGrid::ObtainGrid(std::string_view type)
    : obtainedMark_(addLayer(libraryTexture(type == "1" ? "d-13" : "d-14"), kObtainedPlace, false))
{
}

void ObtainGrid::clear()
{
    GridStuffQuality::clear();
    setGotten(false);
}

} // namespace vaq

/*
 * Reads a skin's settings from its description, turning the stated scales into the factors that
 * undo them.
 */
#include "features/war/resources/TextureAtlasSkill.h"

#include "base/Text.h"
#include "base/Xml.h"

namespace vaq {
namespace {
// 0.8 gives 1.25; 0 gives 1, so nothing is divided by zero.
double reciprocal(double value)
{
    return value != 0 ? 1 / value : 1;
}
} // namespace

TextureAtlasSkill::TextureAtlasSkill(Ref<Texture> texture, const Xml& description)
    : TextureAtlas(std::move(texture), description)
    , hitFrame(toInt(description.number("hitFrame")))
    , hitFrame_2(toInt(description.number("hitFrame_2")))
    , scaleXY(reciprocal(description.number("scaleXY")))
    , fontScale(reciprocal(description.number("fontScale")))
    , misIsFull(toInt(description.number("misIsFull")))
    , fontPlayType(toInt(description.number("fontPlayType")))
    , actionType(description.text("actionType"))
{
    // Width and height are taken separately: regions of 100 by 20 and 30 by 80 give 100 by 80.
    for (const Xml& region : description.children) {
        maxWidth = std::max(maxWidth, region.number("width"));
        maxHeight = std::max(maxHeight, region.number("height"));
    }
}

} // namespace vaq

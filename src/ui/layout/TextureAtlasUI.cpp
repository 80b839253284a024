#include "ui/layout/TextureAtlasUI.h"

#include "base/Xml.h"

namespace vaq {
namespace {
double scaleXY(const Xml& atlasXml)
{
    const double written = atlasXml.number("scaleXY");
    return written > 0 ? written : 1;
}
} // namespace

TextureAtlasUI::TextureAtlasUI(const Ref<Texture>& texture, const Xml& atlasXml)
    : TextureAtlas(texture, atlasXml, scaleXY(atlasXml))
{
    const double divisor = scaleXY(atlasXml);
    for (const Xml& region : atlasXml.children) {
        if (region.name != "SubTexture")
            continue;
        const auto picture = make<UITexture>();
        picture->name = region.text("name");
        picture->texture = getTexture(picture->name);
        picture->x = region.number("frameX") / divisor;
        picture->y = region.number("frameY") / divisor;
        if (const double scale = region.number("scale"); scale != 0)
            picture->scale = scale / divisor;
        pictures_.push_back(picture);
    }
}

void TextureAtlasUI::getAllTextures(UITextures& result) const
{
    for (const auto& picture : pictures_)
        result.put(picture->name, picture);
}

} // namespace vaq

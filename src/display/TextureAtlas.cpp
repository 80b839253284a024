/*
 * Keeps a sorted map from names to regions of one texture, filled from a description's elements or
 * one call at a time. A name that comes twice keeps only the later region.
 */
#include "display/TextureAtlas.h"

#include "base/Xml.h"

namespace vaq {

TextureAtlas::TextureAtlas(Ref<Texture> texture)
    : texture_(std::move(texture))
{
}

TextureAtlas::TextureAtlas(Ref<Texture> texture, const Xml& description, double divisor)
    : TextureAtlas(std::move(texture))
{
    for (const Xml& entry : description.children) {
        if (entry.name == "SubTexture")
            regions_[entry.text("name")] = regionOf(*texture_, entry, divisor);
    }
}

Ref<Texture> TextureAtlas::regionOf(const Texture& texture, const Xml& entry, double divisor)
{
    // Area and frame are scaled alike: with a divisor of 2, an x of 64 becomes 32.
    const auto read = [&](std::string_view attribute) { return entry.number(attribute) / divisor; };
    const Rect frame{read("frameX"), read("frameY"), read("frameWidth"), read("frameHeight")};
    return texture.region({read("x"), read("y"), read("width"), read("height")},
        frame.isEmpty() ? std::nullopt : std::optional(frame), entry.text("name"));
}

void TextureAtlas::addRegion(const std::string& name, const Rect& area, const std::optional<Rect>& frame)
{
    regions_[name] = texture_->region(area, frame, name);
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const
{
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : found->second;
}

std::vector<Ref<Texture>> TextureAtlas::getTextures(std::string_view prefix) const
{
    std::vector<Ref<Texture>> textures;
    // Names with one prefix lie next to each other in the sorted map, so the walk can stop at the
    // first that differs. The order is by character: walk_10 comes before walk_2.
    for (auto at = regions_.lower_bound(prefix); at != regions_.end() && at->first.starts_with(prefix); ++at)
        textures.push_back(at->second);
    return textures;
}

} // namespace vaq

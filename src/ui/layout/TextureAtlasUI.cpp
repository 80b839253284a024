/*
 * Indexes atlas regions by name and cuts a picture from its page when the name is first looked up.
 * `add` files a pointer to the region's XML, `get` builds the picture from that entry and keeps
 * it, and `remove` drops both. The two maps change together, so a replaced name is not answered
 * with its old picture.
 */
#include "ui/layout/TextureAtlasUI.h"

#include "base/Xml.h"
#include "display/TextureAtlas.h"

namespace vaq {
namespace {
double scaleXY(const Xml& atlasXml)
{
    const double written = atlasXml.number("scaleXY");
    return written > 0 ? written : 1;
}
} // namespace

void TextureAtlasUI::add(const Ref<Texture>& page, const Xml& atlasXml)
{
    const double divisor = scaleXY(atlasXml);
    for (const Xml& region : atlasXml.children) {
        if (region.name != "SubTexture")
            continue;
        const std::string& name = region.text("name");
        entries_.insert_or_assign(name, Entry{&region, page, divisor});
        made_.erase(name);
    }
}

void TextureAtlasUI::remove(const std::string& name)
{
    entries_.erase(name);
    made_.erase(name);
}

Ref<UITexture> TextureAtlasUI::get(const std::string& name) const
{
    if (const auto made = made_.find(name); made != made_.end())
        return made->second;
    const auto found = entries_.find(name);
    if (found == entries_.end())
        return nullptr;
    const Entry& entry = found->second;
    const auto picture = make<UITexture>();
    picture->name = name;
    picture->texture = TextureAtlas::regionOf(*entry.page, *entry.region, entry.divisor);
    // With a `scaleXY` of 2, a `frameX` of -10 gives an x of -5 and a `scale` of 1 gives 0.5; a
    // `scale` of 0 leaves the default of 1.
    picture->x = entry.region->number("frameX") / entry.divisor;
    picture->y = entry.region->number("frameY") / entry.divisor;
    if (const double scale = entry.region->number("scale"); scale != 0)
        picture->scale = scale / entry.divisor;
    made_.emplace(name, picture);
    return picture;
}

} // namespace vaq

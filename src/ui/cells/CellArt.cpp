/*
 * Looks up the textures that cells have in common and sets up their images and name texts.
 * Qualities and elements are numbered from 1 and are turned into table indices here. Lookups go
 * through the skin manager, and a missing texture is reported but still returned as null, so
 * callers carry on without it.
 */
#include "ui/cells/CellArt.h"

#include "base/Faults.h"
#include "core/Global.h"
#include "data/player/HeroPrices.h"
#include "data/template/ChampionTemplate.h"
#include "ui/layout/ResourceManager.h"
#include "ui/layout/SkinManager.h"

namespace vaq {
namespace {
constexpr int kQualities = 6;
constexpr const char* kItemFrames[kQualities] = {"b-5-a_0", "b-5-b_0", "b-5-c_0", "c-13", "c-14", "d-27"};
constexpr const char* kHeroFrames[kQualities] = {"img_22", "c-02", "c-03", "c-04", "c-05", "c-06"};
// Metal, wood, water, fire, earth.
constexpr const char* kElementMarks[] = {"img_31", "img_32", "img_33", "img_30", "img_34"};

// Puts the quality in range before it becomes an index: 0 and 1 give 0, 6 and 9 give 5. Both frame
// tables need an entry for each index.
int indexOfQuality(int quality)
{
    return std::clamp(quality, 1, kQualities) - 1;
}

Ref<Texture> reportedIfMissing(const Ref<Texture>& texture, const std::string& name)
{
    if (!texture)
        Faults::content("no shared texture " + name);
    return texture;
}
} // namespace

Ref<Texture> embedTexture(const std::string& name)
{
    return reportedIfMissing(Global::skinManager->getEmbedTexture(name), name);
}

Ref<Texture> libraryTexture(const std::string& name)
{
    return reportedIfMissing(Global::skinManager->getLibraryTexture(name), name);
}

// The first lookup goes straight to the skin manager, so that a missing frame is not reported
// while there is still a substitute. A report is made if the substitute is missing too.
Ref<Texture> itemFrame(int quality)
{
    // Older skins lack the orange frame.
    const auto frame = Global::skinManager->getEmbedTexture(kItemFrames[indexOfQuality(quality)]);
    return frame ? frame : embedTexture("c-14");
}

Ref<Texture> heroFrame(int quality)
{
    return embedTexture(kHeroFrames[indexOfQuality(quality)]);
}

Ref<Texture> elementMark(int fiveElem)
{
    // Element 1 takes entry 0 and element 5 entry 4. Other values return null without a report, as
    // having no element is no fault of the content.
    return fiveElem >= 1 && fiveElem <= std::ssize(kElementMarks) ? embedTexture(kElementMarks[fiveElem - 1]) : nullptr;
}

Ref<Texture> howToGetBadge(const ChampionTemplate& hero)
{
    // The order decides: a hero with a limit gets b-04 even if it also has a soulPropId; b-01 is
    // left for heroes with neither.
    return embedTexture(HeroPrices::getLimit(hero.id) != 0 ? "b-04" : hero.soulPropId != 0 ? "b-02" : "b-01");
}

// Images are used again for textures of other sizes, so the size is read anew and a scale left by
// earlier use is undone.
void showAtNaturalSize(Image& image, const Ref<Texture>& texture)
{
    image.setTexture(texture);
    image.readjustSize();
    image.setScale(1);
}

void showIcon(Image& image, const std::string& name, double side)
{
    // Starts from the new picture's own size, so nothing of the last one's carries over; then both
    // sides are set alike, whatever its proportions.
    showAtNaturalSize(image, iconOrEmpty(name));
    image.setSize(side, side);
}

void styleCellName(TextField& name)
{
    name.setBold(true);
    name.setHAlign(HAlign::Center);
    name.setHalo();
    name.setWrap(false);
    name.setAutoScale(true);
    name.setTouchable(false); // its box is wider than the cell, and would take its neighbours' touches
}

} // namespace vaq

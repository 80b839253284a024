/*
 * Builds a glyph table from a font's XML and its texture, and keeps fonts in a registry by name.
 * The constructor reads sizes, then letters, then kerning, each step relying on the one before.
 * Afterwards the table no longer changes, so lookups only read it.
 */
#include "display/BitmapFont.h"

#include "base/Text.h"
#include "base/Xml.h"

#include <cmath>

namespace vaq {
namespace {

constexpr double kDefaultSize = 16;

std::map<std::string, Ref<BitmapFont>>& registry()
{
    // Created on first use, so a font can be registered even while other static objects are still
    // being set up.
    static std::map<std::string, Ref<BitmapFont>> fonts;
    return fonts;
}

char32_t letterOf(const Xml& element, std::string_view attribute)
{
    // The attribute holds the letter's code as a number: 65 is "A".
    return static_cast<char32_t>(toInt(element.number(attribute)));
}

} // namespace

BitmapFont::BitmapFont(const Ref<Texture>& texture, const Xml& description)
{
    // Some tools write the size with a minus sign.
    size_ = std::abs(description.child("info").number("size"));
    // A missing or zero size would leave nothing to scale from, hence the default.
    if (size_ == 0)
        size_ = kDefaultSize;
    // Falls back on size_, so it has to come after the size is settled.
    lineHeight_ = description.child("common").number("lineHeight", size_);

    for (const Xml& entry : description.child("chars").children) {
        const Rect area{entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height")};
        // If a letter is listed twice, the later entry replaces the earlier.
        glyphs_[letterOf(entry, "id")] = {
            texture->region(area), {entry.number("xoffset"), entry.number("yoffset")}, entry.number("xadvance")};
    }
    for (const Xml& entry : description.child("kernings").children) {
        // Kerning is stored with the second letter, under the first: for "A" then "V" with -2, the
        // glyph of "V" holds -2 under "A". Pairs whose second letter has no glyph are dropped, so
        // the letters must be read first.
        if (const auto second = glyphs_.find(letterOf(entry, "second")); second != glyphs_.end())
            second->second.kerning[letterOf(entry, "first")] = entry.number("amount");
    }
}

void BitmapFont::registerFont(const std::string& name, Ref<BitmapFont> font)
{
    // A name registered again gets the new font, while holders of the old one keep it alive
    // through their Ref.
    registry()[name] = std::move(font);
}

Ref<BitmapFont> BitmapFont::find(const std::string& name)
{
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t letter) const
{
    const auto found = glyphs_.find(letter);
    // The pointer leads into the font's own map, so it is valid only as long as the font lives.
    return found == glyphs_.end() ? nullptr : &found->second;
}

} // namespace vaq

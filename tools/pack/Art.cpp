/*
 * Turns art elements into entries of the output. Elements for the same atlas are joined first,
 * then spare fallbacks are dropped, and then each product goes to the maker for its tag. A loose
 * picture becomes one file, while an atlas or a font is packed onto a single page and gets an XML
 * description beside it. Pictures are not drawn here: the makers hand over a recipe text and a
 * function that renders on demand.
 */
#include "tools/pack/Art.h"

#include "tools/pack/Atlas.h"
#include "tools/pack/Expression.h"
#include "tools/pack/Letters.h"

#include <algorithm>
#include <cmath>
#include <glib.h>

namespace vaq::pack {
namespace {

// Keeps one element for each value of `key`; one marked as a fallback gives way to any other.
Elements withoutSpareFallbacks(Elements elements, std::string_view key)
{
    const auto isFallback = [](const Element& element) { return isTrue(element.get("fallback")); };
    // False sorts before true, so real elements come ahead of fallbacks, and the stable sort keeps
    // the source order within both groups. The result therefore has the fallbacks at its end.
    std::ranges::stable_sort(elements, {}, isFallback);
    std::map<std::string, std::string> origins;
    Elements kept;
    for (Element& element : elements) {
        // On a repeated key emplace changes nothing and returns the earlier entry, whose place is
        // needed for the error.
        const auto [first, isNew] = origins.emplace(element.need(key), element.where);
        // A repeated fallback is dropped silently, so the first of two fallbacks wins. A repeated
        // real element is an error, and thanks to the sort the one it clashes with is real too.
        if (isNew)
            kept.push_back(std::move(element));
        else if (!isFallback(element))
            throw PackError(element.where, first->first + " is already made at " + first->second);
    }
    return kept;
}

// Puts the description beside the picture: ui/a.png gives ui/a.xml.
std::string descriptionPath(const Element& product)
{
    return fs::path(product.need("path")).replace_extension(".xml").string();
}

void addLoosePicture(const Element& png, const Templates& templates, Output& output)
{
    // An ETC1 file has no place to declare a density.
    const bool isEtc1 = isTrue(png.get("etc1"));
    const Picture picture(png, templates, isEtc1 ? 1 : kDefaultDensity);
    // The prefix keeps the PNG and the ETC1 form of one picture from sharing a recipe. The
    // function captures copies, so it does not depend on the element still being there when it
    // runs.
    output.add(png.need("path"), (isEtc1 ? "etc1 " : "png ") + picture.hash,
        [=] { return isEtc1 ? picture.render().toEtc1() : picture.render().toPng(picture.density); });
}

// All sprites take the atlas's density, since packOnePage accepts one density only.
void addAtlas(const Element& atlas, const Templates& templates, Output& output)
{
    NamedPictures pictures;
    std::map<std::string, std::vector<std::string>> origins;
    for (const Element& sprite : withoutSpareFallbacks(atlas.children, "name")) {
        pictures.emplace(sprite.get("name"), Picture(sprite, templates, atlas.real("density", kDefaultDensity)));
        origins[sprite.get("name")] = words(sprite.get("origin"));
    }
    const Page page = packOnePage(pictures);
    // The atlas's own attributes pass into the description, apart from the three that only steer
    // the packing.
    Element description{"TextureAtlas", atlas.attributes, page.subTextures()};
    std::erase_if(description.attributes,
        [](const auto& a) { return a.first == "path" || a.first == "density" || a.first == "fallback"; });
    for (Element& region : description.children) {
        // A trim frame that shifts the picture puts its origin at that point.
        if (const auto& origin = origins[region.get("name")]; !origin.empty()) {
            // An origin of "12 20" gives frameX 12 and frameY 20; a single word serves for both.
            // The frame keeps the region's size, so the picture is shifted but not resized.
            region.set("frameX", number(origin.front()));
            region.set("frameY", number(origin.back()));
            region.set("frameWidth", region.get("width"));
            region.set("frameHeight", region.get("height"));
        }
    }
    page.addTo(output, atlas.need("path"));
    output.add(descriptionPath(atlas), toXml(description));
}

// Draws one picture for each character and names it by its code point, which later becomes the id
// in the description.
void addFont(const Element& font, const Templates& templates, Output& output)
{
    constexpr double kLine = 60;
    constexpr double kLetterSize = 48; // about what the device font draws for a line of this size
    constexpr double kMargin = 6; // room for the outline

    NamedPictures glyphs;
    std::map<std::string, double> advances;
    const std::string characters = font.need("chars");
    // Steps by whole UTF-8 characters, not bytes. "A" gets the id 65.
    for (const char* next = characters.c_str(); *next; next = g_utf8_next_char(next)) {
        const std::string character(next, static_cast<const char*>(g_utf8_next_char(next)));
        const std::string id = std::to_string(g_utf8_get_char(next));
        // The advance leaves out the margins. A width of 27.4 gives 27 + 1 = 28, a picture 28 + 12
        // = 40 wide and letters centred at 28 / 2 + 6 = 20.
        advances[id] = std::round(lettersWidth(character, kLetterSize)) + 1;

        // Starts from the font's attributes, so its styling reaches the letters; the position and
        // size set below replace any given there.
        Element letters{"letters", font.attributes, {{"", {}, {}, character}}};
        letters.set("x", advances[id] / 2 + kMargin);
        letters.set("y", kLine / 2);
        letters.set("size", kLetterSize);
        Element glyph{"sprite", {}, {letters}, {}, font.where};
        glyph.set("w", advances[id] + 2 * kMargin);
        glyph.set("h", kLine);
        // A character listed twice keeps its first picture and is counted once.
        glyphs.emplace(id, Picture(glyph, templates));
    }

    const Page page = packOnePage(glyphs);
    Element list{"chars", {{"count", std::to_string(glyphs.size())}}, page.subTextures()};
    for (Element& glyph : list.children) {
        glyph.tag = "char";
        // Relies on Page::subTextures putting the name first. The lookup of the advance below
        // needs the new key.
        glyph.attributes.front().first = "id";
        // Draws the picture 6 units left of the pen, which cancels the margin. Margins of
        // neighbouring letters overlap instead of spreading the text.
        glyph.set("xoffset", -kMargin);
        glyph.set("yoffset", 0);
        glyph.set("xadvance", advances[glyph.get("id")]);
    }
    const std::string name = fs::path(font.need("path")).stem().string();
    const Element info{"info", {{"face", name}, {"size", numberText(kLine)}}};
    const Element common{"common", {{"lineHeight", numberText(kLine)}, {"base", numberText(kLine * 0.75)}}};
    const Element pages{"pages", {}, {{"page", {{"id", "0"}, {"file", name + ".png"}}}}};
    page.addTo(output, font.need("path"));
    output.add(descriptionPath(font), toXml({"font", {}, {info, common, pages, list}}));
}

// Several files may add sprites to one atlas.
Elements withAtlasesJoined(Elements products)
{
    Elements joined;
    for (Element& product : products) {
        // A fallback atlas is not joined with a real one of the same path; withoutSpareFallbacks
        // chooses between them later.
        const auto isSameAtlas = [&](const Element& other) {
            return other.tag == "atlas" && other.get("path") == product.get("path")
                && other.get("fallback") == product.get("fallback");
        };
        const auto first = product.tag == "atlas" ? std::ranges::find_if(joined, isSameAtlas) : joined.end();
        // For a later part only the children are kept, so the first part's attributes, such as the
        // density, hold for the whole atlas.
        if (first == joined.end())
            joined.push_back(std::move(product));
        else
            std::ranges::move(product.children, std::back_inserter(first->children));
    }
    return joined;
}

} // namespace

void addArt(Elements products, const Templates& templates, Output& output)
{
    static const std::map<std::string, void (*)(const Element&, const Templates&, Output&)> kMakers = {
        {"png", addLoosePicture}, {"atlas", addAtlas}, {"font", addFont}};
    // Checks all tags before anything is added, so the lookup in kMakers below cannot fail.
    for (const Element& product : products) {
        if (!kMakers.contains(product.tag))
            throw PackError(product.where, "an art file holds <def>, <let>, <defs>, <png>, <atlas> and <font> only");
    }
    // Joining has to come first: two parts of one atlas share a path and would otherwise be
    // refused as made twice.
    for (const Element& product : withoutSpareFallbacks(withAtlasesJoined(std::move(products)), "path"))
        at(product.where, [&] { kMakers.at(product.tag)(product, templates, output); });
}

} // namespace vaq::pack

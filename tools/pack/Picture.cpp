/*
 * Makes a complete SVG document out of a drawing and renders it to pixels. The constructor checks
 * size and tags, adds the shared definitions that the drawing refers to and hashes the result, all
 * without drawing. Rendering works on a copy: it turns the letters into outlines, lets librsvg
 * draw into the bitmap's own memory and then converts the colours from cairo's premultiplied form.
 */
#include "tools/pack/Picture.h"

#include "tools/pack/Letters.h"
#include "tools/pack/Templates.h"

#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <set>

namespace vaq::pack {
namespace {

// In pixels, not units: at density 1.5 a side may be 2666 units long.
constexpr int kLargestSide = 4000;

// SVG ignores what it does not know; a misspelt template would silently draw nothing.
bool isDrawable(const std::string& tag)
{
    static const std::set<std::string> kTags = {"", "circle", "clipPath", "defs", "ellipse", "filter", "g", "letters",
        "line", "linearGradient", "marker", "mask", "path", "pattern", "polygon", "polyline", "radialGradient", "rect",
        "stop", "svg", "symbol", "use"};
    // The prefix lets in the filter primitives, such as feGaussianBlur.
    return kTags.contains(tag) || tag.starts_with("fe");
}

// Gathers the shared gradients and filters that a drawing refers to, and only those: they are part of its hash.
class References {
public:
    // Walks the whole tree, noting the ids it defines and those it refers to. "url(#glow)" has its
    // bracket at 9, so the four characters from 5 on give "glow".
    void scan(const Element& element)
    {
        if (!isDrawable(element.tag))
            throw PackError(element.where, "<" + element.tag + "> is not a drawing element or template");
        for (const auto& [name, value] : element.attributes) {
            if (name == "id")
                defined_.insert(value);
            else if (name == "href" && value.starts_with('#'))
                wanted_.push_back(value.substr(1));
            else if (value.starts_with("url(#"))
                wanted_.push_back(value.substr(5, value.find(')') - 5));
        }
        for (const Element& child : element.children)
            scan(child);
    }

    Element sharedDefs(const Templates& templates)
    {
        Element defs{"defs"};
        // scan adds to wanted_ inside this loop, so a gradient that refers to another brings that
        // one in too. The list may move as it grows, which is why the loop goes by index. Ids
        // already defined, by the drawing or by a definition added earlier, are skipped, so
        // nothing comes in twice and circles end.
        for (size_t i = 0; i < wanted_.size(); ++i) {
            if (defined_.contains(wanted_[i]))
                continue;
            const Element* shared = templates.sharedSvg(wanted_[i]);
            if (!shared)
                throw PackError("there is no gradient, filter or shape #" + wanted_[i]);
            defs.children.push_back(*shared);
            scan(*shared);
        }
        return defs;
    }

private:
    std::set<std::string> defined_;
    std::vector<std::string> wanted_;
};

void outlineAllLetters(Element& element)
{
    // The group that replaces the element holds only groups and paths, so going on into its
    // children finds no more letters.
    if (element.tag == "letters")
        element = outlineLetters(element);
    for (Element& child : element.children)
        outlineAllLetters(child);
}

// Cairo stores colours multiplied by alpha; this divides it out again, rounding to the nearest. At
// alpha 128 a channel of 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 has to return early, as
// it would be a divisor of zero.
uint32_t unpremultiplied(uint32_t pixel)
{
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    uint32_t straight = alpha << 24;
    for (const int shift : {0, 8, 16})
        straight |= std::min(255u, (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha) << shift;
    return straight;
}

} // namespace

Picture::Picture(const Element& source, const Templates& templates, double defaultDensity)
    : width(static_cast<int>(std::ceil(source.real("w"))))
    , height(static_cast<int>(std::ceil(source.real("h"))))
    , density(source.real("density", defaultDensity))
{
    if (density <= 0 || std::fmod(density, 0.5) != 0)
        throw PackError(source.where, "density is a multiple of 0.5");
    if (std::min(width, height) < 1 || std::max(width, height) * density > kLargestSide)
        throw PackError(source.where, fmt::format("a picture cannot be {} x {}; give w and h", width, height));

    // The pixel size is rounded up, so its proportions can differ slightly from the view box: 33
    // units at density 1.5 give 50 pixels, not 49.5. Without "none" the drawing would be fitted
    // inside and leave a thin empty edge.
    Element svg{"svg", {{"xmlns", "http://www.w3.org/2000/svg"}, {"preserveAspectRatio", "none"}}, source.children};
    svg.set("viewBox", fmt::format("0 0 {} {}", width, height));
    svg.where = source.where;
    References references;
    // Has to run before sharedDefs, which works through the references found here.
    references.scan(svg);
    svg.children.push_back(at(source.where, [&] { return references.sharedDefs(templates); }));
    // Taken after the shared definitions are in, so a change to a gradient changes the hash of
    // each picture that uses it. Letters are still plain text at this point.
    hash = digest(toXml(svg) + numberText(density));
    svg_ = std::make_shared<Element>(std::move(svg));
}

Bitmap Picture::render() const
{
    // The document is shared by all copies of this picture, perhaps on other threads, so only a
    // copy may be altered.
    Element outlined = *svg_;
    outlineAllLetters(outlined);
    const std::string xml = toXml(outlined);

    Bitmap bitmap(static_cast<int>(std::ceil(width * density)), static_cast<int>(std::ceil(height * density)));
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error)) {
        // The surface borrows the bitmap's memory, with 4 bytes a pixel and no gap between rows.
        // It is destroyed before the pixels are read below, so that all drawing has reached them.
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Set by a failed parse as well as by a failed rendering.
    if (error) {
        const std::string message = trimmed(error->message);
        g_error_free(error);
        throw PackError(svg_->where, "cannot be drawn: " + message);
    }
    for (uint32_t& pixel : bitmap.pixels)
        pixel = unpremultiplied(pixel);
    return bitmap;
}

} // namespace vaq::pack

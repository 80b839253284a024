/*
 * Sorts pictures by density, merges those with equal hashes and places them with stb_rect_pack,
 * opening new pages until none are waiting. Placing is done in steps of two units, and pixels
 * matter only for the page limit and when a page is drawn. A finished page can list its regions as
 * elements and add itself to an output, where it is rendered from cached pictures.
 */
#include "tools/pack/Atlas.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace vaq::pack {
namespace {

// Regions start on even units, which are whole pixels at every density, and lie one such step apart.
constexpr int kStep = 2;
constexpr int kPagePixels = 2048;
constexpr int kLonePagePixels = 4096;

// Rounds up to whole steps and adds one for the gap: 4 units take 3 steps, 5 units take 4.
int stepsFor(int units)
{
    return (units + kStep - 1) / kStep + 1;
}

// Moves as many of the waiting regions as fit onto a new page.
Page fillPage(std::vector<Page::Region>& waiting, int sidePixels)
{
    Page page;
    // The list must not be empty, and its pictures must share one density, as pack ensures.
    page.density = waiting.front().picture.density;
    // The limit in steps, less one for the border at the left and top. For 2048 pixels at density
    // 2 that is 1024 / 2 - 1 = 511.
    const int side = static_cast<int>(sidePixels / page.density) / kStep - 1;

    std::vector<stbrp_rect> boxes;
    double area = 0;
    int widest = 0;
    // A picture beyond the limit raises the page's bounds instead of being refused. So at least
    // one region fits on every call, and the loop in pack comes to an end.
    int tallest = side;
    for (const auto& region : waiting) {
        stbrp_rect& box = boxes.emplace_back();
        box.w = stepsFor(region.picture.width);
        box.h = stepsFor(region.picture.height);
        area += box.w * box.h;
        widest = std::max<int>(widest, box.w);
        tallest = std::max<int>(tallest, box.h);
    }
    // Aims at a roughly square page with a fifth to spare, so few pictures do not get a page of
    // full width. An area of 10000 steps gives 120.
    const int width = std::max(widest, std::min(side, static_cast<int>(std::sqrt(area) * 1.2)));
    // With as many nodes as steps in the width, stb_rect_pack does not have to round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, tallest, nodes.data(), width);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));

    std::vector<Page::Region> left;
    // The packer returns the boxes in their original order, so an index still finds its region in
    // the waiting list.
    for (size_t i = 0; i < boxes.size(); ++i) {
        const stbrp_rect& box = boxes[i];
        if (!box.was_packed) {
            left.push_back(waiting[i]);
            continue;
        }
        // The shift by one step leaves a border at the left and top. Bitmap::place needs it, as it
        // writes one pixel beyond each edge.
        page.regions.push_back({waiting[i].picture, waiting[i].names, (box.x + 1) * kStep, (box.y + 1) * kStep});
        page.width = std::max(page.width, (box.x + box.w + 1) * kStep);
        page.height = std::max(page.height, (box.y + box.h + 1) * kStep);
    }
    waiting = std::move(left);
    return page;
}

std::vector<Page> pack(const NamedPictures& pictures, int sidePixels)
{
    std::map<double, std::vector<Page::Region>, std::greater<>> byDensity;
    for (const auto& [name, picture] : pictures) {
        // From density 1 up, the gap of two units is at least two pixels, one for each neighbour's
        // repeated edge.
        if (picture.density < 1)
            throw PackError("a packed picture needs a density of 1 or more: " + name);
        auto& regions = byDensity[picture.density];
        // Names with equal pictures share one region, but only within the same density.
        const auto same =
            std::ranges::find(regions, picture.hash, [](const auto& region) { return region.picture.hash; });
        if (same == regions.end())
            regions.push_back({picture, {name}});
        else
            same->names.push_back(name);
    }
    std::vector<Page> pages;
    for (auto& [density, waiting] : byDensity) {
        while (!waiting.empty())
            pages.push_back(fillPage(waiting, sidePixels));
    }
    // No pictures still give one small blank page, so packOnePage has a first page to return.
    if (pages.empty())
        pages.push_back({{}, kStep, kStep});
    return pages;
}

} // namespace

Elements Page::subTextures() const
{
    Elements elements;
    for (const Region& region : regions) {
        for (const std::string& name : region.names) {
            // The name has to stay the first attribute, because addFont renames the first one to
            // id.
            Element& element = elements.emplace_back(Element{"SubTexture", {{"name", name}}});
            element.set("x", region.x);
            element.set("y", region.y);
            element.set("width", region.picture.width);
            element.set("height", region.picture.height);
        }
    }
    return elements;
}

void Page::addTo(Output& output, const std::string& path) const
{
    std::string recipe = "page";
    for (const Region& region : regions)
        recipe += fmt::format(" {} {} {}", region.picture.hash, region.x, region.y);
    // The page is copied because it may be gone when the function runs. The cache is held by
    // reference and must outlive it.
    output.add(path, recipe, [page = *this, &cache = output.cache()] {
        const auto pixels = [&](int units) { return static_cast<int>(units * page.density); };
        Bitmap bitmap(pixels(page.width), pixels(page.height));
        for (const Region& region : page.regions) {
            // Stored under the picture's own hash, apart from any page, so another page can use
            // the same drawing. The density is written on the finished page only.
            const std::string png = cache.get(region.picture.hash, [&] { return region.picture.render().toPng(); });
            bitmap.place(Bitmap::fromPng(png), pixels(region.x), pixels(region.y));
        }
        return bitmap.toPng(page.density);
    });
}

std::vector<Page> packPages(const NamedPictures& pictures)
{
    return pack(pictures, kPagePixels);
}

Page packOnePage(const NamedPictures& pictures)
{
    const auto pages = pack(pictures, kLonePagePixels);
    // Several pages mean either mixed densities or more than one page can hold.
    if (pages.size() > 1)
        throw PackError("the pictures must share one density and fit one page");
    return pages.front();
}

} // namespace vaq::pack

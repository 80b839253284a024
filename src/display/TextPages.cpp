#include "display/TextPages.h"

#include "display/Texture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace vaq {
namespace {

// Shelf heights come in steps, so that lines of one size of type meet on the same shelves; a picture goes on a shelf
// a little taller than it, which wastes little.
constexpr int kShelfStep = 8;
// Linear sampling reaches half a pixel beyond a picture's edge: a clear pixel round it keeps its neighbours out.
constexpr int kRim = 1;

struct Shelf {
    int top = 0;
    int height = 0;
    int end = 0; // where the next picture goes
    int pictures = 0;
};

struct SharedPage {
    Ref<Texture> texture;
    std::vector<Shelf> shelves; // top down
    int pictures = 0;

    int bottom() const { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; }
};

// Never destroyed: a picture may outlive the others to the end of the process.
std::vector<std::unique_ptr<SharedPage>>& pages()
{
    static auto* const all = new std::vector<std::unique_ptr<SharedPage>>;
    return *all;
}

// The last page that emptied, kept for the next one needed: making a page takes milliseconds, and the texts of a
// screen that closes often free one just before those of the next screen ask for one.
std::unique_ptr<SharedPage>& spare()
{
    static auto* const kept = new std::unique_ptr<SharedPage>;
    return *kept;
}

int shelfHeight(int height)
{
    return (height + kShelfStep - 1) / kShelfStep * kShelfStep;
}

// The first shelf of about its height with room left, or a new one at the bottom.
Shelf* shelfOn(SharedPage& page, PixelSize size)
{
    const int height = shelfHeight(size.height);
    for (Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= height && shelf.height <= height + height / 4 + kShelfStep;
        if (fits && shelf.end + size.width <= TextPages::kPageSize.width)
            return &shelf;
    }
    if (page.bottom() + height > TextPages::kPageSize.height)
        return nullptr;
    return &page.shelves.emplace_back(Shelf{.top = page.bottom(), .height = height});
}

void giveBack(SharedPage* page, size_t shelfIndex)
{
    Shelf& shelf = page->shelves[shelfIndex];
    if (--shelf.pictures == 0)
        shelf.end = 0;
    while (!page->shelves.empty() && page->shelves.back().pictures == 0)
        page->shelves.pop_back();
    if (--page->pictures > 0)
        return;
    const auto emptied = std::ranges::find_if(pages(), [&](const auto& each) { return each.get() == page; });
    spare() = std::move(*emptied);
    pages().erase(emptied);
}

Bitmap withRim(const Bitmap& bitmap)
{
    Bitmap framed({bitmap.size.width + 2 * kRim, bitmap.size.height + 2 * kRim}, bitmap.format);
    const size_t pixel = static_cast<size_t>(Bitmap::bytesPerPixel(bitmap.format));
    const size_t row = static_cast<size_t>(bitmap.size.width) * pixel;
    const size_t framedRow = static_cast<size_t>(framed.size.width) * pixel;
    for (int y = 0; y < bitmap.size.height; ++y) {
        std::memcpy(&framed.pixels[static_cast<size_t>(y + kRim) * framedRow + kRim * pixel],
            &bitmap.pixels[static_cast<size_t>(y) * row], row);
    }
    return framed;
}

} // namespace

Ref<Texture> TextPages::place(Bitmap bitmap)
{
    const PixelSize size = bitmap.size;
    const PixelSize room{size.width + 2 * kRim, size.height + 2 * kRim};
    if (bitmap.format != PixelFormat::Rgba8888 || room.width > kLargestShared.width
        || room.height > kLargestShared.height)
        return Texture::fromBitmap(std::move(bitmap));
    SharedPage* page = nullptr;
    Shelf* shelf = nullptr;
    for (const auto& each : pages()) {
        if ((shelf = shelfOn(*each, room))) {
            page = each.get();
            break;
        }
    }
    if (!page) {
        if (!spare()) {
            const Ref<Texture> texture = Texture::blank(kPageSize);
            if (!texture)
                return Texture::fromBitmap(std::move(bitmap));
            spare() = std::make_unique<SharedPage>(SharedPage{texture});
        }
        page = pages().emplace_back(std::move(spare())).get();
        shelf = shelfOn(*page, room);
    }
    const int x = shelf->end;
    shelf->end += room.width;
    ++shelf->pictures;
    ++page->pictures;
    page->texture->paste(withRim(bitmap), x, shelf->top);
    const auto shelfIndex = static_cast<size_t>(shelf - page->shelves.data());
    const Rect area{static_cast<double>(x + kRim), static_cast<double>(shelf->top + kRim),
        static_cast<double>(size.width), static_cast<double>(size.height)};
    return page->texture->lease(area, [page, shelfIndex] { giveBack(page, shelfIndex); });
}

int TextPages::pageCount()
{
    return static_cast<int>(pages().size());
}

int TextPages::heldPages()
{
    return pageCount() + (spare() ? 1 : 0);
}

int TextPages::pictureCount()
{
    int count = 0;
    for (const auto& page : pages())
        count += page->pictures;
    return count;
}

} // namespace vaq

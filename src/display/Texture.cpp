#include "display/Texture.h"

#include "base/Faults.h"
#include "display/Stage.h"
#include "platform/Gl.h"

#include <algorithm>
#include <bit>
#include <future>
#include <semaphore>

namespace vaq {
namespace {

int loadedPages = 0;

void reportUnreadable(const std::string& source)
{
    Faults::content("cannot read the picture " + source + ": it is damaged, cut short or of an unknown kind");
}

// Decoding a picture can take longer than a frame may: the new pages of a frame are decoded side by side.
constexpr std::ptrdiff_t kDecoders = 3;

std::future<std::optional<Bitmap>> decodeAside(std::string file)
{
    static std::counting_semaphore<kDecoders> decoders(kDecoders);
    return std::async(std::launch::async, [bytes = std::move(file)] {
        decoders.acquire();
        auto pixels = Bitmap::decode(bytes);
        decoders.release();
        return pixels;
    });
}

} // namespace

// A loaded page is in one of four forms: its file, its pixels on their way, its pixels, or graphics memory.
struct Texture::Page {
    std::string source;
    PictureInfo info;
    std::string file;
    std::future<std::optional<Bitmap>> decoding;
    std::optional<Bitmap> pixels;
    Gl::TextureId id = 0;
    bool loaded = false;
    bool repeat = false;
    bool faultReported = false;

    ~Page() { unload(); }

    void markLoaded()
    {
        loaded = true;
        faultReported = false;
        ++loadedPages;
    }

    void unload()
    {
        loadedPages -= std::exchange(loaded, false);
        Gl::deleteTexture(std::exchange(id, 0));
        std::string().swap(file);
        decoding = {};
        pixels.reset();
    }

    void decodeFile() { decoding = decodeAside(std::exchange(file, {})); }

    std::optional<Bitmap> takePixels()
    {
        if (pixels)
            return std::exchange(pixels, {});
        if (decoding.valid())
            return decoding.get();
        return Bitmap::decode(std::exchange(file, {}));
    }
};

Texture::Texture(std::shared_ptr<Page> page, const Rect& area, const Rect& frame, std::string name)
    : page_(std::move(page))
    , area_(area)
    , frame_(frame)
    , unit_{page_->info.density / page_->info.size.width, page_->info.density / page_->info.size.height}
    , name_(std::move(name))
{
}

Ref<Texture> Texture::whole(std::shared_ptr<Page> page)
{
    page->markLoaded();
    const PictureInfo& info = page->info;
    const Rect all{0, 0, info.size.width / info.density, info.size.height / info.density};
    return make<Texture>(page, all, all, page->source);
}

Ref<Texture> Texture::fromBytes(std::string bytes, std::string source)
{
    const auto info = Bitmap::measure(bytes);
    if (!info) {
        reportUnreadable(source);
        return {};
    }
    auto page = std::make_shared<Page>();
    page->source = std::move(source);
    page->info = *info;
    page->file = std::move(bytes);
    return whole(std::move(page));
}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap)
{
    auto page = std::make_shared<Page>();
    page->info.size = bitmap.size;
    page->pixels = std::move(bitmap);
    return whole(std::move(page));
}

Ref<Texture> Texture::fromColor(int width, int height, Color color, double alpha)
{
    Bitmap bitmap({std::max(width, 1), std::max(height, 1)});
    const Color channels[] = {color >> 16 & 255, color >> 8 & 255, color & 255, 255};
    for (size_t at = 0; at < bitmap.pixels.size(); ++at)
        bitmap.pixels[at] = static_cast<std::uint8_t>(channels[at % 4] * alpha + 0.5);
    return fromBitmap(std::move(bitmap));
}

Ref<Texture> Texture::region(const Rect& area, const std::optional<Rect>& frame, std::string name) const
{
    const Rect onPage{area_.x + area.x, area_.y + area.y, area.width, area.height};
    return make<Texture>(page_, onPage, frame.value_or(Rect{0, 0, area.width, area.height}), std::move(name));
}

void Texture::release()
{
    page_->unload();
}

bool Texture::isLoaded() const
{
    return page_->loaded;
}

bool Texture::refill(std::string bytes)
{
    if (!Bitmap::measure(bytes)) {
        reportUnreadable(page_->source);
        return false;
    }
    page_->unload();
    page_->file = std::move(bytes);
    page_->markLoaded();
    Stage::requestRedraw();
    return true;
}

void Texture::setRepeat(bool repeat)
{
    page_->repeat = repeat;
}

bool Texture::repeats() const
{
    // GLES2 shows black for any other size, and a region at an atlas's edge must not take in the opposite edge.
    const auto wraps = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    const PictureInfo& info = page_->info;
    return page_->repeat && wraps(info.size.width) && wraps(info.size.height)
        && area_ == Rect{0, 0, info.size.width / info.density, info.size.height / info.density};
}

int Texture::livePages()
{
    return loadedPages;
}

unsigned Texture::uploaded() const
{
    return page_->id;
}

bool Texture::decodeAhead() const
{
    Page& page = *page_;
    if (page.id || !isDrawable())
        return page.id != 0;
    if (!page.pixels && !page.decoding.valid())
        page.decodeFile();
    return true;
}

bool Texture::isDrawable() const
{
    Page& page = *page_;
    if (page.faultReported)
        return false;
    if (!page.loaded) {
        page.faultReported = true;
        Faults::content("\"" + name_ + "\" is drawn while its page " + page.source + " is released");
        return false;
    }
    return true;
}

unsigned Texture::upload() const
{
    Page& page = *page_;
    if (page.id || !isDrawable())
        return page.id;
    const auto pixels = page.takePixels();
    page.id = pixels ? Gl::createTexture(*pixels) : 0;
    if (!page.id) {
        page.faultReported = true;
        reportUnreadable(page.source);
    }
    return page.id;
}

} // namespace vaq

#include "display/Texture.h"

#include "base/Faults.h"
#include "base/WorkerPool.h"
#include "display/Opacity.h"
#include "display/Stage.h"
#include "platform/Gl.h"
#include "platform/Memory.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <fmt/format.h>

namespace vaq {
namespace {

int loadedPages = 0;

constexpr std::string_view kUnreadable = "it is damaged, cut short or of an unknown kind";

void reportUnreadable(const std::string& source, std::string_view why = kUnreadable)
{
    Faults::content(fmt::format("cannot read the picture {}: {}", source, why));
}

// Decoding a picture can take longer than a frame may: pages are decoded side by side, away from the frames.
constexpr int kDecoders = 3;
// How long a picture for a screenshot may take to decode before its reader or decoder is taken to be stuck.
constexpr std::chrono::seconds kPictureWait{20};
// Smaller pages whose pixels are at hand, such as a line of text, go to graphics memory in the frame that draws them.
constexpr std::size_t kAtOnceBytes = 256 * 1024;
// Larger ones are copied in parts of about this size, as long as the frame's time for it lasts.
constexpr std::size_t kStreamedBytes = 256 * 1024;
// Pixels decoded ahead of their copy to graphics memory, at most: beyond one page, the next waits for a copy to end.
constexpr std::size_t kDecodedAheadBytes = 8 * 1024 * 1024;
// Where no frame is drawn, pages that are gone or have arrived leave the waiting list as others join it, once it has
// doubled since it was last pruned: a weak reference keeps the whole block of its page.
constexpr std::size_t kLeastWaitingPruned = 64;
std::size_t waitingPrunedAt = kLeastWaitingPruned;

// Pictures from files: what a text or a colour is drawn from keeps full colour.
constexpr PixelFormat kFileFormat = PixelFormat::Rgba4444;

struct Decoded {
    Bitmap pixels;
    Opacity opacity;
};
using Decoding = Pending<std::optional<Decoded>>;

// `read` runs on a decoding thread. The threads live as long as the process.
Decoding decodeAside(Texture::Reader read)
{
    static WorkerPool decoders(kDecoders);
    return Decoding::run(decoders, [read = std::move(read)]() -> std::optional<Decoded> {
        const auto bytes = read();
        auto pixels = bytes ? Bitmap::decode(*bytes, kFileFormat) : std::nullopt;
        if (!pixels)
            return std::nullopt;
        Opacity opacity(*pixels);
        return Decoded{std::move(*pixels), std::move(opacity)};
    });
}

// Handing megabytes of pixels back to the system costs a frame a few milliseconds: a thread of its own does it.
void freeAside(std::optional<Bitmap>& pixels)
{
    static WorkerPool releaser(1);
    releaser.post([bitmap = std::make_shared<Bitmap>(std::move(*pixels))]() mutable { bitmap.reset(); });
    pixels.reset();
}

std::size_t bytesOf(PixelSize size, PixelFormat format)
{
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height)
        * static_cast<std::size_t>(Bitmap::bytesPerPixel(format));
}

} // namespace

// A loaded page is in one of five forms: its file, its pixels on their way, its pixels, its pixels partly copied to
// graphics memory, or graphics memory. An evicted page holds nothing until it is read again.
struct Texture::Page {
    std::string source;
    PictureInfo info;
    PixelFormat format = kFileFormat;
    std::string file;
    Decoding decoding; // dropped, it is abandoned: the frame thread never waits for a page it no longer wants
    std::optional<Bitmap> pixels;
    Opacity opacity; // of the pixels last decoded; it outlasts them
    Gl::TextureId id = 0;
    Texture::Reader reader;
    bool evicted = false;
    int rowsFilled = 0; // of `id`, while `pixels` are still being copied
    bool loaded = false;
    bool repeat = false;
    bool faultReported = false;
    bool streaming = false;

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
        opacity = {};
        rowsFilled = 0;
        streaming = false;
    }

    bool isInGraphicsMemory() const { return id && !pixels; }
    // Decoded or being decoded, but not yet in graphics memory.
    bool isAhead() const { return decoding.valid() || pixels; }
    std::size_t pixelBytes() const { return bytesOf(info.size, format); }
    bool canDecode() const { return !file.empty() || evicted; }
    void decode()
    {
        if (canDecode())
            Memory::setAside(pixelBytes());
        if (!file.empty())
            decoding =
                decodeAside([bytes = std::exchange(file, {})]() mutable { return std::optional(std::move(bytes)); });
        else if (std::exchange(evicted, false))
            decoding = decodeAside(reader);
    }

    void fail(std::string_view why = kUnreadable)
    {
        Gl::deleteTexture(std::exchange(id, 0));
        pixels.reset();
        streaming = false;
        faultReported = true;
        reportUnreadable(source, why);
    }

    // Whether the pixels are at hand; they are taken once they have come.
    bool hasPixels()
    {
        if (pixels)
            return true;
        if (!decoding.valid() || !decoding.isReady())
            return false;
        try {
            if (auto decoded = decoding.take()) {
                pixels = std::move(decoded->pixels);
                opacity = std::move(decoded->opacity);
            }
        } catch (const std::exception& error) {
            fail(error.what());
            return false;
        } catch (...) {
            fail("its reader or decoder failed");
            return false;
        }
        if (!pixels)
            fail();
        return pixels.has_value();
    }

    // Copies at least one row, and about `budget` bytes of them.
    void fill(std::size_t budget)
    {
        const Bitmap& bitmap = *pixels;
        if (!id)
            id = Gl::createTexture(bitmap.size, bitmap.format);
        if (!id)
            return fail();
        const std::size_t rowBytes = bytesOf({bitmap.size.width, 1}, bitmap.format);
        const int rows = std::clamp(static_cast<int>(budget / rowBytes), 1, bitmap.size.height - rowsFilled);
        Gl::fillRows(id, bitmap, rowsFilled, rows);
        rowsFilled += rows;
        if (rowsFilled == bitmap.size.height) {
            freeAside(pixels);
            streaming = false;
        }
    }
};

std::vector<std::weak_ptr<Texture::Page>>& Texture::waitingPages()
{
    static std::vector<std::weak_ptr<Page>> pages;
    return pages;
}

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
    page->format = bitmap.format;
    page->pixels = std::move(bitmap);
    return whole(std::move(page));
}

Ref<Texture> Texture::fromColor(int width, int height, Color color, double alpha)
{
    Bitmap bitmap({std::max(width, 1), std::max(height, 1)});
    const Color channels[] = {color >> 16 & 255, color >> 8 & 255, color & 255, 255};
    for (size_t at = 0; at < bitmap.pixels.size(); ++at)
        bitmap.pixels[at] = static_cast<std::uint8_t>(channels[at % 4] * alpha + 0.5);
    const PixelSize size = bitmap.size;
    Ref<Texture> texture = fromBitmap(std::move(bitmap));
    if (alpha >= 1)
        texture->page_->opacity = Opacity::whole(size);
    return texture;
}

Ref<Texture> Texture::region(const Rect& area, const std::optional<Rect>& frame, std::string name) const
{
    const Rect onPage{area_.x + area.x, area_.y + area.y, area.width, area.height};
    return make<Texture>(page_, onPage, frame.value_or(Rect{0, 0, area.width, area.height}), std::move(name));
}

Ref<Texture> Texture::blank(PixelSize size)
{
    auto page = std::make_shared<Page>();
    page->info.size = size;
    page->format = PixelFormat::Rgba8888;
    page->id = Gl::createTexture(size, page->format);
    if (!page->id)
        return {};
    return whole(std::move(page));
}

namespace {
class Leased : public Texture {
public:
    Leased(const Texture& page, const Rect& area, std::function<void()> freed)
        : Texture(*page.region(area))
        , freed_(std::move(freed))
    {
    }
    ~Leased() override { call(freed_); }

private:
    std::function<void()> freed_;
};
} // namespace

Ref<Texture> Texture::lease(const Rect& area, std::function<void()> freed) const
{
    return make<Leased>(*this, area, std::move(freed));
}

void Texture::paste(const Bitmap& bitmap, int x, int y)
{
    if (page_->isInGraphicsMemory())
        Gl::fillArea(page_->id, bitmap, x, y);
}

void Texture::release()
{
    page_->unload();
}

void Texture::setReader(Reader reader)
{
    page_->reader = std::move(reader);
}

void Texture::evict()
{
    Page& page = *page_;
    if (!page.reader || !page.loaded || page.evicted || page.faultReported)
        return;
    Gl::deleteTexture(std::exchange(page.id, 0));
    std::string().swap(page.file);
    page.decoding = {};
    page.pixels.reset();
    page.opacity = {};
    page.rowsFilled = 0;
    page.streaming = false;
    page.evicted = true;
}

bool Texture::hasReader() const
{
    return static_cast<bool>(page_->reader);
}

std::size_t Texture::pageBytes() const
{
    return page_->pixelBytes();
}

bool Texture::isReady() const
{
    return page_->isInGraphicsMemory() || page_->faultReported;
}

bool Texture::isLoaded() const
{
    return page_->loaded;
}

bool Texture::refill(std::string bytes)
{
    const auto info = Bitmap::measure(bytes);
    if (!info) {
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

PixelSize Texture::pagePixels() const
{
    return page_->info.size;
}

bool Texture::isOpaque(int left, int top, int right, int bottom) const
{
    return page_->opacity.isOpaque(left, top, right, bottom);
}

int Texture::livePages()
{
    return loadedPages;
}

void Texture::prepare() const
{
    Page& page = *page_;
    if (page.isInGraphicsMemory() || page.streaming || page.faultReported || !page.loaded)
        return;
    if (!page.pixels && !page.decoding.valid() && !page.canDecode())
        return;
    page.streaming = true;
    if (waitingPages().size() >= waitingPrunedAt)
        dropStreamed();
    waitingPages().push_back(page_);
}

void Texture::decodeAhead()
{
    std::size_t ahead = 0;
    for (const std::weak_ptr<Page>& each : waitingPages()) {
        const auto page = each.lock();
        if (page && page->streaming && page->isAhead())
            ahead += page->pixelBytes();
    }
    for (const std::weak_ptr<Page>& each : waitingPages()) {
        const auto page = each.lock();
        if (!page || !page->streaming || page->isAhead())
            continue;
        const std::size_t bytes = page->pixelBytes();
        if (ahead > 0 && ahead + bytes > kDecodedAheadBytes)
            return;
        page->decode();
        ahead += bytes;
    }
}

unsigned Texture::drawable() const
{
    Page& page = *page_;
    if (page.isInGraphicsMemory())
        return page.id;
    if (!isDrawable())
        return 0;
    if (page.pixels && !page.id && page.pixelBytes() <= kAtOnceBytes) {
        page.id = Gl::createTexture(*page.pixels);
        if (!page.id)
            page.fail();
        page.pixels.reset();
        page.streaming = false;
        return page.id;
    }
    prepare();
    return 0;
}

void Texture::streamPages(std::chrono::microseconds time)
{
    const auto until = std::chrono::steady_clock::now() + time;
    dropStreamed();
    decodeAhead();
    for (const std::weak_ptr<Page>& each : std::vector(waitingPages())) {
        const auto page = each.lock();
        while (page && page->streaming && page->hasPixels() && std::chrono::steady_clock::now() < until)
            page->fill(kStreamedBytes);
        if (page && page->isInGraphicsMemory())
            Stage::requestRedraw();
    }
}

void Texture::dropStreamed()
{
    std::erase_if(waitingPages(), [](const std::weak_ptr<Page>& each) {
        const auto page = each.lock();
        return !page || !page->streaming;
    });
    waitingPrunedAt = std::max(kLeastWaitingPruned, 2 * waitingPages().size());
}

std::size_t Texture::waitingCount()
{
    return waitingPages().size();
}

bool Texture::isStreaming()
{
    return std::ranges::any_of(waitingPages(), [](const std::weak_ptr<Page>& each) {
        const auto page = each.lock();
        return page && page->streaming;
    });
}

bool Texture::finishStreaming()
{
    return finishStreaming(kPictureWait);
}

bool Texture::finishStreaming(std::chrono::milliseconds patience)
{
    Stage::requestRedraw();
    for (dropStreamed(); !waitingPages().empty(); dropStreamed()) {
        decodeAhead();
        const auto page = waitingPages().front().lock();
        if (!page->isAhead())
            page->decode();
        if (page->decoding.valid() && !page->decoding.waitUntil(std::chrono::steady_clock::now() + patience)) {
            Faults::content(
                fmt::format("the picture {} has not been decoded after {} ms: its reader or decoder is stuck",
                    page->source, patience.count()));
            return false;
        }
        if (!page->hasPixels())
            page->streaming = false;
        else
            page->fill(page->pixelBytes());
    }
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

} // namespace vaq

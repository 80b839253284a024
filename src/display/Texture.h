// A picture, or a region of one. Regions share their page: releasing or refilling any of them acts on the whole page.
// A page is decoded on another thread when it is first drawn or prepared, and reaches graphics memory a few rows a
// frame; until then it draws nothing. Sizes are design units: pixels over the file's density.
#pragma once

#include "base/Ref.h"
#include "display/Geometry.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vaq {

struct Bitmap;
struct PixelSize;

class Texture : public Object {
    struct Page;

public:
    // From the content of a PNG or PKM (ETC1) file. Null, after a content fault naming `source`, when it is neither
    // or is cut short. Their pages hold 16 bits a pixel.
    static Ref<Texture> fromBytes(std::string bytes, std::string source);
    static Ref<Texture> fromBitmap(Bitmap bitmap);
    static Ref<Texture> fromColor(int width, int height, Color color, double alpha = 1);
    static Ref<Texture> empty(int width, int height) { return fromColor(width, height, 0, 0); }
    // A page of full colour in graphics memory from the start, for pictures pasted into it; what is not pasted is
    // undefined. Null where the page cannot be made.
    static Ref<Texture> blank(PixelSize size);

    // A part of this texture. `frame` is the picture before its transparent border was trimmed, seen from the
    // region's corner (so its x and y are 0 or negative). Positive ones move the picture up and left of its box.
    Ref<Texture> region(const Rect& area, const std::optional<Rect>& frame = {}, std::string name = {}) const;
    // The same, calling `freed` once nothing refers to the region any more: so a page shared by pictures that come
    // and go knows which of its places are free again.
    Ref<Texture> lease(const Rect& area, std::function<void()> freed) const;
    // Copies `bitmap` into a blank page, with its corner at pixel (x, y) of the page.
    void paste(const Bitmap& bitmap, int x, int y);

    // With the trimmed border.
    double width() const { return frame_.width; }
    double height() const { return frame_.height; }
    // The region's name, or the page's source.
    const std::string& name() const { return name_; }

    // Frees the page's memory. The texture and all built on it stay valid, but drawing it is a fault until a refill.
    void release();
    // Where the page's file can be read again, on another thread; nothing when it cannot. What it throws leaves the
    // page unreadable, as a damaged file does.
    using Reader = std::function<std::optional<std::string>()>;
    void setReader(Reader reader);
    // Frees the page's memory until it is drawn or prepared again, when it is read anew and draws nothing until it has
    // arrived. Only a page with a reader can be evicted.
    void evict();
    bool hasReader() const;
    // In graphics memory, or never to be (a damaged file).
    bool isReady() const;
    // What the page takes in memory once decoded.
    std::size_t pageBytes() const;
    bool isLoaded() const;
    // False, after a content fault, for bytes that are no picture.
    bool refill(std::string bytes);
    // Whether sampling beyond the page's edge wraps round.
    void setRepeat(bool repeat);
    // Starts bringing the page to graphics memory ahead of its first frame, as a loading screen does.
    void prepare() const;

    // Pages that hold memory, for leak checks.
    static int livePages();
    // Entries of the list of pages on their way, those of pages that have gone or arrived included, for leak checks.
    static std::size_t waitingCount();
    // Brings the waiting pages on for about `time`: what one frame may spend on it.
    static void streamPages(std::chrono::microseconds time);
    // Whether pages are still on their way, so that frames must go on until they show.
    static bool isStreaming();
    // Waits until every waiting page is in graphics memory, or has failed: for a picture of the screen. A page that
    // takes longer than `patience` to decode is reported as a fault naming it, and the wait ends there with false;
    // the page goes on decoding.
    static bool finishStreaming();
    static bool finishStreaming(std::chrono::milliseconds patience);

    Texture(std::shared_ptr<Page> page, const Rect& area, const Rect& frame, std::string name);

private:
    friend class Painter;

    static Ref<Texture> whole(std::shared_ptr<Page> page);
    // In the order they were first asked for.
    static std::vector<std::weak_ptr<Page>>& waitingPages();
    static void dropStreamed();
    // Starts decoding the next waiting pages, as far as the pixels held ahead allow.
    static void decodeAhead();
    // The page in graphics memory. 0 while it is on its way, which this starts, or when there is nothing to draw.
    unsigned drawable() const;
    // Reports a page that is drawn after its release, once.
    bool isDrawable() const;
    bool repeats() const;
    // The page's size in pixels, and whether its pixels in [left, right) x [top, bottom) are known to be opaque.
    PixelSize pagePixels() const;
    bool isOpaque(int left, int top, int right, int bottom) const;

    std::shared_ptr<Page> page_;
    Rect area_; // on the page
    Rect frame_;
    Point unit_; // one unit, as a fraction of the page
    std::string name_;
};

} // namespace vaq

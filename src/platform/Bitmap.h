// Pixels in memory, and the picture files that they come from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaq {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PictureInfo {
    PixelSize size;
    double density = 1; // pixels per design unit: a PNG's text chunk "Density", or an ETC1 pair's closing text
    bool isEtc1Pair = false;
};

// Sixteen bits a pixel halve a page's memory; flat, dithered art loses little to them.
enum class PixelFormat { Rgba8888, Rgba4444 };

// The two pictures of an ETC1 pair, each a PKM file's blocks: the colour premultiplied by alpha, and the alpha as grey.
struct Etc1Planes {
    std::string_view color;
    std::string_view alpha;
};

struct Bitmap {
    PixelSize size;
    PixelFormat format = PixelFormat::Rgba8888;
    // Red, green, blue and alpha of each pixel, top row first; the colours are premultiplied by alpha. In 4444, each
    // pixel is a 16-bit number in the machine's order, red in its highest four bits.
    std::vector<std::uint8_t> pixels;

    explicit Bitmap(PixelSize bitmapSize = {}, PixelFormat pixelFormat = PixelFormat::Rgba8888);

    static int bytesPerPixel(PixelFormat format) { return format == PixelFormat::Rgba8888 ? 4 : 2; }
    // The size of a PNG, a PKM (ETC1) file or an ETC1 pair (two PKM files of one size, the second the first's alpha,
    // then optionally "Density", a zero byte and the density), without decoding it. Nothing for any other file, or
    // one cut short.
    static std::optional<PictureInfo> measure(std::string_view bytes);
    // Nothing for anything but an ETC1 pair.
    static std::optional<Etc1Planes> etc1Planes(std::string_view bytes);
    // 4444 is dithered.
    static std::optional<Bitmap> decode(std::string_view bytes, PixelFormat format = PixelFormat::Rgba8888);
    // Leaves alpha out.
    std::string toPng() const;
    // 0xRRGGBB
    std::uint32_t colorAt(int x, int y) const;
};

} // namespace vaq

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
    double density = 1; // pixels per design unit: a PNG's text chunk "Density"
};

// Sixteen bits a pixel halve a page's memory; flat, dithered art loses little to them.
enum class PixelFormat { Rgba8888, Rgba4444 };

struct Bitmap {
    PixelSize size;
    PixelFormat format = PixelFormat::Rgba8888;
    // Red, green, blue and alpha of each pixel, top row first; the colours are premultiplied by alpha. In 4444, each
    // pixel is a 16-bit number in the machine's order, red in its highest four bits.
    std::vector<std::uint8_t> pixels;

    explicit Bitmap(PixelSize bitmapSize = {}, PixelFormat pixelFormat = PixelFormat::Rgba8888);

    static int bytesPerPixel(PixelFormat format) { return format == PixelFormat::Rgba8888 ? 4 : 2; }
    // The size of a PNG or PKM (ETC1) file, without decoding it. Nothing for any other file, or one cut short.
    static std::optional<PictureInfo> measure(std::string_view bytes);
    // 4444 is dithered.
    static std::optional<Bitmap> decode(std::string_view bytes, PixelFormat format = PixelFormat::Rgba8888);
    // Leaves alpha out.
    std::string toPng() const;
    // 0xRRGGBB
    std::uint32_t colorAt(int x, int y) const;
};

} // namespace vaq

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

struct Bitmap {
    PixelSize size;
    // Red, green, blue and alpha of each pixel, top row first; the colours are premultiplied by alpha.
    std::vector<std::uint8_t> pixels;

    explicit Bitmap(PixelSize bitmapSize = {});

    // The size of a PNG or PKM (ETC1) file, without decoding it. Nothing for any other file, or one cut short.
    static std::optional<PictureInfo> measure(std::string_view bytes);
    static std::optional<Bitmap> decode(std::string_view bytes);
    // Leaves alpha out.
    std::string toPng() const;
    // 0xRRGGBB
    std::uint32_t colorAt(int x, int y) const;
};

} // namespace vaq

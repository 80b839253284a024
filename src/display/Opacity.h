// Which pixels of a page are wholly opaque, one bit each. The painter draws what lies on opaque pixels alone without
// blending, which costs the renderer less, and lets it leave out whatever that covers.
#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <vector>

namespace vaq {

class Opacity {
public:
    // Knows of no opaque pixel.
    Opacity() = default;
    explicit Opacity(const Bitmap& bitmap);
    static Opacity whole(PixelSize size);

    // Whether every pixel of [left, right) x [top, bottom), within the page, is opaque. False for an empty box.
    bool isOpaque(int left, int top, int right, int bottom) const;

private:
    enum class Kind { None, All, Some };

    bool isRowOpaque(int y, int left, int right) const;

    PixelSize size_;
    Kind kind_ = Kind::None;
    int wordsPerRow_ = 0;
    std::vector<std::uint64_t> bits_;
};

} // namespace vaq

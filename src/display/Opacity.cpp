/*
 * Reads a bitmap's alpha once and keeps one bit for each pixel, so that a box can be tested 64
 * pixels at a time. A page that is opaque throughout or nowhere keeps only that fact and drops its
 * bits. Queries therefore look at the kind first, and at the bits only for a mixed page.
 */
#include "display/Opacity.h"

#include <algorithm>
#include <cstring>

namespace vaq {
namespace {

constexpr int kBitsPerWord = 64;
constexpr std::uint64_t kFull = ~std::uint64_t{0};
constexpr std::uint16_t kOpaque4444 = 0xF;
constexpr std::uint8_t kOpaque8888 = 255;

bool isOpaquePixel(const Bitmap& bitmap, std::size_t at)
{
    if (bitmap.format == PixelFormat::Rgba8888)
        return bitmap.pixels[at * 4 + 3] == kOpaque8888;
    std::uint16_t value = 0;
    // Copied, since the bytes need not be aligned for a 16-bit read. Alpha is in the lowest four
    // bits.
    std::memcpy(&value, &bitmap.pixels[at * 2], sizeof value);
    return (value & kOpaque4444) == kOpaque4444;
}

// The bits from `first` to `last` of a word, both included.
std::uint64_t span(int first, int last)
{
    // A shift by 64 is undefined, hence the case for the last bit. From 2 to 5 this gives 63
    // without its two lowest bits, 60.
    const std::uint64_t upTo = last == kBitsPerWord - 1 ? kFull : (std::uint64_t{1} << (last + 1)) - 1;
    return upTo & (kFull << first);
}

} // namespace

Opacity::Opacity(const Bitmap& bitmap)
    : size_(bitmap.size)
    , wordsPerRow_((bitmap.size.width + kBitsPerWord - 1) / kBitsPerWord)
{
    // Each row starts on a new word: a width of 100 takes two.
    bits_.assign(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(std::max(size_.height, 0)), 0);
    std::size_t opaque = 0;
    for (int y = 0; y < size_.height; ++y) {
        std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * wordsPerRow_];
        const std::size_t start = static_cast<std::size_t>(y) * size_.width;
        for (int x = 0; x < size_.width; ++x) {
            if (isOpaquePixel(bitmap, start + x)) {
                row[x / kBitsPerWord] |= std::uint64_t{1} << (x % kBitsPerWord);
                ++opaque;
            }
        }
    }
    const auto pixels = static_cast<std::size_t>(std::max(size_.width, 0)) * std::max(size_.height, 0);
    // A page without pixels has to count as None, so that is tested first.
    kind_ = opaque == 0 ? Kind::None : opaque == pixels ? Kind::All : Kind::Some;
    if (kind_ != Kind::Some)
        std::vector<std::uint64_t>().swap(bits_);
}

Opacity Opacity::whole(PixelSize size)
{
    Opacity opacity;
    opacity.size_ = size;
    opacity.kind_ = Kind::All;
    return opacity;
}

bool Opacity::isOpaque(int left, int top, int right, int bottom) const
{
    if (!(left < right && top < bottom) || left < 0 || top < 0 || right > size_.width || bottom > size_.height)
        return false;
    if (kind_ != Kind::Some)
        return kind_ == Kind::All;
    for (int y = top; y < bottom; ++y) {
        if (!isRowOpaque(y, left, right))
            return false;
    }
    return true;
}

bool Opacity::isRowOpaque(int y, int left, int right) const
{
    const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * wordsPerRow_];
    // `right` is excluded, but span() includes its end. From 60 to 130 the bits tested are 60 to
    // 63 of word 0, all of word 1, and 0 and 1 of word 2.
    const int last = right - 1;
    for (int word = left / kBitsPerWord; word <= last / kBitsPerWord; ++word) {
        const int from = word == left / kBitsPerWord ? left % kBitsPerWord : 0;
        const int to = word == last / kBitsPerWord ? last % kBitsPerWord : kBitsPerWord - 1;
        const std::uint64_t wanted = span(from, to);
        if ((row[word] & wanted) != wanted)
            return false;
    }
    return true;
}

} // namespace vaq

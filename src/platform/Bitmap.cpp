#include "platform/Bitmap.h"

#include "base/Text.h"

#include <algorithm>
#include <cstring>
#include <png.h>

namespace vaq {
namespace {

using namespace std::string_view_literals;

constexpr std::uint32_t kMaxSide = 8192;
constexpr auto kPngSignature = "\x89PNG\r\n\x1A\n"sv;
constexpr auto kDensityKey = "Density\0"sv;
constexpr auto kPkmSignature = "PKM 10"sv;
constexpr size_t kPkmHeaderSize = 16;
constexpr size_t kEtcBlockSize = 8;
constexpr int kEtcBlockSide = 4;

std::uint32_t bigEndian(std::string_view bytes, size_t at, size_t count)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<PictureInfo> withSize(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return {};
    return PictureInfo{{static_cast<int>(width), static_cast<int>(height)}};
}

// Walks the chunks (length, type, data, checksum) up to the closing one.
std::optional<PictureInfo> measurePng(std::string_view bytes)
{
    constexpr size_t kChunkOverhead = 12;
    std::optional<PictureInfo> info;
    for (size_t at = kPngSignature.size(); at + kChunkOverhead <= bytes.size();) {
        const size_t length = bigEndian(bytes, at, 4);
        const auto type = bytes.substr(at + 4, 4);
        const auto data = bytes.substr(at + 8, length);
        if (type == "IEND")
            return info;
        if (type == "IHDR" && data.size() >= 8)
            info = withSize(bigEndian(data, 0, 4), bigEndian(data, 4, 4));
        if (type == "tEXt" && info && data.starts_with(kDensityKey)) {
            const double density = toNumber(data.substr(kDensityKey.size()));
            if (density > 0 && density < kMaxSide)
                info->density = density;
        }
        at += length + kChunkOverhead;
    }
    return {};
}

int etcBlocks(int pixels)
{
    return (pixels + kEtcBlockSide - 1) / kEtcBlockSide;
}

size_t pkmLength(PixelSize size)
{
    return kPkmHeaderSize + static_cast<size_t>(etcBlocks(size.width)) * etcBlocks(size.height) * kEtcBlockSize;
}

std::optional<PictureInfo> measurePkm(std::string_view bytes)
{
    if (bytes.size() < kPkmHeaderSize || !bytes.starts_with(kPkmSignature))
        return {};
    const auto info = withSize(bigEndian(bytes, 12, 2), bigEndian(bytes, 14, 2));
    return info && bytes.size() >= pkmLength(info->size) ? info : std::nullopt;
}

// A PKM file, or an ETC1 pair: `planes` gets the pair's two.
std::optional<PictureInfo> measureEtc1(std::string_view bytes, Etc1Planes* planes = nullptr)
{
    auto info = measurePkm(bytes);
    if (!info)
        return {};
    const size_t length = pkmLength(info->size);
    const std::string_view rest = bytes.substr(length);
    if (!rest.starts_with(kPkmSignature))
        return info;
    const auto alpha = measurePkm(rest);
    if (!alpha || alpha->size != info->size)
        return {};
    const std::string_view closing = rest.substr(length);
    if (closing.starts_with(kDensityKey)) {
        const double density = toNumber(closing.substr(kDensityKey.size()));
        if (!(density > 0 && density < kMaxSide))
            return {};
        info->density = density;
    } else if (!closing.empty())
        return {};
    info->isEtc1Pair = true;
    if (planes)
        *planes = {bytes.substr(kPkmHeaderSize, length - kPkmHeaderSize),
            rest.substr(kPkmHeaderSize, length - kPkmHeaderSize)};
    return info;
}

bool decodePng(std::string_view bytes, Bitmap& bitmap)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    image.format = PNG_FORMAT_RGBA;
    if (PNG_IMAGE_SIZE(image) != bitmap.pixels.size()) {
        png_image_free(&image);
        return false;
    }
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return false;
    for (size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        std::uint8_t* pixel = &bitmap.pixels[at];
        if (pixel[3] == 255)
            continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return true;
}

// A block has two halves, each with a base colour and a table of four brightness steps; each pixel picks a step.
void decodeEtcBlock(std::uint32_t head, std::uint32_t picks, Bitmap& bitmap, int left, int top)
{
    static constexpr int kSteps[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};
    const bool differential = head & 2;
    const bool stacked = head & 1;

    int base[2][3];
    for (int channel = 0; channel < 3; ++channel) {
        const int bits = head >> (24 - 8 * channel) & 0xFF;
        if (differential) {
            const int first = bits >> 3;
            const int second = (first + (bits & 3) - (bits & 4)) & 31;
            base[0][channel] = first << 3 | first >> 2;
            base[1][channel] = second << 3 | second >> 2;
        } else {
            base[0][channel] = (bits >> 4) * 17;
            base[1][channel] = (bits & 15) * 17;
        }
    }
    for (int y = 0; y < std::min(kEtcBlockSide, bitmap.size.height - top); ++y) {
        for (int x = 0; x < std::min(kEtcBlockSide, bitmap.size.width - left); ++x) {
            const int half = (stacked ? y : x) / 2;
            const int bit = x * kEtcBlockSide + y;
            const int size = kSteps[head >> (half ? 2 : 5) & 7][picks >> bit & 1];
            const int step = picks >> (bit + 16) & 1 ? -size : size;
            std::uint8_t* pixel = &bitmap.pixels[(static_cast<size_t>(top + y) * bitmap.size.width + left + x) * 4];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(std::clamp(base[half][channel] + step, 0, 255));
            pixel[3] = 255;
        }
    }
}

// From the blocks, without the header.
void decodeEtcBlocks(std::string_view blocks, Bitmap& bitmap)
{
    size_t at = 0;
    for (int top = 0; top < bitmap.size.height; top += kEtcBlockSide) {
        for (int left = 0; left < bitmap.size.width; left += kEtcBlockSide, at += kEtcBlockSize)
            decodeEtcBlock(bigEndian(blocks, at, 4), bigEndian(blocks, at + 4, 4), bitmap, left, top);
    }
}

void decodeEtc1Pair(const Etc1Planes& planes, Bitmap& bitmap)
{
    decodeEtcBlocks(planes.color, bitmap);
    Bitmap alpha(bitmap.size);
    decodeEtcBlocks(planes.alpha, alpha);
    for (size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        const std::uint8_t opacity = alpha.pixels[at + 1];
        bitmap.pixels[at + 3] = opacity;
        // Each half is compressed on its own, so a colour may come out above its alpha.
        for (int channel = 0; channel < 3; ++channel)
            bitmap.pixels[at + channel] = std::min(bitmap.pixels[at + channel], opacity);
    }
}

// An ordered dither keeps gradients smooth to the eye; a colour never rises above its alpha.
Bitmap toRgba4444(const Bitmap& full)
{
    static constexpr int kThresholds[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    constexpr int kLevels = 15;
    constexpr int kThresholdStep = 16;
    Bitmap packed(full.size, PixelFormat::Rgba4444);
    const auto quantize = [](int value, int threshold) { return (value * kLevels + threshold) / 255; };
    for (int y = 0; y < full.size.height; ++y) {
        for (int x = 0; x < full.size.width; ++x) {
            const size_t at = static_cast<size_t>(y) * full.size.width + x;
            const std::uint8_t* pixel = &full.pixels[at * 4];
            const int threshold = kThresholds[y & 3][x & 3] * kThresholdStep + kThresholdStep / 2;
            const int alpha = quantize(pixel[3], threshold);
            std::uint16_t value = static_cast<std::uint16_t>(alpha);
            for (int channel = 0; channel < 3; ++channel)
                value |= static_cast<std::uint16_t>(
                    std::min(quantize(pixel[channel], threshold), alpha) << (12 - 4 * channel));
            std::memcpy(&packed.pixels[at * 2], &value, sizeof value);
        }
    }
    return packed;
}

} // namespace

Bitmap::Bitmap(PixelSize bitmapSize, PixelFormat pixelFormat)
    : size(bitmapSize)
    , format(pixelFormat)
    , pixels(static_cast<size_t>(size.width) * size.height * bytesPerPixel(pixelFormat))
{
}

std::optional<PictureInfo> Bitmap::measure(std::string_view bytes)
{
    if (bytes.starts_with(kPngSignature))
        return measurePng(bytes);
    return measureEtc1(bytes);
}

std::optional<Etc1Planes> Bitmap::etc1Planes(std::string_view bytes)
{
    Etc1Planes planes;
    const auto info = measureEtc1(bytes, &planes);
    return info && info->isEtc1Pair ? std::optional(planes) : std::nullopt;
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, PixelFormat format)
{
    Etc1Planes planes;
    const auto info = bytes.starts_with(kPngSignature) ? measurePng(bytes) : measureEtc1(bytes, &planes);
    if (!info)
        return {};
    Bitmap bitmap(info->size);
    if (info->isEtc1Pair)
        decodeEtc1Pair(planes, bitmap);
    else if (bytes.starts_with(kPkmSignature))
        decodeEtcBlocks(bytes.substr(kPkmHeaderSize), bitmap);
    else if (!decodePng(bytes, bitmap))
        return {};
    if (format == PixelFormat::Rgba4444)
        return toRgba4444(bitmap);
    return bitmap;
}

std::string Bitmap::toPng() const
{
    std::vector<std::uint8_t> colors;
    colors.reserve(pixels.size());
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += 4)
        colors.insert(colors.end(), pixel, pixel + 3);

    png_image image{.version = PNG_IMAGE_VERSION,
        .width = static_cast<png_uint_32>(size.width),
        .height = static_cast<png_uint_32>(size.height),
        .format = PNG_FORMAT_RGB,
        .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(length, '\0');
    const bool written = png_image_write_to_memory(&image, file.data(), &length, 0, colors.data(), 0, nullptr);
    file.resize(written ? length : 0);
    return file;
}

std::uint32_t Bitmap::colorAt(int x, int y) const
{
    const size_t pixel = static_cast<size_t>(y) * size.width + x;
    if (format == PixelFormat::Rgba4444) {
        std::uint16_t value = 0;
        std::memcpy(&value, &pixels.at(pixel * 2), sizeof value);
        const auto channel = [&](int shift) { return static_cast<std::uint32_t>((value >> shift & 15) * 17); };
        return channel(12) << 16 | channel(8) << 8 | channel(4);
    }
    const size_t at = pixel * 4;
    return static_cast<std::uint32_t>(pixels.at(at) << 16 | pixels[at + 1] << 8 | pixels[at + 2]);
}

} // namespace vaq

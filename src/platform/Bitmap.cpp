/*
 * Measures PNG and PKM files, decodes them into premultiplied pixels, and writes or samples the
 * result. Decoding begins with the measuring pass, whose size limits and, for PKM, length check
 * the decoders then rely on. A PNG wanted in 4444 is first tried row by row through one small
 * buffer. If that fails, it is decoded whole and packed afterwards, the way PKM pictures take too.
 * Both ways to 4444 share the same row packing, so the dither comes out the same.
 */
#include "platform/Bitmap.h"

#include "base/Text.h"

#include <algorithm>
#include <csetjmp>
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

// Reads up to four bytes, highest first: 01 02 gives 258. `at` must not lie past the end, where
// substr throws; a range that runs over the end is cut, so the callers check lengths first.
std::uint32_t bigEndian(std::string_view bytes, size_t at, size_t count)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<PictureInfo> withSize(std::uint32_t width, std::uint32_t height)
{
    // With both sides at most 8192, a full-colour picture takes at most 268,435,456 bytes, so
    // later sums on sizes stay within range.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return {};
    return PictureInfo{{static_cast<int>(width), static_cast<int>(height)}};
}

// Walks the chunks (length, type, data, checksum) up to the closing one.
std::optional<PictureInfo> measurePng(std::string_view bytes)
{
    // Four bytes each for length, type and checksum. The loop condition asks for all twelve, so
    // the reads of length and type stay inside the bytes.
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
        // Taken only after a valid IHDR, since a header read later would replace `info` and its
        // density. The key includes the zero byte that ends a keyword in a tEXt chunk, so a longer
        // keyword with the same beginning does not match.
        if (type == "tEXt" && info && data.starts_with(kDensityKey)) {
            const double density = toNumber(data.substr(kDensityKey.size()));
            if (density > 0 && density < kMaxSide)
                info->density = density;
        }
        // A length that points past the end stops the loop, and the file counts as cut short
        // because IEND was not reached.
        at += length + kChunkOverhead;
    }
    return {};
}

// Rounds up, as a block at the edge is stored whole: 4 pixels need 1 block, 5 need 2.
int etcBlocks(int pixels)
{
    return (pixels + kEtcBlockSide - 1) / kEtcBlockSide;
}

std::optional<PictureInfo> measurePkm(std::string_view bytes)
{
    if (bytes.size() < kPkmHeaderSize)
        return {};
    const auto info = withSize(bigEndian(bytes, 12, 2), bigEndian(bytes, 14, 2));
    if (!info)
        return {};
    // For 10 by 5 pixels this is 3 * 2 = 6 blocks, so at least 16 + 48 = 64 bytes. Bytes beyond
    // that are accepted.
    const size_t blocks = static_cast<size_t>(etcBlocks(info->size.width)) * etcBlocks(info->size.height);
    return bytes.size() >= kPkmHeaderSize + blocks * kEtcBlockSize ? info : std::nullopt;
}

void premultiply(std::uint8_t* pixels, size_t count)
{
    for (std::uint8_t* pixel = pixels; pixel < pixels + count * 4; pixel += 4) {
        if (pixel[3] == 255)
            continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. No
        // colour can end above its alpha, which packRow builds on.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
}

bool decodePng(std::string_view bytes, Bitmap& bitmap)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    image.format = PNG_FORMAT_RGBA;
    // The size macro counts with the format just set, so this compares bytes of RGBA. Leaving
    // before png_image_finish_read means freeing the image here; that call frees it by itself,
    // even when it fails.
    if (PNG_IMAGE_SIZE(image) != bitmap.pixels.size()) {
        png_image_free(&image);
        return false;
    }
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return false;
    premultiply(bitmap.pixels.data(), bitmap.pixels.size() / 4);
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
            // Five bits of base and a signed three-bit difference. Bits 0x87 give first 16 and
            // second 16 + 3 - 4 = 15; repeating the top bits widens them to 132 and 123.
            const int second = (first + (bits & 3) - (bits & 4)) & 31;
            base[0][channel] = first << 3 | first >> 2;
            base[1][channel] = second << 3 | second >> 2;
        } else {
            // Two separate four-bit colours, widened by 17 so that 15 becomes 255: 0xA3 gives 170
            // and 51.
            base[0][channel] = (bits >> 4) * 17;
            base[1][channel] = (bits & 15) * 17;
        }
    }
    // Blocks at the right and bottom edges may reach outside the picture. At width 10 the third
    // block starts at 8 and writes two columns; more would run into the next row or past the
    // buffer.
    for (int y = 0; y < std::min(kEtcBlockSide, bitmap.size.height - top); ++y) {
        for (int x = 0; x < std::min(kEtcBlockSide, bitmap.size.width - left); ++x) {
            const int half = (stacked ? y : x) / 2;
            // Pixels are numbered down the columns: x 1, y 2 is number 6. Bit 6 of `picks` then
            // chooses the smaller or larger step, and bit 22 its sign.
            const int bit = x * kEtcBlockSide + y;
            const int size = kSteps[head >> (half ? 2 : 5) & 7][picks >> bit & 1];
            const int step = picks >> (bit + 16) & 1 ? -size : size;
            std::uint8_t* pixel = &bitmap.pixels[(static_cast<size_t>(top + y) * bitmap.size.width + left + x) * 4];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(std::clamp(base[half][channel] + step, 0, 255));
            // These blocks carry no alpha, so each pixel is opaque and its colour already counts
            // as premultiplied.
            pixel[3] = 255;
        }
    }
}

void decodePkm(std::string_view bytes, Bitmap& bitmap)
{
    // Blocks lie row by row from the top left, and `at` moves on by one block for each. measurePkm
    // has made sure that all of them are there.
    size_t at = kPkmHeaderSize;
    for (int top = 0; top < bitmap.size.height; top += kEtcBlockSide) {
        for (int left = 0; left < bitmap.size.width; left += kEtcBlockSide, at += kEtcBlockSize)
            decodeEtcBlock(bigEndian(bytes, at, 4), bigEndian(bytes, at + 4, 4), bitmap, left, top);
    }
}

// One row of premultiplied RGBA to 4444. An ordered dither keeps gradients smooth to the eye; its pattern is the
// finest, two pixels square, so that a flat fill shows no grain. A colour never rises above its alpha.
void packRow(const std::uint8_t* full, int y, int width, std::uint8_t* packed)
{
    static constexpr int kThresholds[2][2] = {{0, 2}, {3, 1}};
    constexpr int kLevels = 15;
    constexpr int kThresholdStep = 64;
    const auto quantize = [](int value, int threshold) { return (value * kLevels + threshold) / 255; };
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* pixel = &full[static_cast<size_t>(x) * 4];
        // The thresholds are 32, 160, 224 and 96. A value of 94 lies between levels 5 and 6 and
        // becomes 5, 6, 6 and 5 across the square, while 0 stays 0 and 255 stays 15 at each of
        // them.
        const int threshold = kThresholds[y & 1][x & 1] * kThresholdStep + kThresholdStep / 2;
        const int alpha = quantize(pixel[3], threshold);
        auto value = static_cast<std::uint16_t>(alpha);
        for (int channel = 0; channel < 3; ++channel)
            value |=
                static_cast<std::uint16_t>(std::min(quantize(pixel[channel], threshold), alpha) << (12 - 4 * channel));
        // Copied as bytes because the buffer is one of bytes, not of 16-bit numbers; colorAt reads
        // it back the same way.
        std::memcpy(&packed[static_cast<size_t>(x) * 2], &value, sizeof value);
    }
}

Bitmap toRgba4444(const Bitmap& full)
{
    Bitmap packed(full.size, PixelFormat::Rgba4444);
    const auto width = static_cast<size_t>(full.size.width);
    for (int y = 0; y < full.size.height; ++y)
        packRow(&full.pixels[y * width * 4], y, full.size.width, &packed.pixels[y * width * 2]);
    return packed;
}

struct PngSource {
    std::string_view bytes;
    size_t at = 0;
};

void readPngBytes(png_structp png, png_bytep data, size_t length)
{
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    // `at` never passes the end, so the subtraction cannot wrap. png_error does not return: it
    // jumps to the setjmp in decodePngRows.
    if (source.bytes.size() - source.at < length)
        png_error(png, "cut short");
    std::memcpy(data, source.bytes.data() + source.at, length);
    source.at += length;
}

// Row by row into 4444, so that a large page never needs a full-colour copy beside it. False for a damaged file,
// or an interlaced one, which comes whole only.
bool decodePngRows(std::string_view bytes, Bitmap& bitmap)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<std::uint8_t> row(static_cast<size_t>(bitmap.size.width) * 4);
    PngSource source{bytes};
    // libpng reports a fault by jumping back here; nothing above holds anything that the jump would skip.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readPngBytes);
    png_read_info(png, info);
    // Palette, low-depth, 16-bit and grey pictures all become four bytes a pixel. The filler alpha
    // goes only to pictures that have none of their own.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    const bool whole = png_set_interlace_handling(png) == 1
        && png_get_image_width(png, info) == static_cast<png_uint_32>(bitmap.size.width)
        && png_get_image_height(png, info) == static_cast<png_uint_32>(bitmap.size.height);
    png_read_update_info(png, info);
    // The row size is known only after png_read_update_info has applied the conversions. A
    // different one would let png_read_row write past `row`.
    if (!whole || png_get_rowbytes(png, info) != row.size()) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    const size_t packedRow = static_cast<size_t>(bitmap.size.width) * 2;
    for (int y = 0; y < bitmap.size.height; ++y) {
        png_read_row(png, row.data(), nullptr);
        premultiply(row.data(), static_cast<size_t>(bitmap.size.width));
        packRow(row.data(), y, bitmap.size.width, &bitmap.pixels[y * packedRow]);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

// `size` is declared before `pixels`, so it is set when the byte count is taken from it. The
// pixels start as zeros, which is transparent black.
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
    return bytes.starts_with(kPkmSignature) ? measurePkm(bytes) : std::nullopt;
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, PixelFormat format)
{
    const auto info = measure(bytes);
    if (!info)
        return {};
    // A failed attempt drops the partly filled bitmap and goes on to the whole decoding below,
    // which can still read an interlaced file.
    if (format == PixelFormat::Rgba4444 && bytes.starts_with(kPngSignature)) {
        Bitmap packed(info->size, format);
        if (decodePngRows(bytes, packed))
            return packed;
    }
    Bitmap bitmap(info->size);
    if (bytes.starts_with(kPkmSignature))
        decodePkm(bytes, bitmap);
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
    // An upper bound, so one write is enough. The call then sets `length` to the bytes used and
    // the string is cut to it; a failure gives an empty string.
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
        // Widens four bits to eight: 10 becomes 170 and 15 becomes 255. The colour stays
        // premultiplied.
        const auto channel = [&](int shift) { return static_cast<std::uint32_t>((value >> shift & 15) * 17); };
        return channel(12) << 16 | channel(8) << 8 | channel(4);
    }
    const size_t at = pixel * 4;
    return static_cast<std::uint32_t>(pixels.at(at) << 16 | pixels[at + 1] << 8 | pixels[at + 2]);
}

} // namespace vaq

/*
 * Holds pixels as 32-bit words and moves them between memory, PNG and ETC1. PNG goes through
 * libpng in memory, while ETC1 needs an external tool and a temporary folder. Pages are built by
 * reading pictures back with fromPng, copying them with place and writing the result with toPng.
 * Failures are reported as PackError.
 */
#include "tools/pack/Bitmap.h"

#include "tools/pack/Expression.h"
#include "tools/pack/Files.h"

#include <algorithm>
#include <bit>
#include <glib.h>
#include <png.h>

namespace vaq::pack {

// On such a machine the word 0xAARRGGBB lies in memory as blue, green, red, alpha, which is what
// both PNG directions below rely on.
static_assert(std::endian::native == std::endian::little, "pixels are handed to libpng as BGRA bytes");

Bitmap::Bitmap(int width, int height)
    : width(width)
    , height(height)
    , pixels(static_cast<size_t>(width) * height)
{
}

Bitmap Bitmap::fromPng(const std::string& bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // The format has to be set between the two calls: the first fills in the size, the second
        // converts the pixels to this layout.
        image.format = PNG_FORMAT_BGRA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
            return bitmap;
    }
    throw PackError(std::string("a cached picture is damaged (") + image.message + "); empty the cache");
}

void Bitmap::place(const Bitmap& source, int x, int y)
{
    // Runs one row past the top and the bottom, where the clamp repeats the edge row. A source 4
    // high placed at y 2 writes rows 1 to 6, so the target needs a free pixel on every side.
    for (int row = -1; row <= source.height; ++row) {
        const uint32_t* from = &source.pixels[std::clamp(row, 0, source.height - 1) * source.width];
        uint32_t* to = &pixels[(y + row) * width + x];
        std::copy_n(from, source.width, to);
        // The sides are repeated as well, so that sampling slightly outside the region still finds
        // its edge colour.
        to[-1] = from[0];
        to[source.width] = from[source.width - 1];
    }
}

std::string Bitmap::toPng(double density) const
{
    std::string bytes;
    // An error handler of libpng must not return, so this one leaves by throwing.
    const auto fail = [](png_structp, png_const_charp message) { throw PackError(message); };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto collect = [](png_structp writer, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), size);
    };
    // The empty flush function is needed: without one libpng would use its default, which takes
    // the string's pointer for a FILE.
    png_set_write_fn(png, &bytes, collect, [](png_structp) {});
    // Quick to write and to read; the pack is never downloaded.
    png_set_compression_level(png, 2);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    // Density 1 is left unsaid, so a PNG without this text has density 1.
    if (density != 1) {
        std::string key = "Density";
        std::string value = numberText(density);
        png_text text{};
        text.compression = PNG_TEXT_COMPRESSION_NONE;
        text.key = key.data();
        text.text = value.data();
        png_set_text(png, info, &text, 1);
    }
    png_write_info(png, info);
    // The header declares RGBA, so libpng is told to swap red and blue while it writes the rows.
    png_set_bgr(png);
    for (int row = 0; row < height; ++row)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[row * width]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string Bitmap::toEtc1() const
{
    gchar* made = g_dir_make_tmp("vaq-pack-XXXXXX", nullptr);
    if (!made)
        throw PackError("no temporary folder can be made");
    // Copies the name before the string from GLib is freed.
    const fs::path folder = made;
    g_free(made);
    const fs::path input = folder / "in.png";
    const fs::path output = folder / "out.pkm";
    writeFile(input, toPng());

    const char* command[] = {"etc1tool", input.c_str(), "--encode", "-o", output.c_str(), nullptr};
    // The exit status is not asked for; what counts is whether the output file exists and has
    // content.
    g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr);
    const std::string bytes = fs::exists(output) ? readFile(output) : "";
    // Removed before the check, so the folder does not stay behind when the tool has failed.
    fs::remove_all(folder);
    if (bytes.empty())
        throw PackError("etc1tool is missing or failed");
    return bytes;
}

} // namespace vaq::pack

/*
 * Turns a letters element into a group of SVG paths. Each line of the content is shaped by itself
 * at the shaping size, then all lines share one scale chosen from the wanted size and the width
 * they may fill. The same paths are drawn twice, a wide halo below and the fill on top. Measuring
 * text for a caller goes through the same shaping, but without the width limit.
 */
#include "tools/pack/Letters.h"

#include "tools/pack/Expression.h"

#include <algorithm>
#include <fmt/format.h>
#include <pango/pangocairo.h>

namespace vaq::pack {
namespace {

// Lines are shaped at one large size and scaled, which keeps hinting out of the outlines.
constexpr double kShapingSize = 200;
// In shaping units, so it shrinks with the letters: at size 20 the scale is 0.1 and the stroke is
// 0.5 wide.
constexpr double kThickening = 5; // The face's bold is too light for captions.
constexpr double kLineHeight = 1.4;
constexpr double kMiddleToBaseline = 0.33;

struct Line {
    std::string path; // starts at x 0, with its baseline at y 0
    double width = 0;
};

Line shape(const std::string& text)
{
    // Without bounds: glyphs that lie far outside a surface are left out of the path.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cairo = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* font = pango_font_description_from_string("Laksaman, Droid Sans Fallback Bold");
    pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    // With no current point set, the line starts at 0,0. Only the first line of the layout is
    // taken, so callers split the text beforehand.
    pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(layout, 0));

    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    Line line{"", static_cast<double>(width)};
    cairo_path_t* path = cairo_copy_path(cairo);
    // A header's length counts the header itself, so its points are entries 1 to length - 1 and
    // the next header follows them. The letters "MLCZ" stand in the order of cairo's path types:
    // move, line, curve, close.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        line.path += "MLCZ"[path->data[i].header.type];
        for (int point = 1; point < path->data[i].header.length; ++point)
            line.path += fmt::format("{:.1f} {:.1f} ", path->data[i + point].point.x, path->data[i + point].point.y);
    }

    cairo_path_destroy(path);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return line;
}

} // namespace

Element outlineLetters(const Element& letters)
{
    std::vector<Line> lines;
    // Starts at 1 so that text without any width does not divide by zero below.
    double widest = 1;
    for (const std::string& text : fields(letters.content(), '\n')) {
        lines.push_back(shape(text));
        widest = std::max(widest, lines.back().width);
    }
    // The smaller scale wins. With size 40, w 300 and a widest line of 2000, 0.15 beats 0.2 and
    // the letters come out at size 30.
    const double scale = std::min(letters.real("size", 22) / kShapingSize, letters.real("w", widest) / widest);
    const double size = scale * kShapingSize;
    const std::string anchor = letters.get("anchor");
    const double share = anchor == "start" || anchor == "left" ? 0 : anchor == "end" || anchor == "right" ? 1 : 0.5;

    Elements paths;
    const double linesAbove = static_cast<double>(lines.size() - 1) / 2;
    // Centres the block of lines on y. Two lines of size 20 at y 100 get their baselines at 92.6
    // and 120.6.
    double baseline = letters.real("y") + size * (kMiddleToBaseline - kLineHeight * linesAbove);
    for (const Line& line : lines) {
        const double x = letters.real("x") - share * line.width * scale;
        paths.push_back(
            {"path", {{"d", line.path}, {"transform", fmt::format("translate({} {}) scale({})", x, baseline, scale)}}});
        baseline += size * kLineHeight;
    }
    const auto layer = [&](const std::string& paint, double strokeWidth) {
        return Element{"g", {{"fill", paint}, {"stroke", paint}, {"stroke-width", numberText(strokeWidth)}}, paths};
    };

    Element group{"g", {{"stroke-linejoin", "round"}}};
    for (const char* passed : {"transform", "opacity", "filter"}) {
        if (letters.find(passed))
            group.set(passed, letters.get(passed));
    }
    // Each path's own scale also shrinks its stroke, so the width is divided by the scale first to
    // come out in picture units.
    const double haloWidth = letters.real("haloWidth", 1.5 + size / 12) / scale;
    group.children = {layer(letters.get("halo", "#24160f"), kThickening + haloWidth),
        layer(letters.get("fill", "#fff4d6"), kThickening)};
    return group;
}

double lettersWidth(const std::string& text, double size)
{
    return shape(text).width * size / kShapingSize;
}

} // namespace vaq::pack

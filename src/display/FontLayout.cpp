// Text in an installed font: shaped and wrapped by Pango in design units, so that it breaks alike at every window size,
// and rasterised by Cairo at the scale at which it is drawn.
#include "base/Text.h"
#include "display/Painter.h"
#include "display/Stage.h"
#include "display/TextLayout.h"
#include "display/TextPages.h"
#include "display/Texture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <numbers>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace vaq {
namespace {

// Sizes throughout the game assume a small face; these two fit the default font to them.
constexpr double kEmPerSize = 0.8;
constexpr double kLinePerSize = 1.25;
constexpr double kBaselineBelowMiddle = 0.33; // in em
// The regular face is too thin over pictures and in small windows; this makes it a medium one.
constexpr double kThickening = 0.013; // in em, on each side
constexpr const char* kDefaultFonts = "Laksaman,Droid Sans Fallback";
constexpr double kMaxPictureSide = 4000;
constexpr gunichar kSaraAm = 0x0E33;
// A picture within this share of the scale it is drawn at is drawn as it is.
constexpr double kSameScale = 1e-4;
// Within this share of the box's width, rounding could break lines otherwise than a layout at another size foretells.
constexpr double kForetoldShare = 0.01;
// Pango loads the fonts anew for every size it meets, at a few milliseconds each, and a screen's first frame meets
// several. Without hinting a layout is the same at every size but for its scale, so every text is laid out at this
// one size and scaled to its own.
constexpr double kLayoutEm = 100;
// In the layout's units, far beyond any text's picture and within Pango's whole numbers.
constexpr double kWidestLayout = 1e6;

template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;

PangoContext* sharedContext()
{
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        pango_context_set_language(made, pango_language_from_string("th"));
        return made;
    }();
    return context;
}

void setSource(cairo_t* canvas, Color color, double alpha)
{
    cairo_set_source_rgba(
        canvas, (color >> 16 & 255) / 255.0, (color >> 8 & 255) / 255.0, (color & 255) / 255.0, alpha);
}

// `unit`: the text's units in one of the layout's.
Rect toRect(const PangoRectangle& r, double unit)
{
    return Matrix{unit / PANGO_SCALE, 0, 0, unit / PANGO_SCALE}.mapRect(
        {1.0 * r.x, 1.0 * r.y, 1.0 * r.width, 1.0 * r.height});
}

// Paints what was drawn since the group was pushed, widened by `reach` to the left and to the right.
void paintGroup(cairo_t* canvas, double reach)
{
    const Owned<cairo_pattern_t, cairo_pattern_destroy> group(cairo_pop_group(canvas));
    for (const double shift : reach > 0 ? std::vector{-reach, 2 * reach} : std::vector{0.0}) {
        cairo_translate(canvas, shift, 0);
        cairo_set_source(canvas, group.get());
        cairo_paint(canvas);
    }
}

// The letters' coverage, with a clear pixel round it so that a sample between pixels never reads outside.
struct Coverage {
    PixelSize size; // of the letters
    std::vector<std::uint8_t> padded;
    int stride() const { return size.width + 2; }
};

// The letters' coverage, moved by `offset` and sampled between pixels, laid over `mask` as a paint laid through
// them would be. Done here rather than by Cairo, whose stamps at fractional offsets cost several times as much.
void stamp(const Coverage& letters, Point offset, std::uint8_t* mask, int stride)
{
    constexpr int kOne = 256; // a whole share, in the fixed point of the weights
    const int left = static_cast<int>(std::floor(offset.x));
    const int up = static_cast<int>(std::floor(offset.y));
    // A pixel's sample lies between the letters' pixels `x - left - 1` and `x - left`, by these shares.
    const int shareX = static_cast<int>(std::lround((offset.x - left) * kOne));
    const int shareY = static_cast<int>(std::lround((offset.y - up) * kOne));
    const PixelSize size = letters.size;
    const int firstX = std::max(0, left);
    const int endX = std::min(size.width, size.width + left + 1);
    const int firstY = std::max(0, up);
    const int endY = std::min(size.height, size.height + up + 1);
    const int pitch = letters.stride();
    for (int y = firstY; y < endY; ++y) {
        std::uint8_t* row = mask + static_cast<std::ptrdiff_t>(y) * stride;
        const std::uint8_t* below = &letters.padded[static_cast<size_t>((y - up + 1) * pitch + firstX - left)];
        const std::uint8_t* above = below - pitch;
        for (int x = firstX, at = 0; x < endX; ++x, ++at) {
            const int top = shareX * above[at] + (kOne - shareX) * above[at + 1];
            const int bottom = shareX * below[at] + (kOne - shareX) * below[at + 1];
            const int cover = (shareY * top + (kOne - shareY) * bottom + kOne * kOne / 2) / (kOne * kOne);
            row[x] = static_cast<std::uint8_t>(cover + (row[x] * (255 - cover) + 127) / 255);
        }
    }
}

// Stamping the letters round a circle is ten times faster than stroking their outlines.
void addShadow(cairo_surface_t* letters, PixelSize size, const TextShadow& shadow, double scale)
{
    cairo_surface_flush(letters);
    Coverage coverage{size, std::vector<std::uint8_t>(static_cast<size_t>(size.width + 2) * (size.height + 2))};
    for (int y = 0; y < size.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(letters) + y * cairo_image_surface_get_stride(letters));
        for (int x = 0; x < size.width; ++x)
            coverage.padded[static_cast<size_t>((y + 1) * coverage.stride() + x + 1)] =
                static_cast<std::uint8_t>(row[x] >> 24);
    }
    const Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, size.width, size.height));
    cairo_surface_flush(mask.get());
    std::uint8_t* pixels = cairo_image_surface_get_data(mask.get());
    const int stride = cairo_image_surface_get_stride(mask.get());
    const Point middle = shadow.offset * scale;
    stamp(coverage, middle, pixels, stride);
    for (double radius = shadow.spread * scale; radius > 0.3; radius -= 2) {
        const int stamps = std::clamp(static_cast<int>(radius * 5), 8, 24);
        for (int index = 0; index < stamps; ++index) {
            const double angle = 2 * std::numbers::pi * index / stamps;
            stamp(coverage, middle + Point{radius * std::cos(angle), radius * std::sin(angle)}, pixels, stride);
        }
    }
    cairo_surface_mark_dirty(mask.get());
    const Canvas canvas(cairo_create(letters));
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_DEST_OVER);
    setSource(canvas.get(), shadow.color, shadow.alpha);
    cairo_mask_surface(canvas.get(), mask.get(), 0, 0);
}

Bitmap toBitmap(cairo_surface_t* surface, PixelSize size)
{
    cairo_surface_flush(surface);
    Bitmap bitmap(size);
    auto out = bitmap.pixels.begin();
    for (int y = 0; y < size.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
        for (const std::uint32_t argb : std::span(row, static_cast<size_t>(size.width))) {
            for (const int shift : {16, 8, 0, 24})
                *out++ = static_cast<std::uint8_t>(argb >> shift);
        }
    }
    return bitmap;
}

class FontLayout : public TextLayout {
public:
    FontLayout(const std::vector<TextSpan>& spans, const TextFormat& format, const Rect& box)
        : TextLayout(format, box)
    {
        lineHeight_ = format.size * kLinePerSize;
        if (std::ranges::all_of(spans, [](const TextSpan& span) { return span.text.empty(); }) || !(format.size > 0))
            return;
        layout_.reset(pango_layout_new(sharedContext()));
        setFont();
        setContent(spans);
        if (format.wrap) {
            pango_layout_set_width(layout_.get(), layoutWidth(std::min(box.width, kMaxPictureSide)));
            pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        }
        for (GSList* entry = pango_layout_get_lines_readonly(layout_.get()); entry; entry = entry->next) {
            PangoRectangle ink;
            PangoRectangle logical;
            auto* line = static_cast<PangoLayoutLine*>(entry->data);
            pango_layout_line_get_extents(line, &ink, &logical);
            lines_.push_back({line, toRect(ink, unit())});
            lineWidths_.push_back(toRect(logical, unit()).width);
        }
    }

    bool draw(Painter& painter, double top) override
    {
        Rect area = inkArea();
        area.y += top;
        if (area.isEmpty() || !painter.canSee(area))
            return true;
        if (!picture_ && !painter.hasTimeForText())
            return false;
        const auto start = std::chrono::steady_clock::now();
        if (updatePicture(pictureScaleFor(painter.scale())))
            painter.spendOnText(std::chrono::steady_clock::now() - start);
        const Matrix& matrix = painter.matrix();

        // On whole pixels the letters stay sharp.
        const Point corner = matrix.map({area.x, area.y});
        const Point snapped = matrix.inverted().map({std::round(corner.x), std::round(corner.y)});
        painter.drawTexture(
            *picture_, {snapped.x, snapped.y, picture_->width() / pictureScale_, picture_->height() / pictureScale_});
        return true;
    }

    void dropPicture() override { picture_ = nullptr; }

    // Lines break at a ratio of the size as they do at the inverse ratio of the width: copies of this layout at two
    // widths foretell it without shaping the text anew at each size.
    bool isSurelyCutOffAt(double size) const override
    {
        if (!layout_ || !(size > 0))
            return false;
        const double ratio = size / format_.size;
        const double lineHeight = size * kLinePerSize;
        std::optional<int> lineCount;
        double widest = kMaxPictureSide;
        for (const double slack : {1 - kForetoldShare, 1 + kForetoldShare}) {
            const Owned<PangoLayout, g_object_unref> scaled(pango_layout_copy(layout_.get()));
            if (format_.wrap) {
                pango_layout_set_width(
                    scaled.get(), layoutWidth(std::min(box_.width, kMaxPictureSide) / ratio * slack));
            }
            const int lines = pango_layout_get_line_count(scaled.get());
            if (lineCount && *lineCount != lines)
                return false;
            lineCount = lines;
            double width = 0;
            for (GSList* entry = pango_layout_get_lines_readonly(scaled.get()); entry; entry = entry->next) {
                PangoRectangle logical;
                pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(entry->data), nullptr, &logical);
                width = std::max(width, toRect(logical, unit()).width);
            }
            widest = std::min(widest, width);
        }
        return shownLines(*lineCount, lineHeight) < *lineCount
            || overflows(widest * ratio, kForetoldShare * box_.width);
    }

    void prepare(double scale) override
    {
        if (inkArea().isEmpty())
            return;
        scale = pictureScaleFor(scale);
        lastScale_ = scale;
        if (!picture_ || std::abs(scale / pictureScale_ - 1) >= kSameScale)
            rasterise(scale);
    }

    // The text's picture, one unit to a pixel, and where its top left lies in the box.
    TextPicture picture() const
    {
        if (inkArea().isEmpty())
            return {Bitmap(), {}, height()};
        return {rasterised(1), {inkArea().x, inkArea().y}, height()};
    }

private:
    struct Line {
        PangoLayoutLine* line;
        Rect ink; // from the start of its baseline
    };

    double em() const { return format_.size * kEmPerSize; }
    double unit() const { return em() / kLayoutEm; }
    // A width of the text's own in the layout's units, within what Pango can hold even for a text of a tiny size.
    int layoutWidth(double width) const { return pango_units_from_double(std::min(width / unit(), kWidestLayout)); }

    void setFont()
    {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        const std::string families = format_.fontName.empty() ? kDefaultFonts : format_.fontName + "," + kDefaultFonts;
        pango_font_description_set_family(font.get(), families.c_str());
        pango_font_description_set_weight(font.get(), format_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font.get(), kLayoutEm * PANGO_SCALE);
        pango_layout_set_font_description(layout_.get(), font.get());
    }

    void setContent(const std::vector<TextSpan>& spans)
    {
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        if (format_.underline)
            pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        std::string text;
        for (const TextSpan& span : spans) {
            const auto start = static_cast<guint>(text.size());
            text += encodeUtf8(decodeUtf8(span.text));
            if (!span.color)
                continue;
            const auto wide = [&](int shift) { return static_cast<guint16>((*span.color >> shift & 255) * 257); };
            PangoAttribute* color = pango_attr_foreground_new(wide(16), wide(8), wide(0));
            color->start_index = start;
            color->end_index = static_cast<guint>(text.size());
            pango_attr_list_insert(attributes.get(), color);
        }
        pango_layout_set_text(layout_.get(), text.c_str(), -1);
        pango_layout_set_attributes(layout_.get(), attributes.get());
    }

    Point baseline(int line) const
    {
        return {leftOf(lineWidths_[static_cast<size_t>(line)]),
            lineTop(line) + lineHeight_ / 2 + kBaselineBelowMiddle * em()};
    }

    // All that is drawn. Thai marks reach beyond their line, so the lines' boxes would not do.
    Rect inkArea() const
    {
        std::optional<Rect> all;
        for (int index = 0, shown = shownLines(); index < shown; ++index) {
            const Rect ink = Matrix().shifted(baseline(index)).mapRect(lines_[static_cast<size_t>(index)].ink);
            if (!ink.isEmpty())
                all = all ? all->united(ink) : ink;
        }
        if (!all)
            return {};
        const double margin = 2 + format_.shadow.spread + format_.shadow.offset.length();
        const double overhang = margin + em() / 4;
        return all->inflated(margin).intersected({-overhang, -1e6, box_.width + 2 * overhang, 2e6});
    }

    // A picture beyond the largest side a texture may have is stretched.
    double pictureScaleFor(double drawnScale) const
    {
        const Rect area = inkArea();
        return std::min(drawnScale, kMaxPictureSide / std::max(area.width, area.height));
    }

    // While the scale keeps changing, as in a zoom, the picture at hand is stretched, within limits. True when it
    // has rasterised the text.
    bool updatePicture(double scale)
    {
        const bool settled = std::exchange(lastScale_, scale) == scale;
        const double stretch = scale / pictureScale_;
        if (picture_ && std::abs(stretch - 1) < kSameScale)
            return false;
        if (picture_ && !settled && stretch > 0.6 && stretch < 1.3) {
            Stage::requestRedraw();
            return false;
        }
        rasterise(scale);
        return true;
    }

    void rasterise(double scale)
    {
        picture_ = TextPages::place(rasterised(scale));
        pictureScale_ = scale;
    }

    Bitmap rasterised(double scale) const
    {
        const Rect area = inkArea();
        const PixelSize size{static_cast<int>(area.width * scale) + 1, static_cast<int>(area.height * scale) + 1};
        const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
        const Canvas canvas(cairo_create(surface.get()));
        cairo_scale(canvas.get(), scale, scale);
        setSource(canvas.get(), format_.color, 1);
        cairo_push_group(canvas.get());
        for (int index = 0, shown = shownLines(); index < shown; ++index) {
            const Point start = baseline(index) - Point{area.x, area.y};
            cairo_save(canvas.get());
            cairo_translate(canvas.get(), start.x, std::round(start.y * scale) / scale);
            cairo_scale(canvas.get(), unit(), unit());
            cairo_move_to(canvas.get(), 0, 0);
            pango_cairo_show_layout_line(canvas.get(), lines_[static_cast<size_t>(index)].line);
            cairo_restore(canvas.get());
        }
        paintGroup(canvas.get(), format_.bold ? 0 : kThickening * em());
        if (format_.shadow.alpha > 0)
            addShadow(surface.get(), size, format_.shadow, scale);
        return toBitmap(surface.get(), size);
    }

    Owned<PangoLayout, g_object_unref> layout_;
    std::vector<Line> lines_;
    Ref<Texture> picture_;
    double pictureScale_ = 1;
    double lastScale_ = 0;
};

} // namespace

std::unique_ptr<TextLayout> layOutText(const std::vector<TextSpan>& spans, const TextFormat& format, const Rect& box)
{
    return std::make_unique<FontLayout>(spans, format, box);
}

TextPicture drawTextPicture(const std::string& text, const TextFormat& format, double width)
{
    return FontLayout({{text, {}}}, format, {0, 0, width, kWidestLayout}).picture();
}

std::vector<size_t> caretStops(const std::string& text)
{
    std::vector<PangoLogAttr> letters(static_cast<size_t>(g_utf8_strlen(text.c_str(), -1)) + 1);
    pango_get_log_attrs(
        text.c_str(), -1, -1, pango_language_from_string("th"), letters.data(), static_cast<int>(letters.size()));
    std::vector<size_t> stops{0};
    const char* at = text.c_str();
    for (size_t index = 1; index < letters.size(); ++index) {
        at = g_utf8_next_char(at);
        // Sara am puts its ring over the letter before it.
        if (letters[index].is_cursor_position && g_utf8_get_char(at) != kSaraAm)
            stops.push_back(static_cast<size_t>(at - text.c_str()));
    }
    return stops;
}

namespace {
using Pattern = Owned<FcPattern, FcPatternDestroy>;

bool isInstalled(const std::string& family)
{
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const Owned<FcObjectSet, FcObjectSetDestroy> families(FcObjectSetBuild(FC_FAMILY, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, pattern.get(), families.get()));
    return fonts && fonts->nfont > 0;
}

struct StandIn {
    bool anyFont = false;
    std::optional<std::string> thaiFamily;
};

// What Pango draws Thai letters with when the families are missing: the first font, in the order in which fontconfig
// falls back from them, that has those letters.
StandIn standIn(const std::string& families)
{
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(families.c_str())));
    const Owned<FcLangSet, FcLangSetDestroy> thai(FcLangSetCreate());
    FcLangSetAdd(thai.get(), reinterpret_cast<const FcChar8*>("th"));
    FcPatternAddLangSet(pattern.get(), FC_LANG, thai.get());
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
    StandIn found{.anyFont = fonts && fonts->nfont > 0};
    for (int index = 0; fonts && index < fonts->nfont && !found.thaiFamily; ++index) {
        FcLangSet* languages = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetLangSet(fonts->fonts[index], FC_LANG, 0, &languages) == FcResultMatch
            && FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("th")) != FcLangDifferentLang
            && FcPatternGetString(fonts->fonts[index], FC_FAMILY, 0, &family) == FcResultMatch)
            found.thaiFamily = reinterpret_cast<const char*>(family);
    }
    return found;
}
} // namespace

std::optional<std::string> fontFault(const std::string& family)
{
    const std::string wanted = split(kDefaultFonts, ",").front();
    if ((!family.empty() && isInstalled(family)) || isInstalled(wanted))
        return std::nullopt;
    const StandIn other = standIn(kDefaultFonts);
    if (other.thaiFamily)
        return fmt::format("cannot find the font {}: Thai texts are set in {} instead", wanted, *other.thaiFamily);
    return fmt::format("cannot find the font {}, nor any other {}", wanted,
        other.anyFont ? "with Thai letters: Thai texts cannot be shown" : "font: every text is blank");
}

namespace {
// Texts of the game's own, in each script that it writes in.
struct Sample {
    const char* script;
    const char* text;
};
constexpr Sample kSamples[] = {{"Thai", "หน้าหลัก ร้านค้า กิจกรรม"}, {"Latin", "Vaq VIP 1440"}};

// The font that the text's first letters are set in, with its file where fontconfig knows it.
std::string fontOf(PangoLayout* layout)
{
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (!line || !line->runs)
        return "no font";
    PangoFont* font = static_cast<PangoGlyphItem*>(line->runs->data)->item->analysis.font;
    if (!font)
        return "no font";
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
    const char* family = pango_font_description_get_family(description.get());
    std::string name = family ? family : "an unnamed font";
    FcChar8* file = nullptr;
    if (PANGO_IS_FC_FONT(font)
        && FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_FILE, 0, &file) == FcResultMatch)
        name += fmt::format(" ({})", reinterpret_cast<const char*>(file));
    return name;
}

// Whether a letter has no glyph in any font at hand: Pango draws a box with its code in place of it.
bool lacksGlyphs(PangoLayout* layout)
{
    for (GSList* entry = pango_layout_get_lines_readonly(layout); entry; entry = entry->next) {
        for (GSList* run = static_cast<PangoLayoutLine*>(entry->data)->runs; run; run = run->next) {
            const PangoGlyphString* glyphs = static_cast<PangoGlyphItem*>(run->data)->glyphs;
            for (int index = 0; index < glyphs->num_glyphs; ++index) {
                if (glyphs->glyphs[index].glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                    return true;
            }
        }
    }
    return false;
}

int inkedPixels(PangoLayout* layout)
{
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const int width = std::clamp(logical.width, 1, static_cast<int>(kMaxPictureSide));
    const int height = std::clamp(logical.height, 1, static_cast<int>(kMaxPictureSide));
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    const Canvas canvas(cairo_create(surface.get()));
    cairo_move_to(canvas.get(), -logical.x, -logical.y);
    pango_cairo_show_layout(canvas.get(), layout);
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    int inked = 0;
    for (int y = 0; data && y < height; ++y)
        inked +=
            static_cast<int>(std::count_if(data + y * stride, data + y * stride + width, [](auto a) { return a; }));
    return inked;
}
} // namespace

std::optional<std::string> blankTextFault(const std::string& family)
{
    // Every weight that texts are set in: each has a file of its own, which may be the damaged one.
    constexpr std::pair<PangoWeight, const char*> kWeights[] = {
        {PANGO_WEIGHT_NORMAL, ""}, {PANGO_WEIGHT_BOLD, "bold "}};
    const std::string families = family.empty() ? kDefaultFonts : family + "," + kDefaultFonts;
    for (const auto& [weight, weightName] : kWeights) {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), families.c_str());
        pango_font_description_set_weight(font.get(), weight);
        pango_font_description_set_absolute_size(font.get(), kLayoutEm * PANGO_SCALE);
        for (const Sample& sample : kSamples) {
            const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(sharedContext()));
            pango_layout_set_font_description(layout.get(), font.get());
            pango_layout_set_text(layout.get(), sample.text, -1);
            if (lacksGlyphs(layout.get()) || inkedPixels(layout.get()) == 0)
                return fmt::format("the font {} draws no letters of the game's {}{} texts, such as \"{}\": they are "
                                   "blank",
                    fontOf(layout.get()), weightName, sample.script, sample.text);
        }
    }
    return std::nullopt;
}

bool addFontFile(const std::string& path)
{
    if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str())))
        return false;
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
    return true;
}

} // namespace vaq

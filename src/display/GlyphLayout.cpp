// Text in a bitmap font.
#include "base/Text.h"
#include "display/BitmapFont.h"
#include "display/Painter.h"
#include "display/TextLayout.h"

namespace vaq {
namespace {

// Sets every line once, in the constructor, with letters placed from the start of their line; draw
// only adds leftOf and lineTop.
class GlyphLayout : public TextLayout {
public:
    GlyphLayout(const BitmapFont& font, std::string_view text, const TextFormat& format, const Rect& box)
        : TextLayout(format, box)
    {
        const double scale = format.size / font.size();
        lineHeight_ = font.lineHeight() * scale;
        if (text.empty())
            return;
        for (const std::string& paragraph : split(text, "\n")) {
            std::string line;
            for (const std::string& word : split(paragraph, " ")) {
                const std::string longer = line.empty() ? word : line + " " + word;
                // The longer line is set from its start, as kerning may change where the word
                // joins. In a box 100 wide, a line of 90 that the next word would take to 130 is
                // closed, and that word begins a new one. A word too wide by itself stays whole,
                // since an empty line can't overflow.
                const bool overflows = format.wrap && !line.empty() && set(font, longer, scale).width > box.width;
                if (overflows)
                    addLine(set(font, line, scale));
                line = overflows ? word : longer;
            }
            addLine(set(font, line, scale));
        }
    }

    bool draw(Painter& painter, double top) override
    {
        for (int index = 0, shown = shownLines(); index < shown; ++index) {
            const Line& line = lines_[static_cast<size_t>(index)];
            // The pair is a copy, so the shifts don't pile up in lines_ over repeated draws.
            for (auto [texture, area] : line.letters) {
                area.x += leftOf(line.width);
                area.y += top + lineTop(index);
                painter.drawTexture(*texture, area, format_.color);
            }
        }
        return true;
    }

private:
    struct Line {
        std::vector<std::pair<Ref<Texture>, Rect>> letters;
        double width = 0;
    };

    // Letters that the font lacks are left out.
    static Line set(const BitmapFont& font, std::string_view text, double scale)
    {
        Line line;
        char32_t before = 0;
        for (const char32_t letter : decodeUtf8(text)) {
            const BitmapFont::Glyph* glyph = font.glyph(letter);
            if (!glyph)
                continue;
            // The width so far is also the pen position. Kerning is looked up by the last letter
            // the font had, and the exchange records this one for the next. From width 20 at scale
            // 0.5, kerning -2 and advance 10 put the letter at 19 plus its offset and leave the
            // width at 24.
            if (const auto kerning = glyph->kerning.find(std::exchange(before, letter));
                kerning != glyph->kerning.end())
                line.width += kerning->second * scale;
            const Point corner = glyph->offset * scale;
            line.letters.push_back({glyph->texture,
                {line.width + corner.x, corner.y, glyph->texture->width() * scale, glyph->texture->height() * scale}});
            line.width += glyph->advance * scale;
        }
        return line;
    }

    void addLine(Line line)
    {
        // Both lists grow together, so an index names the same line in each.
        lineWidths_.push_back(line.width);
        lines_.push_back(std::move(line));
    }

    std::vector<Line> lines_;
};

} // namespace

std::unique_ptr<TextLayout> layOutGlyphs(
    const BitmapFont& font, std::string_view text, const TextFormat& format, const Rect& box)
{
    return std::make_unique<GlyphLayout>(font, text, format, box);
}

} // namespace vaq

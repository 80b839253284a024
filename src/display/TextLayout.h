// A text broken into lines for a box, ready to be measured and drawn. TextField uses it, and the desktop's box its
// picture; screens do not.
#pragma once

#include "display/TextField.h"
#include "platform/Bitmap.h"

#include <string_view>

namespace vaq {

class BitmapFont;

class TextLayout {
public:
    virtual ~TextLayout() = default;

    // `top` is where the first line begins in the box. False when the text has yet to be rasterised and the frame
    // has no time left for it: it then draws nothing.
    virtual bool draw(Painter& painter, double top) = 0;
    // Frees what drawing has built up.
    virtual void dropPicture() {}
    // Builds now what drawing at that scale would.
    virtual void prepare(double /*scale*/) {}
    // True when the text at another size would surely be cut off by the box, told without laying it out at that
    // size; false when it may fit.
    virtual bool isSurelyCutOffAt(double /*size*/) const { return false; }

    // Of the box that it was laid out for.
    double boxWidth() const { return box_.width; }
    int numLines() const { return static_cast<int>(lineWidths_.size()); }
    double lineHeight() const { return lineHeight_; }
    double width() const;
    double height() const { return heightOf(numLines()); }
    double shownHeight() const { return heightOf(shownLines()); }
    bool isCutOff() const;
    // Where a line of that width begins.
    double leftOf(double lineWidth) const;
    // Where lines of that height begin in a box of `boxHeight`.
    double topOf(double linesHeight, double boxHeight) const;

protected:
    TextLayout(const TextFormat& format, const Rect& box)
        : format_(format)
        , box_(box)
    {
    }

    double lineTop(int line) const { return lineTop(line, lineHeight_); }
    double lineTop(int line, double lineHeight) const { return line * (lineHeight + format_.leading); }
    int shownLines() const { return shownLines(numLines(), lineHeight_); }
    // Of `lines` lines so high.
    int shownLines(int lines, double lineHeight) const;
    // Whether a line so wide leaves the box, by more than `margin`.
    bool overflows(double width, double margin = 0) const;

    const TextFormat format_;
    const Rect box_;
    double lineHeight_ = 0;
    std::vector<double> lineWidths_;

private:
    double heightOf(int lines) const { return lines > 0 ? lineTop(lines - 1) + lineHeight_ : 0; }
};

// In an installed font.
std::unique_ptr<TextLayout> layOutText(const std::vector<TextSpan>& spans, const TextFormat& format, const Rect& box);
// In a bitmap font, which breaks lines only at line ends and blanks.
std::unique_ptr<TextLayout> layOutGlyphs(
    const BitmapFont& font, std::string_view text, const TextFormat& format, const Rect& box);

// A text's letters as pixels, for a window that the stage does not draw.
struct TextPicture {
    Bitmap pixels = Bitmap(); // premultiplied, one unit of the text's to a pixel
    Point corner; // where the pixels' top left lies, from the top left of the text's box
    double height = 0; // of its lines
};
// In an installed font, broken into lines of at most `width` and aligned in them as the format says.
TextPicture drawTextPicture(const std::string& text, const TextFormat& format, double width);

// The byte offsets at which a caret may stand, from 0 to the text's size: never inside a cluster.
std::vector<size_t> caretStops(const std::string& text);
bool addFontFile(const std::string& path);
// What keeps texts in `family`, or in the default fonts that stand in for it, from being drawn as they should.
std::optional<std::string> fontFault(const std::string& family);
// Nothing when samples of the game's Thai and Latin texts draw letters in `family` and the fonts that stand in for it.
std::optional<std::string> blankTextFault(const std::string& family);

} // namespace vaq

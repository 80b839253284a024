/*
 * Works out from the line widths, line height and box how many lines show, whether text is cut
 * off, and where aligned lines begin.
 */
#include "display/TextLayout.h"

#include <algorithm>

namespace vaq {
namespace {

// The bottom of a line is empty but for the lowest marks, and may hang out of the box.
constexpr double kNeededPartOfLine = 0.8;
constexpr double kWidthTolerance = 0.5;

} // namespace

double TextLayout::width() const
{
    return lineWidths_.empty() ? 0 : std::ranges::max(lineWidths_);
}

int TextLayout::shownLines(int lines, double lineHeight) const
{
    // The first line counts as shown even in a box too low for it.
    int shown = std::min(lines, 1);
    // In a box 50 high, with lines of 20 and no leading, a third line needs 40 + 16 = 56, so two
    // show.
    while (shown < lines && lineTop(shown, lineHeight) + kNeededPartOfLine * lineHeight <= box_.height)
        ++shown;
    return shown;
}

bool TextLayout::isCutOff() const
{
    return shownLines() < numLines() || overflows(width());
}

bool TextLayout::overflows(double width, double margin) const
{
    return width > box_.width + kWidthTolerance + margin;
}

double TextLayout::leftOf(double lineWidth) const
{
    // Negative for a line wider than the box: centred, it then hangs out equally on both sides.
    const double room = box_.width - lineWidth;
    return format_.hAlign == HAlign::Left ? 0 : format_.hAlign == HAlign::Center ? room / 2 : room;
}

double TextLayout::topOf(double linesHeight, double boxHeight) const
{
    const double room = boxHeight - linesHeight;
    return format_.vAlign == VAlign::Top ? 0 : format_.vAlign == VAlign::Center ? room / 2 : room;
}

} // namespace vaq

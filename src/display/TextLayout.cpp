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

int TextLayout::shownLines() const
{
    int lines = std::min(numLines(), 1);
    while (lines < numLines() && lineTop(lines) + kNeededPartOfLine * lineHeight_ <= box_.height)
        ++lines;
    return lines;
}

bool TextLayout::isCutOff() const
{
    return shownLines() < numLines() || width() > box_.width + kWidthTolerance;
}

double TextLayout::leftOf(double lineWidth) const
{
    const double room = box_.width - lineWidth;
    return format_.hAlign == HAlign::Left ? 0 : format_.hAlign == HAlign::Center ? room / 2 : room;
}

double TextLayout::topOf(double linesHeight, double boxHeight) const
{
    const double room = boxHeight - linesHeight;
    return format_.vAlign == VAlign::Top ? 0 : format_.vAlign == VAlign::Center ? room / 2 : room;
}

} // namespace vaq

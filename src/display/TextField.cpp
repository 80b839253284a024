#include "display/TextField.h"

#include "display/BitmapFont.h"
#include "display/TextLayout.h"

namespace vaq {
namespace {

constexpr double kSmallestAutoSize = 8;
constexpr double kAutoScaleStep = 0.94;
constexpr double kEndless = 1e9;

} // namespace

TextField::TextField(
    double width, double height, std::string text, std::string fontName, double size, Color color, bool bold)
    : Boxed(width, height)
    , format_{std::move(fontName), size, color, bold}
{
    setText(std::move(text));
    removedFromStage.connect(this, &TextField::dropPicture);
}

TextField::~TextField() = default;

bool TextField::registerFont(const std::string& path)
{
    return addFontFile(path);
}

void TextField::setSpans(std::vector<TextSpan> spans)
{
    text_.clear();
    for (const TextSpan& span : spans)
        text_ += span.text;
    restyle(spans_, spans);
}

void TextField::setAlign(HAlign horizontal, VAlign vertical)
{
    setHAlign(horizontal);
    setVAlign(vertical);
}

void TextField::setAutoHeight(bool autoHeight)
{
    restyle(autoHeight_, autoHeight);
}

void TextField::setHalo(Color color, double alpha, double spread)
{
    restyle(format_.shadow, TextShadow{color, alpha, spread});
}

void TextField::setShadow(Color color, double alpha, Point offset)
{
    restyle(format_.shadow, TextShadow{color, alpha, 0.5, offset});
}

Rect TextField::textBounds() const
{
    const TextLayout& lines = layout();
    return {lines.leftOf(lines.width()), top(), lines.width(), lines.height()};
}

int TextField::numLines() const
{
    return layout().numLines();
}

bool TextField::isCutOff() const
{
    return layout().isCutOff();
}

void TextField::prepare(double scale) const
{
    layout().prepare(scale);
}

void TextField::draw(Painter& painter)
{
    layout().draw(painter, top());
}

void TextField::onResized()
{
    onChanged();
}

void TextField::onChanged()
{
    layout_.reset();
    invalidate();
    if (autoHeight_)
        setHeight(layout().height());
}

void TextField::dropPicture()
{
    if (layout_)
        layout_->dropPicture();
}

TextLayout& TextField::layout() const
{
    if (layout_)
        return *layout_;
    const auto font = BitmapFont::find(format_.fontName);
    const Rect room{0, 0, box().width, autoHeight_ ? kEndless : box().height};
    for (TextFormat format = format_;; format.size *= kAutoScaleStep) {
        layout_ = font ? layOutGlyphs(*font, text_, format, room) : layOutText(spans_, format, room);
        if (!format.autoScale || format.size <= kSmallestAutoSize || !layout_->isCutOff())
            return *layout_;
    }
}

double TextField::top() const
{
    return layout().topOf(layout().shownHeight(), box().height);
}

} // namespace vaq

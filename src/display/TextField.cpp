/*
 * Lays text out on demand and spreads the cost of new texts over several frames. A setter that
 * really changes something drops the cached layout, and the next call that needs it builds
 * another. A field that the painter has no time for draws nothing, joins one queue shared by all
 * fields and asks for a further frame. Before each frame, prepareWaiting works through that queue
 * while time lasts, or empties it at once after finishWaiting.
 */
#include "display/TextField.h"

#include "display/BitmapFont.h"
#include "display/Painter.h"
#include "display/Stage.h"
#include "display/TextLayout.h"

#include <chrono>
#include <deque>

namespace vaq {
namespace {

// Shrinking ends with the first size at or below this, so the last one may lie a little under it:
// from 24, the eighteenth step gives about 7.88.
constexpr double kSmallestAutoSize = 8;
constexpr double kAutoScaleStep = 0.94;
constexpr double kEndless = 1e9;

struct Waiting {
    // Weak, so that the queue does not keep a discarded field alive.
    Weak<TextField> field;
    double scale = 1;
    bool inView = false;
};

// Oldest first.
std::deque<Waiting>& waitingTexts()
{
    static std::deque<Waiting> texts;
    return texts;
}

// Set by finishWaiting and used up by the next prepareWaiting, so it holds for one frame.
bool& finishing()
{
    static bool next = false;
    return next;
}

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

std::optional<std::string> TextField::fontFault(const std::string& family)
{
    return vaq::fontFault(family);
}

std::optional<std::string> TextField::blankTextFault(const std::string& family)
{
    return vaq::blankTextFault(family);
}

void TextField::setSpans(std::vector<TextSpan> spans)
{
    // Rebuilt before restyle, which may lay the text out at once; bitmap fonts read text_, not the
    // spans.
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
    const bool laidOut = layout_ != nullptr;
    // Only a field with no layout that was never drawn is put off whole. The others go on, so that
    // a visible text does not vanish when it changes.
    if (!laidOut && !isDrawn_ && !painter.hasTimeForText())
        return wait(painter.scale(), false);
    const auto start = std::chrono::steady_clock::now();
    TextLayout& lines = layout();
    const auto layingOut = std::chrono::steady_clock::now() - start;
    // Its own layout, like the frame's first text, leaves it time to be rasterised too.
    const bool wasUnhurried = painter.setUnhurried(false);
    // The raised setting is for this field alone; the former value goes back right after the draw.
    painter.setUnhurried(wasUnhurried || isDrawn_);
    const bool drawn = lines.draw(painter, top());
    painter.setUnhurried(wasUnhurried);
    // Booked after the draw, so that the layout does not use up the time for rasterising the same
    // text. A layout that existed before costs nothing here.
    if (!laidOut)
        painter.spendOnText(layingOut);
    if (drawn)
        isDrawn_ = true;
    else
        wait(painter.scale(), true);
}

void TextField::wait(double scale, bool inView)
{
    Stage::requestRedraw();
    // One entry for each field: while it waits, further calls only ask for a redraw, and the first
    // entry keeps its place, scale and `inView`.
    if (std::exchange(waiting_, true))
        return;
    waitingTexts().push_back({this, scale, inView});
}

bool TextField::isWaiting()
{
    return std::ranges::any_of(waitingTexts(), [](const Waiting& each) {
        const auto field = each.field.lock();
        return field && field->isOnStage();
    });
}

void TextField::prepareWaiting(Painter& painter)
{
    if (std::exchange(finishing(), false)) {
        painter.takeTimeForAllTexts();
        // The frame takes on each text as it draws it, so that their pictures do not pile up before the renderer.
        for (const Waiting& each : std::exchange(waitingTexts(), {})) {
            // Without this, a field that finds no time again would take itself for queued and
            // never be taken on.
            if (const auto field = each.field.lock())
                field->waiting_ = false;
        }
        return;
    }
    // Each turn removes one entry, dead or alive, so the loop ends even if no time is spent.
    while (!waitingTexts().empty() && painter.hasTimeForText()) {
        const auto start = std::chrono::steady_clock::now();
        takeOnOldest();
        painter.spendOnText(std::chrono::steady_clock::now() - start);
    }
    // The frames go on until the line is empty, also when what is left in it is no longer drawn.
    if (!waitingTexts().empty())
        Stage::requestRedraw();
}

void TextField::finishWaiting()
{
    finishing() = true;
    Stage::requestRedraw();
}

void TextField::takeOnOldest()
{
    const Waiting oldest = waitingTexts().front();
    waitingTexts().pop_front();
    const auto field = oldest.field.lock();
    if (!field)
        return;
    field->waiting_ = false;
    // One that has left the stage in the meantime is no longer wanted.
    if (!field->isOnStage())
        return;
    // A field not yet known to be seen is only laid out. Its next draw finds the layout and
    // decides whether a picture is needed.
    if (oldest.inView)
        field->prepare(oldest.scale);
    else
        field->layout();
}

void TextField::onResized()
{
    // A text that sets its own height is laid out for its width alone, so that setting the height needs no new one.
    if (autoHeight_ && layout_ && layout_->boxWidth() == box().width) {
        invalidate();
        setHeight(layout_->height());
        return;
    }
    onChanged();
}

void TextField::onChanged()
{
    layout_.reset();
    invalidate();
    // Laid out at once, because the box's height depends on it; other fields wait until something
    // asks.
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
    ++layoutsMade_;
    // With automatic height, the box's present height must not limit the text that is to set it.
    const Rect room{0, 0, box().width, autoHeight_ ? kEndless : box().height};
    const auto layOut = [&](const TextFormat& format) {
        // A bitmap font gets the plain text, so colours of single spans count only in the other
        // branch.
        return font ? layOutGlyphs(*font, text_, format, room) : layOutText(spans_, format, room);
    };
    layout_ = layOut(format_);
    if (!format_.autoScale || format_.size <= kSmallestAutoSize || !layout_->isCutOff())
        return *layout_;
    // The first layout passes over the sizes at which the text would still be cut off.
    const std::unique_ptr<TextLayout> first = std::move(layout_);
    // Tries 24, 22.56, 21.21 and so on, skipping sizes that the first layout rules out. The first
    // that fits is kept, or the smallest even if it is cut off. Only the copy shrinks: fontSize()
    // still gives the size that was set.
    for (TextFormat format = format_;;) {
        format.size *= kAutoScaleStep;
        const bool smallest = format.size <= kSmallestAutoSize;
        if (!smallest && first->isSurelyCutOffAt(format.size))
            continue;
        layout_ = layOut(format);
        if (smallest || !layout_->isCutOff())
            return *layout_;
    }
}

double TextField::top() const
{
    // Aligned by the lines that are shown, so that those left out do not push the visible ones
    // away from their place.
    return layout().topOf(layout().shownHeight(), box().height);
}

} // namespace vaq

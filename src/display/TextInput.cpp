/*
 * Edits one line of text, shown by a label with a cursor over it. Typing and keys change text_
 * through replace, and each change ends in refresh, which rebuilds the label, slides it and places
 * the cursor. The caret is a byte offset into the UTF-8 text; what an input method is composing is
 * shown at the caret but stays out of text_ until it is typed. A single weak reference holds the
 * focus for all fields, and the window's text entry starts and stops with it.
 */
#include "display/TextInput.h"

#include "base/Text.h"
#include "display/Quad.h"
#include "display/Stage.h"
#include "display/TextLayout.h"
#include "platform/Window.h"

#include <algorithm>
#include <cmath>

namespace vaq {
namespace {

constexpr double kCursorWidth = 2;
// Half a second: 15 frames on, 15 off.
constexpr int kBlinkFrames = Stage::kFramesPerSecond / 2;
// Even without a limit of its own, a line does not take a pasted book.
constexpr int kLongestText = 1000;

Weak<TextInput> focus;

std::string withoutControls(const std::string& text)
{
    // Decoded first, so that whole letters are removed and not single bytes of them.
    std::u32string letters = decodeUtf8(text);
    std::erase_if(letters, isLineControl);
    return encodeUtf8(letters);
}

} // namespace

TextInput::TextInput(double width, double height)
    : Boxed(width, height)
    , label_(add<TextField>(width, height))
    , cursor_(add<Quad>(kCursorWidth, 0, 0))
{
    label_->setHAlign(HAlign::Left);
    label_->setWrap(false);
    touched.connect(this, &TextInput::onTouch);
    enterFrame.connect(this, &TextInput::blink);
    removedFromStage.connect(this, &TextInput::clearFocus);
    refresh();
}

TextInput::~TextInput() = default;

Ref<TextInput> TextInput::focused()
{
    return focus.lock();
}

void TextInput::setText(std::string text)
{
    // Unlike typing, this neither applies the length limit nor emits `changed`.
    text_ = withoutControls(text);
    pending_.clear();
    moveCaretToEnd();
}

void TextInput::setFont(const std::string& fontName, double size, Color color)
{
    label_->setFontName(fontName);
    label_->setFontSize(size);
    label_->setColor(color);
    cursor_->setColor(color);
    refresh();
}

void TextInput::setVAlign(VAlign align)
{
    label_->setVAlign(align);
    refresh();
}

void TextInput::setMasked(bool masked)
{
    masked_ = masked;
    refresh();
}

void TextInput::setFocus()
{
    if (hasFocus())
        return;
    // The other field must let go first: its clearFocus stops the window's text entry, which would
    // otherwise end the one begun below.
    if (const auto other = focused())
        other->clearFocus();
    focus = this;
    const Rect area = stageBounds();
    Window::startTextEntry(area.x, area.y, area.width, area.height);
    refresh();
    focusIn.emit();
}

void TextInput::clearFocus()
{
    if (!hasFocus())
        return;
    // Given up before anything else, so that a call coming back from a listener finds no focus and
    // returns. Text still being composed is dropped.
    focus = {};
    pending_.clear();
    Window::stopTextEntry();
    refresh();
    focusOut.emit();
}

Node* TextInput::hitTest(Point local)
{
    // The field answers for its whole box, so label and cursor never become the target themselves.
    return box().contains(local) ? this : nullptr;
}

void TextInput::onTouch(TouchEvent& event)
{
    if (!event.began())
        return;
    // Measured from the start of the text, which may have slid: with the label at -40, a touch at
    // 10 means 50.
    const double x = stageToLocal(event.position).x - label_->x();
    moveCaret(std::ranges::min(caretStops(text_), {}, [&](size_t stop) { return std::abs(widthUpTo(stop) - x); }));
    setFocus();
}

void TextInput::blink()
{
    if (!hasFocus())
        return;
    // Each refresh resets the count, so the cursor stays visible while someone types. A field that
    // is no longer shown gives up the focus here.
    if (isShown())
        cursor_->setVisible(++framesSinceEdit_ / kBlinkFrames % 2 == 0);
    else
        clearFocus();
}

void TextInput::type(const std::string& typed)
{
    pending_.clear();
    // Negative when setText put in more than the limit: 10 allowed and 12 present give -2, which
    // counts as no room.
    const int room = (maxChars_ > 0 ? maxChars_ : kLongestText) - textLength(text_);
    replace(caret_, caret_, textPrefix(withoutControls(typed), std::max(room, 0)));
}

void TextInput::compose(const std::string& pending)
{
    pending_ = withoutControls(pending);
    refresh();
}

void TextInput::press(Key key)
{
    // While an input method is composing, the keys are its own.
    if (!pending_.empty())
        return;
    const auto stops = caretStops(text_);
    // These searches also work when Backspace has left the caret between two stops: with stops 0,
    // 1, 4 and the caret at 2, next is 4 and previous is 1.
    const auto after = std::ranges::upper_bound(stops, caret_);
    const size_t next = after == stops.end() ? text_.size() : *after;
    const size_t previous = caret_ == 0 ? 0 : *std::prev(std::ranges::lower_bound(stops, caret_));
    switch (key) {
    case Key::Left: return moveCaret(previous);
    case Key::Right: return moveCaret(next);
    case Key::Home: return moveCaret(0);
    case Key::End: return moveCaretToEnd();
    // At the end of the text, next equals the caret, so nothing is removed and `changed` is not
    // sent.
    case Key::Delete: return replace(caret_, next, {});
    case Key::Enter: return submitted.emit();
    case Key::Paste: return type(Window::clipboard());
    case Key::Copy:
        // A masked text must not reach the clipboard in the clear.
        if (!masked_)
            Window::setClipboard(text_);
        return;
    case Key::Backspace:
        // One letter or mark at a time, as Thai typists expect.
        if (std::u32string before = decodeUtf8(text_.substr(0, caret_)); !before.empty()) {
            before.pop_back();
            // The shortened text gives the byte offset to cut from: for "né" with the caret at 3,
            // "n" leaves 1, and bytes 1 to 3 go.
            replace(encodeUtf8(before).size(), caret_, {});
        }
        return;
    }
}

void TextInput::replace(size_t from, size_t to, const std::string& inserted)
{
    text_.replace(from, to - from, inserted);
    moveCaret(from + inserted.size());
    if (from != to || !inserted.empty())
        changed.emit();
}

void TextInput::moveCaret(size_t offset)
{
    caret_ = offset;
    refresh();
}

std::string TextInput::shown(const std::string& text) const
{
    // One dot for each code point, so that the widths of masked prefixes still place the caret.
    return masked_ ? encodeUtf8(std::u32string(decodeUtf8(text).size(), U'•')) : text;
}

double TextInput::widthUpTo(size_t offset) const
{
    return widthOf(text_.substr(0, offset));
}

double TextInput::widthOf(const std::string& text) const
{
    return layOutText({{shown(text), {}}}, label_->format(), box())->width();
}

void TextInput::refresh()
{
    const std::string head = text_.substr(0, caret_) + pending_;
    const std::string whole = head + text_.substr(caret_);
    const double textWidth = widthOf(whole);
    label_->setText(shown(whole));
    // Widened to the text, so that the label has room for the whole line; the clip cuts it at the
    // sides and leaves a box height free above and below.
    label_->setSize(std::max(textWidth, box().width), box().height);
    setClip(Rect{0, -box().height, box().width, 3 * box().height});

    // The text slides just far enough to keep the caret in the box.
    const double caretX = hasFocus() ? widthOf(head) : 0;
    const double room = std::max(box().width - kCursorWidth, 0.0);
    // With a box of 100, the room is 98. A text of 150 with the caret at its end puts the label at
    // -52 and the cursor at 98. The outer clamp leaves no gap after a long text and keeps a short
    // one at 0.
    label_->setX(std::clamp(std::clamp(label_->x(), -caretX, room - caretX), std::min(room - textWidth, 0.0), 0.0));

    // An empty text is laid out for its line height alone, so the cursor has its place in an empty
    // field too.
    const auto line = layOutText({}, label_->format(), box());
    const double middle = line->topOf(line->lineHeight(), box().height) + line->lineHeight() / 2;
    cursor_->setHeight(label_->fontSize());
    cursor_->setPosition(label_->x() + caretX, middle - label_->fontSize() / 2);
    cursor_->setVisible(hasFocus());
    framesSinceEdit_ = 0;
}

} // namespace vaq

// One line of editable text, without a background. A touch on it gives it the focus; a touch elsewhere takes it away.
#pragma once

#include "display/Sprite.h"
#include "display/TextField.h"
#include "platform/Key.h"

namespace vaq {

class Quad;

class TextInput : public Boxed<Sprite> {
public:
    TextInput(double width = 200, double height = 40);
    ~TextInput() override;

    Signal<> focusIn;
    Signal<> focusOut;
    // The player changed the text.
    Signal<> changed;
    // The player pressed Enter.
    Signal<> submitted;

    const std::string& text() const { return text_; }
    // Puts the caret at the end.
    void setText(std::string text);
    void setFont(const std::string& fontName, double size, Color color);
    void setVAlign(VAlign align);
    // Shows a dot for each letter, and refuses to copy.
    bool masked() const { return masked_; }
    void setMasked(bool masked);
    // Limits what the player can enter, in UTF-16 units; 0 for no limit.
    void setMaxChars(int maxChars) { maxChars_ = maxChars; }

    void setFocus();
    void clearFocus();
    bool hasFocus() const { return focused().get() == this; }
    // A byte offset in the text.
    size_t caret() const { return caret_; }
    void moveCaretToEnd() { moveCaret(text_.size()); }

    Node* hitTest(Point local) override;

    // The rest is for the main loop and the test driver.
    static Ref<TextInput> focused();
    void type(const std::string& typed);
    // What an input method is still putting together, shown at the caret.
    void compose(const std::string& pending);
    void press(Key key);

protected:
    void onResized() override { refresh(); }

private:
    void onTouch(TouchEvent& event);
    void blink();
    void replace(size_t from, size_t to, const std::string& inserted);
    void moveCaret(size_t offset);
    std::string shown(const std::string& text) const;
    double widthUpTo(size_t offset) const;
    double widthOf(const std::string& text) const;
    void refresh();

    std::string text_;
    std::string pending_;
    Ref<TextField> label_;
    Ref<Quad> cursor_;
    size_t caret_ = 0;
    int maxChars_ = 0;
    int framesSinceEdit_ = 0;
    bool masked_ = false;
};

} // namespace vaq

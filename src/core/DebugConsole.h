// The on-screen console that shows Debug's traces while Global::isDebug is on.
#pragma once

#include "display/Sprite.h"

namespace vaq {

class TextField;

class DebugConsole : public Sprite {
public:
    DebugConsole();

    /// Appends a paragraph of markup: escaped text, optionally inside one <font color='#RRGGBB'> element.
    void WriteLine(const std::string& value);

    /// All that was written since the last clear.
    const std::string& htmlText() const { return html_; }
    /// The index of the first line on show.
    int scrollLine() const { return scrollLine_; }

private:
    struct Paragraph {
        std::string text;
        Color color = 0;
        int lines = 0; ///< once wrapped; 0 until measured
    };

    void open();
    void clear();
    void scrollBy(int lines);
    void drag(TouchEvent& event);
    int linesOf(Paragraph& paragraph);

    std::string html_;
    std::vector<Paragraph> paragraphs_;
    Ref<Sprite> panel_;
    Ref<Sprite> page_;
    int scrollLine_ = 0;
    double dragY_ = 0;
};

} // namespace vaq

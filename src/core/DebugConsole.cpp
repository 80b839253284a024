/*
 * Shows traced paragraphs in a panel that scrolls by whole lines. WriteLine parses and stores
 * paragraphs even while the panel is closed. Opening, clearing, dragging, the page buttons and new
 * lines on an open panel all go through scrollBy, which alone moves the first visible line and
 * rebuilds the text fields.
 */
#include "core/DebugConsole.h"

#include "base/Text.h"
#include "base/Xml.h"
#include "core/Lang.h"
#include "display/Quad.h"
#include "display/TextField.h"

#include <climits>

namespace vaq {
namespace {
constexpr Color kGrey = 0xCCCCCC;
constexpr Color kBlack = 0x000000;
constexpr Rect kPanel{0, 0, 480, 320};
constexpr Rect kTextArea{0, 0, 400, 320};
constexpr double kMargin = 3;
constexpr double kFontSize = 16;
constexpr double kLineHeight = kFontSize * 1.25;
// 320 / (16 * 1.25) gives 16 lines.
constexpr int kVisibleLines = static_cast<int>(kTextArea.height / kLineHeight);
constexpr int kPageLines = 10;
constexpr double kDragPerLine = 12;
constexpr double kLabelHeight = 14;

Ref<Sprite> addOutlinedBox(Sprite& parent, const Rect& area)
{
    const auto box = parent.add<Sprite>();
    box->setPosition(area.x, area.y);
    box->add<Quad>(area.width, area.height, kBlack);
    // Smaller by one unit on each side, so the black quad beneath shows as an outline.
    box->add<Quad>(area.width - 2, area.height - 2, kGrey)->setPosition(1, 1);
    return box;
}

Ref<Sprite> addButton(Sprite& parent, const std::string& name, const Rect& area, const std::string& text)
{
    const auto button = addOutlinedBox(parent, area);
    button->setName(name);
    const auto label = button->add<TextField>(area.width, kLabelHeight, text, "", kLabelHeight, kBlack);
    label->setY((area.height - kLabelHeight) / 2);
    label->setTouchable(false);
    return button;
}

Ref<TextField> makeParagraph(const std::string& text, Color color)
{
    const auto field = make<TextField>(kTextArea.width - 2 * kMargin, kLineHeight, text, "", kFontSize, color);
    field->setAlign(HAlign::Left, VAlign::Top);
    field->setAutoHeight(true);
    return field;
}
} // namespace

DebugConsole::DebugConsole()
    : panel_(make<Sprite>())
{
    addButton(*this, "open", {0, 0, 60, 60}, getLang("utils.Debug_5"))->tapped.connect(this, &DebugConsole::open);

    // The panel is built here but joins the display only in open; whether it has a parent tells
    // whether it is open.
    panel_->setName("panel");
    panel_->add<Quad>(kPanel.width, kPanel.height, kGrey);
    const auto area = addOutlinedBox(*panel_, kTextArea);
    area->touched.connect(this, &DebugConsole::drag);
    page_ = area->add<Sprite>();
    page_->setClip(kTextArea);
    page_->setTouchable(false); // its lines are replaced during a drag

    const auto side = [this](const char* name, double y, const std::string& text) -> Signal<>& {
        return addButton(*panel_, name, {410, y, 50, 30}, text)->tapped;
    };
    side("close", 5, getLang("utils.Debug_11")).connect(this, [this] { panel_->removeFromParent(); });
    side("previous", 55, getLang("utils.Debug_10")).connect(this, [this] { scrollBy(-kPageLines); });
    side("next", 105, getLang("utils.Debug_9")).connect(this, [this] { scrollBy(kPageLines); });
    // scrollBy adds the current line again, so the sum is exactly INT_MAX and cannot overflow
    // before it is clamped to the end.
    side("last", 155, getLang("utils.Debug_8")).connect(this, [this] { scrollBy(INT_MAX - scrollLine_); });
    side("spare", 205, getLang("utils.Debug_7"));
    side("clear", 280, getLang("utils.Debug_6")).connect(this, &DebugConsole::clear);
}

void DebugConsole::WriteLine(const std::string& value)
{
    // The wrapping element gives the parser the single root it needs, even for plain text.
    const std::string markup = "<p>" + value + "</p>";
    html_ += markup;

    // Markup that does not parse is kept as raw text in the default black.
    Paragraph paragraph{value};
    if (const auto element = Xml::parse(markup)) {
        const Xml& font = element->child("font");
        // Text stands either directly in the paragraph or inside its font element; the missing one
        // is empty, so the sum gives whichever exists.
        paragraph.text = element->content + font.content;
        if (font.text("color").starts_with('#'))
            paragraph.color = static_cast<Color>(std::strtoul(font.text("color").c_str() + 1, nullptr, 16));
    }
    paragraphs_.push_back(std::move(paragraph));
    // Redraws without following the new line: the reader's position stays.
    if (panel_->parent())
        scrollBy(0);
}

void DebugConsole::open()
{
    addChild(panel_);
    scrollBy(0);
}

void DebugConsole::clear()
{
    html_.clear();
    paragraphs_.clear();
    scrollBy(0);
}

void DebugConsole::scrollBy(int lines)
{
    int total = 0;
    for (Paragraph& paragraph : paragraphs_)
        total += linesOf(paragraph);
    // With 40 lines in total the first visible line can be at most 24; with 16 or fewer it stays
    // 0.
    scrollLine_ = std::clamp(scrollLine_ + lines, 0, std::max(0, total - kVisibleLines));

    // Only what is on show becomes a text field: the whole trace would not fit in one picture.
    page_->removeChildren();
    int top = -scrollLine_;
    for (const Paragraph& paragraph : paragraphs_) {
        // Keeps paragraphs that are partly visible: one of 3 lines starting at -2 still shows its
        // last line, and the page's clip hides the rest.
        if (top + paragraph.lines > 0 && top < kVisibleLines) {
            const auto field = makeParagraph(paragraph.text, paragraph.color);
            field->setPosition(kMargin, top * kLineHeight);
            page_->addChild(field);
        }
        top += paragraph.lines;
    }
}

void DebugConsole::drag(TouchEvent& event)
{
    if (event.began())
        dragY_ = event.position.y;
    // Dragging up by 24 moves 2 lines forward. The reference point moves only when a line is
    // scrolled, so small movements add up.
    const int lines = toInt((dragY_ - event.position.y) / kDragPerLine);
    if (event.moved() && lines != 0) {
        dragY_ = event.position.y;
        scrollBy(lines);
    }
}

int DebugConsole::linesOf(Paragraph& paragraph)
{
    // Measuring builds a whole text field, so it is done once per paragraph. The minimum of 1
    // keeps an empty paragraph from looking unmeasured.
    if (paragraph.lines == 0)
        paragraph.lines = std::max(1, makeParagraph(paragraph.text, paragraph.color)->numLines());
    return paragraph.lines;
}

} // namespace vaq

// Text in a box. It wraps between words; lines that the box has no room for are left out, except the first.
//
// Sizes are nominal: letters are drawn at 0.8 of the size, and a line is 1.25 of the size high, plus the leading.
#pragma once

#include "display/Node.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vaq {

class TextLayout;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextSpan {
    std::string text;
    std::optional<Color> color; // none: the field's
    bool operator==(const TextSpan&) const = default;
};

// A copy of the letters behind them, grown by `spread` on every side and moved by `offset`.
struct TextShadow {
    Color color = 0;
    double alpha = 0;
    double spread = 0;
    Point offset;
    bool operator==(const TextShadow&) const = default;
};

struct TextFormat {
    std::string fontName; // a registered bitmap font, an installed font, or anything else for the default font
    double size = 24;
    Color color = 0;
    bool bold = false;
    bool underline = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    double leading = 0;
    bool wrap = true;
    bool autoScale = false;
    TextShadow shadow;
    bool operator==(const TextFormat&) const = default;
};

class TextField : public Boxed<Node> {
public:
    // Centred both ways.
    TextField(double width, double height, std::string text = {}, std::string fontName = {}, double size = 24,
        Color color = 0, bool bold = false);
    ~TextField() override;

    // Makes a font file's families available by name. False when it cannot be read.
    static bool registerFont(const std::string& path);
    // Nothing when texts in that family, or in the fonts that stand in for it, can be drawn; else what is missing.
    static std::optional<std::string> fontFault(const std::string& family);
    // Nothing when the fonts at hand draw letters for samples of the game's texts; else which font does not. A font
    // may be installed and still draw nothing, when its file is damaged.
    static std::optional<std::string> blankTextFault(const std::string& family);

    const std::string& text() const { return text_; }
    void setText(std::string text) { setSpans({{std::move(text), {}}}); }
    void setSpans(std::vector<TextSpan> spans);

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format) { restyle(format_, format); }
    const std::string& fontName() const { return format_.fontName; }
    void setFontName(const std::string& name) { restyle(format_.fontName, name); }
    double fontSize() const { return format_.size; }
    void setFontSize(double size) { restyle(format_.size, size); }
    Color color() const { return format_.color; }
    void setColor(Color color) { restyle(format_.color, color); }
    bool bold() const { return format_.bold; }
    void setBold(bool bold) { restyle(format_.bold, bold); }
    void setUnderline(bool underline) { restyle(format_.underline, underline); }
    HAlign hAlign() const { return format_.hAlign; }
    VAlign vAlign() const { return format_.vAlign; }
    void setHAlign(HAlign align) { restyle(format_.hAlign, align); }
    void setVAlign(VAlign align) { restyle(format_.vAlign, align); }
    void setAlign(HAlign horizontal, VAlign vertical);
    // Added between lines; may be negative.
    void setLeading(double leading) { restyle(format_.leading, leading); }
    void setWrap(bool wrap) { restyle(format_.wrap, wrap); }
    // Shrinks the letters until the text fits the box.
    void setAutoScale(bool autoScale) { restyle(format_.autoScale, autoScale); }
    // The box's height follows the text from now on.
    void setAutoHeight(bool autoHeight);
    // An outline. It and the shadow replace each other; alpha 0 removes either.
    void setHalo(Color color = 0, double alpha = 0.8, double spread = 2);
    void setShadow(Color color = 0, double alpha = 0.6, Point offset = {1.5, 1.5});

    // Of the whole text, whether the box shows it all or not.
    double textWidth() const { return textBounds().width; }
    double textHeight() const { return textBounds().height; }
    Rect textBounds() const; // in local coordinates
    int numLines() const;
    bool isCutOff() const;

    // Lays the text out and rasterises it now, as it would be drawn at `scale` (screen pixels to a unit of the
    // field), so that the frame that first shows it need not. Leaving the stage frees the picture again.
    void prepare(double scale) const;

    // A frame lays out and rasterises the texts that it shows for the first time only as long as its time for them
    // lasts (Painter). The others draw nothing yet and wait, and the next frames take them on, the oldest first.
    static bool isWaiting();
    // The next frame takes on all the texts that it draws, however long they take: for a picture of the screen as it
    // will be. Each is rasterised and handed to the renderer in turn, as in the frames before the texts waited.
    static void finishWaiting();
    // For the painter, before it draws a frame.
    static void prepareWaiting(Painter& painter);
    // For tests: how many times texts have been laid out so far.
    static std::int64_t layoutsMade() { return layoutsMade_; }

protected:
    void draw(Painter& painter) override;
    void onResized() override;

private:
    template <class T>
    void restyle(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        onChanged();
    }
    void onChanged();
    void dropPicture();
    // Until a later frame has time for it. `inView` once its layout has shown that it is seen.
    void wait(double scale, bool inView);
    static void takeOnOldest();
    TextLayout& layout() const;
    double top() const;

    std::string text_;
    std::vector<TextSpan> spans_;
    TextFormat format_;
    bool autoHeight_ = false;
    bool waiting_ = false;
    // Once drawn, a text that changes is laid out in the frame that shows the change, so that it never blanks.
    bool isDrawn_ = false;
    mutable std::unique_ptr<TextLayout> layout_;
    static inline std::int64_t layoutsMade_ = 0;
};

} // namespace vaq

/*
 * Paints a message box into a bitmap of its own and has the platform show it. The texts are laid
 * out first, because their heights decide where the button lies and how tall the box is. Painting
 * then goes from back to front: paper, frame, trim, texts, button. The Canvas owns the pixels
 * until take() moves them out, and the button's area goes back to the caller, which passes it on
 * with the picture.
 */
#include "app/DesktopBox.h"

#include "display/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace vaq {
namespace {

// The colours of the game's panels: a lacquer frame with a gold trim round rice paper, and a cinnabar button.
constexpr Color kLacquer = 0x3B2218;
constexpr Color kGold = 0xC9A45C;
constexpr Color kPaper = 0xF5EBD5;
constexpr Color kInk = 0x2B1A12;
constexpr Color kCinnabar = 0xB3362B;
constexpr Color kCinnabarLight = 0xD0584A;
constexpr Color kCinnabarDark = 0x7A2119;
constexpr Color kLabel = 0xFFF4E0;

// In pixels.
constexpr int kFrame = 6;
constexpr int kTrim = 2;
constexpr int kPadding = 26;
constexpr int kTextWidth = 460;
constexpr int kParagraphGap = 12;
constexpr int kButtonGap = 22;
constexpr int kButtonWidth = 136;
constexpr int kButtonHeight = 44;
constexpr int kButtonShade = 3; // the darker edge under the button
constexpr double kHeadlineSize = 26;
constexpr double kBodySize = 22;
constexpr double kLabelSize = 24;
constexpr const char* kButtonLabel = "ตกลง";

// Four bytes a pixel, in the order red, green, blue, alpha, row after row without padding. fill()
// and lay() both clip at the edges, whereas at() checks nothing and relies on them for that.
class Canvas {
public:
    explicit Canvas(PixelSize size)
        : bitmap_(size)
    {
    }

    void fill(const PixelArea& area, Color color)
    {
        // The bounds are cut to the bitmap, so an area that is partly or wholly outside, or has no
        // size, is harmless.
        for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, bitmap_.size.height); ++y) {
            for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, bitmap_.size.width); ++x) {
                std::uint8_t* pixel = at(x, y);
                // A Color is 0xRRGGBB and each cast keeps the low byte: 0xC9A45C gives C9, A4 and
                // 5C.
                pixel[0] = static_cast<std::uint8_t>(color >> 16);
                pixel[1] = static_cast<std::uint8_t>(color >> 8);
                pixel[2] = static_cast<std::uint8_t>(color);
                pixel[3] = 255;
            }
        }
    }

    // A frame of that thickness just inside the area.
    void outline(const PixelArea& area, int thickness, Color color)
    {
        // The four strips overlap at the corners, which does not show because fill() is opaque.
        fill({area.x, area.y, area.width, thickness}, color);
        fill({area.x, area.y + area.height - thickness, area.width, thickness}, color);
        fill({area.x, area.y, thickness, area.height}, color);
        fill({area.x + area.width - thickness, area.y, thickness, area.height}, color);
    }

    // The premultiplied picture laid over what is there, its top left at the point.
    void lay(const Bitmap& picture, int left, int top)
    {
        for (int y = 0; y < picture.size.height; ++y) {
            for (int x = 0; x < picture.size.width; ++x) {
                if (left + x < 0 || top + y < 0 || left + x >= bitmap_.size.width || top + y >= bitmap_.size.height)
                    continue;
                const std::uint8_t* from = &picture.pixels[static_cast<size_t>(y * picture.size.width + x) * 4];
                std::uint8_t* to = at(left + x, top + y);
                // The picture's channels already hold colour times alpha, so only the pixel
                // beneath is scaled; 127 makes the division round to the nearest. With 128 at
                // alpha 128 over 200, the result is 128 + (200 * 127 + 127) / 255 = 228. The alpha
                // beneath is left alone, as the paper has set it to 255.
                for (int channel = 0; channel < 3; ++channel)
                    to[channel] =
                        static_cast<std::uint8_t>(from[channel] + (to[channel] * (255 - from[3]) + 127) / 255);
            }
        }
    }

    // Leaves the canvas without its picture, so this has to be the last call on it.
    Bitmap take() { return std::move(bitmap_); }

private:
    std::uint8_t* at(int x, int y) { return &bitmap_.pixels[static_cast<size_t>(y * bitmap_.size.width + x) * 4]; }

    Bitmap bitmap_;
};

// Rounds to the nearest pixel, where a bare cast would cut 10.6 down to 10.
int whole(double value)
{
    return static_cast<int>(std::lround(value));
}

TextFormat format(double size, Color color, bool bold, HAlign align)
{
    TextFormat format;
    format.size = size;
    format.color = color;
    format.bold = bold;
    format.hAlign = align;
    format.vAlign = VAlign::Top;
    return format;
}

// A raised button with rounded corners: its outer pixels are left to the paper.
void drawButton(Canvas& canvas, const PixelArea& button)
{
    // Three overlapping areas cut the corners: the outermost row is drawn in by 2 pixels at each
    // side, the next by 1, and the rest have the full width.
    const auto [x, y, width, height] = button;
    canvas.fill({x + 2, y, width - 4, height}, kCinnabarDark);
    canvas.fill({x + 1, y + 1, width - 2, height - 2}, kCinnabarDark);
    canvas.fill({x, y + 2, width, height - 4}, kCinnabarDark);
    // The face is 44 - 3 = 41 pixels high, so the dark shape shows for 3 rows beneath it.
    const int face = height - kButtonShade;
    canvas.fill({x + 2, y, width - 4, face}, kCinnabar);
    canvas.fill({x + 1, y + 1, width - 2, face - 2}, kCinnabar);
    canvas.fill({x, y + 2, width, face - 4}, kCinnabar);
    canvas.fill({x + 2, y + 1, width - 4, 1}, kCinnabarLight);
    const TextPicture label = drawTextPicture(kButtonLabel, format(kLabelSize, kLabel, true, HAlign::Center), width);
    // Centred on the face, not on the whole button, or the label would sit too low.
    const double top = y + (face - label.height) / 2;
    canvas.lay(label.pixels, x + whole(label.corner.x), whole(top + label.corner.y));
}

} // namespace

Bitmap drawMessageBox(const std::string& text, PixelArea& button)
{
    // Only the first blank line divides; later ones stay in the body, as do single line breaks.
    const size_t split = text.find("\n\n");
    const bool hasHeadline = split != std::string::npos;
    const TextPicture headline = hasHeadline
        ? drawTextPicture(text.substr(0, split), format(kHeadlineSize, kInk, true, HAlign::Left), kTextWidth)
        : TextPicture{};
    const TextPicture body = drawTextPicture(
        hasHeadline ? text.substr(split + 2) : text, format(kBodySize, kInk, false, HAlign::Left), kTextWidth);

    // The margin is 6 + 2 + 26 = 34, so the box is 460 + 2 * 34 = 528 wide and the button starts
    // at (528 - 136) / 2 = 196. With a headline 30 high and a body of 50, the body starts at 34 +
    // 30 + 12 = 76, the button at 76 + 50 + 22 = 148, and the box is 148 + 44 + 34 = 226 high.
    const int inside = kFrame + kTrim + kPadding;
    const int textTop = inside;
    const int bodyTop = textTop + whole(headline.height) + (hasHeadline ? kParagraphGap : 0);
    const int buttonTop = bodyTop + whole(body.height) + kButtonGap;
    const PixelSize size{kTextWidth + 2 * inside, buttonTop + kButtonHeight + inside};
    button = {(size.width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight};

    Canvas canvas(size);
    canvas.fill({0, 0, size.width, size.height}, kPaper);
    canvas.outline({0, 0, size.width, size.height}, kFrame, kLacquer);
    canvas.outline({kFrame, kFrame, size.width - 2 * kFrame, size.height - 2 * kFrame}, kTrim, kGold);
    if (hasHeadline)
        canvas.lay(headline.pixels, inside + whole(headline.corner.x), textTop + whole(headline.corner.y));
    canvas.lay(body.pixels, inside + whole(body.corner.x), bodyTop + whole(body.corner.y));
    drawButton(canvas, button);
    return canvas.take();
}

bool showMessageBox(const std::string& title, const std::string& text)
{
    // Asked before anything is drawn, so that the caller can fall back at once.
    if (!canShowMessageBox())
        return false;
    PixelArea button;
    const Bitmap picture = drawMessageBox(text, button);
    return showPictureBox(title, picture, button);
}

} // namespace vaq

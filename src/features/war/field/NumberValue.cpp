/*
 * Draws a number or a mark from pictures and recycles the objects that show them. GetNumber takes
 * an object from the pool, fills it according to its kind and sets its pivot and scale; clear
 * empties it and puts it back for the next call.
 */
#include "features/war/field/NumberValue.h"

#include "features/war/resources/WarUIManager.h"

namespace vaq {
namespace {
constexpr double kGlyphPitch = 50;
constexpr double kPrefixScale = 1.25;
constexpr double kPrefixOverlap = 10;
constexpr double kCriticalScale = 1.5;
constexpr Point kMarkPlace{0, -45};

struct Mark {
    int kind;
    const char* picture;
    double scale;
};
constexpr Mark kMarks[] = {
    {NumberValue::kDodge, "SB_0", 1}, {NumberValue::kShield, "Shield_0", 0.7}, {NumberValue::kFaint, "XY_0", 1.5}};
} // namespace

Ref<NumberValue> NumberValue::GetNumber(const std::string& text, int kind, int relation)
{
    // Filling an empty pool first lets a new object and a spare one take the same path below.
    if (pool_.empty())
        pool_.push_back(make<NumberValue>());
    const Ref<NumberValue> number = pool_.back();
    pool_.pop_back();

    double scale = kind == kCritical ? kCriticalScale : 1;
    if (kind == kNormal || kind == kCritical) {
        // A critical hit passes 0 and so gets no relation prefix.
        number->drawValue(text, kind == kNormal ? relation : 0);
    } else if (const Mark* mark = std::ranges::find(kMarks, kind, &Mark::kind); mark != std::end(kMarks)) {
        number->addChild(warImage("number", mark->picture, kMarkPlace));
        scale = mark->scale;
    }
    const double half = number->localBounds().width / 2;
    number->setPivot(half, half); // so a longer number stands higher
    number->setScale(scale);
    number->setTouchable(false);
    return number;
}

void NumberValue::drawValue(const std::string& text, int relation)
{
    double x = 0;
    if (relation == 1 || relation == -1) {
        const auto prefix = warImage("number", relation == 1 ? "YZ_0" : "DK_0", {}, kPrefixScale);
        addChild(prefix);
        x = prefix->width() - kPrefixOverlap;
    }
    // The sign is turned round for display: "-35" is drawn as "+35" in N_ glyphs, and "120" as
    // "-120" in L_ glyphs.
    const bool isGain = text.starts_with('-');
    for (const char glyph : isGain ? "+" + text.substr(1) : "-" + text) {
        addChild(warImage("number", std::string(isGain ? "N_" : "L_") + glyph, {x, 0}));
        x += kGlyphPitch;
    }
}

void NumberValue::clear()
{
    // The pool takes its reference first, so leaving the parent cannot destroy the object while
    // this method still runs.
    pool_.emplace_back(this);
    removeFromParent();
    removeChildren();
}

} // namespace vaq

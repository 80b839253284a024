/*
 * Plays ten bars, five rows for each side, which follow one keyframe path until they meet and then
 * part as losers and winners. initData must run before playAll, because it fills the bars, stops
 * their old tweens and hides them. From there each bar steps through the path by itself: the end
 * of one tween starts the next keyframe, until a loser blinks out or a winner shows its caption
 * strip.
 */
#include "features/war/field/FiveElementSp.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "display/Tween.h"
#include "features/war/resources/WarUIManager.h"

namespace vaq {
namespace {

struct Row {
    const char* points;
    const char* bonus;
    const char* captionKey;
};
constexpr Row kRows[] = {
    {"metalPoint", "critRate", "functions.war.views.FiveElementSp_7"},
    {"woodPoint", "hitRate", "functions.war.views.FiveElementSp_3"},
    {"waterPoint", "evadeRate", "functions.war.views.FiveElementSp_5"},
    {"firePoint", "atk", "functions.war.views.FiveElementSp_6"},
    {"earthPoint", "hp", "functions.war.views.FiveElementSp_2"},
};
constexpr int kRowCount = std::size(kRows);
constexpr double kRowPitch = 160;

struct Keyframe {
    double leftX;
    double rightX;
    double y; // a right bar stands one unit higher
    int frames;
};
// Each entry holds a place and the frames taken to reach it from the entry before; zero frames
// means a jump. At 30 frames a second the entries before the verdict add up to 22 frames, about
// 0.73 s. Entry 10 repeats the place of entry 9, so its 27 frames are a pause of 0.9 s.
constexpr Keyframe kPath[] = {{-209, 810, -66, 0}, {91, 510, -66, 4}, {71, 530, -66, 2}, {71, 530, -66, 5},
    {51, 550, -66, 4}, {71, 530, -66, 1}, {283, 318, -56, 2}, {201, 400, -56, 2}, {221, 380, -56, 1},
    {213, 388, -56, 1}, {213, 388, -56, 27}, {71, 530, -66, 6}};
constexpr double kFrameTime = 1.0 / 30;
constexpr size_t kVerdictKeyframe = 10;
constexpr size_t kCaptionKeyframe = 11;
constexpr double kStripHiddenX = -400;
constexpr double kTop = 150;
// Where the mirrored texts of a right-hand bar stand, mirrored back.
constexpr double kMirroredNumberX = 210;
constexpr double kMirroredCaptionX = 230;

} // namespace

// Index 7 gives a right bar in row 2, with rowY_ 320.
FiveElementBar::FiveElementBar(int element, int index)
    : isRight_(index >= kRowCount)
    , rowY_(index % kRowCount * kRowPitch)
    , number_(warText({40, 75, 160, 30}, 26))
    , strip_(make<Sprite>())
    , caption_(warText({0, 108, 230, 29}, 26))
{
    setName("element_" + std::to_string(index));
    setVisible(false);
    addChild(warImage("number", "f_m"));
    addChild(warImage("number", "WX_" + std::to_string(element), {72, 10}, 1.4));
    if (isRight_) {
        // With the pivot on the right edge, the flip keeps x the visible left edge: local x =
        // width lands on x, and local 0 on x + width.
        setPivot(width(), 0);
        setScaleX(-1);
        // The texts are mirrored back.
        number_->setScaleX(-1);
        number_->setX(kMirroredNumberX);
        caption_->setScaleX(-1);
        caption_->setX(kMirroredCaptionX);
    }
    addChild(number_);
    addChild(strip_);
    strip_->addChild(warImage("number", "f_diba", {0, 108}));
    strip_->addChild(caption_);
    caption_->setText(getLang("functions.war.models.FiveElementBar_1"));
}

void FiveElementBar::initData(int points, const std::string& caption, bool isLose, int otherPoints)
{
    points_ = points;
    // Subtracting as doubles keeps a large difference from overflowing int; 30 points against 18
    // give a lead of 12.
    lead_ = toInt(static_cast<double>(points) - otherPoints);
    isLose_ = isLose;
    caption_->setText(caption.empty() ? getLang("functions.war.models.FiveElementBar_0") : caption);
    removeTweens(this);
    setVisible(false);
}

void FiveElementBar::startPlay()
{
    setVisible(true);
    // A run that ended in blinkOut changed the alpha, so a new start restores it.
    setAlpha(1);
    strip_->setVisible(false);
    number_->setText(std::to_string(points_));
    playKeyframe(0);
}

void FiveElementBar::playKeyframe(size_t index)
{
    if (index == std::size(kPath))
        return;
    // The return ends a loser's path here, so it gets neither the lead nor the caption.
    if (index == kVerdictKeyframe && isLose_)
        return blinkOut();
    if (index == kVerdictKeyframe)
        delayedCall(1, then([this] { number_->setText(std::to_string(lead_)); }));
    if (index == kCaptionKeyframe)
        showCaption();

    const Keyframe& key = kPath[index];
    const Point place = isRight_ ? Point{key.rightX, rowY_ + key.y - 1} : Point{key.leftX, rowY_ + key.y};
    if (key.frames == 0) {
        setPosition(place);
        return playKeyframe(index + 1);
    }
    tween(this, key.frames * kFrameTime)->moveTo(place.x, place.y).onComplete(then([this, index] {
        playKeyframe(index + 1);
    }));
}

void FiveElementBar::blinkOut()
{
    tween(this, 0.2)->delay(0.8).alpha(0.2).repeat(3).onComplete(then([this] { setVisible(false); }));
}

void FiveElementBar::showCaption()
{
    constexpr double kSlideTime = 0.3;
    constexpr double kHoldTime = 1;
    strip_->setVisible(true);
    strip_->setAlpha(1);
    strip_->setX(kStripHiddenX);
    tween(strip_, kSlideTime)->x(0);
    // Only the strip fades, but the whole bar is hidden at the end, 1.5 s after the strip
    // appeared: 0.3 s slide, 1 s hold and 0.2 s fade.
    tween(strip_, 0.2)->delay(kSlideTime + kHoldTime).alpha(0.1).onComplete(then([this] { setVisible(false); }));
}

FiveElementSp::FiveElementSp()
{
    setTouchable(false);
    setY(kTop);
    for (int index = 0; index < 2 * kRowCount; ++index)
        bars_.push_back(add<FiveElementBar>(index % kRowCount + 1, index));
}

void FiveElementSp::initData(const Value& record)
{
    const Value& head = record["head"];
    for (int index = 0; index < kRowCount; ++index) {
        const Row& row = kRows[index];
        const int a = head["aTeam"][row.points].toInt();
        const int b = head["bTeam"][row.points].toInt();
        // Bonuses of 0.12 and 0.075 differ by 0.045, which is rounded up from 4.5 to "+5%". Both
        // bars of the row get this same caption.
        const double gap = std::abs(head["aAdt"][row.bonus].numberOr() - head["bAdt"][row.bonus].numberOr());
        const std::string caption = getLang(row.captionKey) + "+" + formatNumber(std::ceil(gap * 100)) + "%";
        // On equal points both comparisons are true and both bars blink out, so a row has at most
        // one winner and its lead is positive.
        bars_[index]->initData(a, caption, a <= b, b);
        bars_[index + kRowCount]->initData(b, caption, b <= a, a);
    }
}

void FiveElementSp::playAll()
{
    for (const Ref<FiveElementBar>& bar : bars_)
        bar->startPlay();
}

} // namespace vaq

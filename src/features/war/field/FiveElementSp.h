// Compares the two sides element by element at the start of a wave. Side A is on the left whoever watches.
#pragma once

#include "base/Value.h"
#include "ui/layout/UI.h"

namespace vaq {

/// Slides in and meets the other side's bar. The loser blinks out; the winner shows its lead and its bonus.
class FiveElementBar : public Sprite {
public:
    /// `index` is the row, plus 5 for a right bar.
    FiveElementBar(int element, int index);

    void initData(int points, const std::string& caption, bool isLose, int otherPoints);
    void startPlay();

private:
    void playKeyframe(size_t index);
    void blinkOut();
    void showCaption();

    bool isRight_;
    double rowY_;
    int points_ = 1;
    int lead_ = 0;
    bool isLose_ = false;
    Ref<TextField> number_;
    Ref<Sprite> strip_;
    Ref<TextField> caption_;
};

class FiveElementSp : public Sprite {
public:
    FiveElementSp();

    /// Fills the bars from a wave's record, and hides them.
    void initData(const Value& record);
    void playAll();

private:
    std::vector<Ref<FiveElementBar>> bars_; // the left ones, then the right
};

} // namespace vaq

// One reel of the slot machine: a clipped strip of prize icons that runs downward, then stops on the result with a
// bounce.
#pragma once

#include "display/Image.h"
#include "display/Tween.h"
#include "ui/motion/Timeline.h"
#include "ui/widgets/ClipRect.h"

namespace vaq {

class TigerMechineAnimation : public ClipRect {
public:
    static constexpr double kGap = 25;
    static constexpr double kPitch = 100 + kGap;
    static constexpr double kIconScale = 2;

    TigerMechineAnimation();

    /// The clip, from (0, 0).
    void setSize(double width, double height);
    /// Keeps its own shuffled copy of the ids and shows the first.
    void show(std::vector<int> ids);
    /// Spins, and stops on `result` after `time` ms with a bounce of `ratio`.
    void animation(int result, int64_t time, double ratio);
    void clear();

    const std::vector<int>& idArray() const { return idArray_; }
    int resultId() const { return resultId_; }
    bool isSpinning() const { return spin_->isPlaying(); }
    const Ref<Sprite>& strip() const { return strip_; }

private:
    void addIcon(int id, double y);
    void stop();

    std::vector<int> idArray_;
    int resultId_ = 0;
    double ratio_ = 1;
    Ref<Sprite> strip_;
    Ref<Timeline> spin_;
    Ref<Timeline> stopper_;
    Ref<Tween> stopTimer_;
};

} // namespace vaq

// The body of a unit: its twelve pose frames, and the rule for which of them each state shows.
#pragma once

#include "display/MovieClip.h"

namespace vaq {

class MovclicpHero : public MovieClip {
public:
    static constexpr int kIdle = 0;
    static constexpr int kAllFrames = 2;
    static constexpr int kHit = 3; ///< returns to idle by itself, as does a dodge
    static constexpr int kDodge = 4;
    static constexpr int kAttack = 7; ///< 8 to 11 are its variants

    using MovieClip::MovieClip;

    void SetScaleXY(double scale, bool isRotation) { setScale(isRotation ? -scale : scale, scale); }
    int currState() const { return state_; }
    void setCurrState(int state);
    void advanceTime(double seconds) override;

private:
    void dodge();

    int state_ = kIdle;
    int hitCount_ = 0;
    double outward_ = 0; // -1 or 1 from the first dodge on
};

} // namespace vaq

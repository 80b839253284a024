// The roll of the dice: the clip runs three times through its roll and rests on the face thrown.
// Its frames 9 to 14 hold the faces 1 to 6; the frames before them, the roll.
#pragma once

#include "display/MovieClip.h"

namespace vaq {

class DiceWrap : public Object {
public:
    static constexpr int MC_ENDFRAME = 9;
    static constexpr int LOOP = 3;

    explicit DiceWrap(Ref<MovieClip> clip);

    /// Calls `complete` once the clip shows face `n`.
    void start(int n, Callback complete);

private:
    void onFrame();

    Ref<MovieClip> clip_;
    Callback complete_;
    int face_ = 1;
    int passesLeft_ = 0;
    bool watching_ = false;
    bool hasLeftEnd_ = false;
};

} // namespace vaq

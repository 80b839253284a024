// The two bottom bars of the hero screen and of the practice rooms, and all that follows from their buttons:
// starting a practice, filling the experience, speeding up, breaking off, and the level-up at the end.
#pragma once

#include "base/Value.h"
#include "features/practice/ComponentParctice.h"
#include "features/practice/ComponentState.h"

namespace vaq {

class PracticeControl : public Object {
public:
    /// Language keys: each screen has words of its own.
    struct Texts {
        const char* refused;
        const char* heroBusy;
        const char* expShort;
        const char* started;
        const char* noFreeRoom;
        const char* otherCode;
        const char* fillOffer;
        const char* filled;
        const char* breakQuestion;
    };
    enum class Place { HeroScreen, Rooms };

    PracticeControl(Place place, const Texts& texts, const Ref<UI>& practiceGroup, const Ref<UI>& stateGroup);

    /// The hero has changed, or may have: the screen is to draw itself again.
    Signal<> changed;

    ComponentParctice practiceBar;
    ComponentState stateBar;

    void hideBars();
    /// The practice bar for the hero's next level; no bar at the top level.
    void showOffer(const Ref<HeroData>& hero);
    void showState(const Ref<HeroData>& hero);

private:
    void start(const Ref<HeroData>& hero);
    void onStartReply(const Ref<HeroData>& hero, const Value& reply);
    void offerFill(const Ref<HeroData>& hero);
    void onFillReply(const Ref<HeroData>& hero, const Value& reply);
    void offerSpeedUp(const Ref<HeroData>& hero);
    void offerBreak(const Ref<HeroData>& hero);
    void complete(const Ref<HeroData>& hero);
    Callback redraw();

    Place place_;
    Texts texts_;
};

/// Appends an empty hole to the hero's ki text for each one that its level has opened and the text lacks.
void openKiHoles(HeroData& hero);

} // namespace vaq

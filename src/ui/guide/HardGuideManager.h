// The forced guide. It does not know the screens: they register their controls as targets under step numbers and
// ask for the next step when the player has done what a step asks. Every step runs at most once.
#pragma once

#include "core/Parser.h"
#include "display/Node.h"

namespace vaq {

class ViewBase;

class HardGuideManager {
public:
    /// Step 5004 points into the job list, which must hold still from then on.
    static inline Signal<> jobListMustStop;
    /// The recruitment series has ended.
    static inline Signal<> indicateRequested;

    /// Starts afresh when another player has logged in; otherwise does nothing.
    static void init();
    /// Closes the series that the login reply, the device's record or the player's level have made obsolete.
    static void initMsg(const MsgTable& msg);

    /// Bubble 0 is the hole; the others are anchors for bubbles. Register bubble 0 first.
    static void registerDisplayObject(int stepID, int bubbleID, const Ref<Node>& disp);
    /// The usual pair: the control as the hole and as the anchor of bubble 1.
    static void registerTarget(int stepID, const Ref<Node>& disp);
    /// Null when nothing is registered.
    static Ref<Node> targetOf(int stepID, int bubbleID);

    /// Shows the step when it is triggered and has not run.
    static void startGuideStep(int stepID);
    /// Triggers the step's whole series.
    static void unlockGuideStep(int stepID, bool isCompleted = false);
    static bool isGuideStepUnlock(int stepID);
    static bool isGuideStepFinish(int stepID);
    /// Finishes every step of the step's series, by default the current one's. The overlay stays.
    static void endGuideSeries(int stepID = -1);
    /// Closes a series without showing it.
    static void skipGuideSeries(int stepID);
    static void unlockGuideSeries(int stepID) { skipGuideSeries(stepID); }
    /// Takes the overlay off.
    static void stopGuide();
    /// A tap on a step without a hole.
    static void clickToNext();
    static void triggerByView(const Ref<ViewBase>& view);

    /// The step shown last; -1 before any.
    static int currentStepID();
};

} // namespace vaq

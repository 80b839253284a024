// The soft guide: a few hints that each player sees once, remembered on the device. Off in this edition.
#pragma once

#include "core/Hashtable.h"

namespace vaq {

class ViewBase;
struct Income;

class HelpManager {
public:
    // The steps that other code names.
    static constexpr int kHomeStep = 1;
    static constexpr int kFightTalkStep = 10;
    static constexpr int kFinishRoundStep = 11;

    static HelpManager& instance();

    /// Reads the logged-in player's record.
    void init();
    void reset();

    /// Shows a step when it may; answers whether it did.
    bool gotoStep(int index);
    /// Calls back when the hint is closed, or at once when none is shown. Replaces a callback still held.
    void gotoAndBack(int index, Callback callBack);
    void unlockTrigger(int index) { stepTriggerTable_.put(index, 1); }
    /// Opens the triggers that showing this step opens.
    void openTrigger(int index);
    void triggerByView(const Ref<ViewBase>& view);
    /// Shows the hint that follows the one just closed.
    void triggerByOrder();
    /// The player tapped the hint away.
    void onClickHelp();
    void hide();

    /// No hint belongs to rewards in this edition.
    void triggerByIncome(const Ref<Income>&, bool = false) {}
    void triggerAfterFullExp() {}

private:
    void saveToLocal() const;

    Hashtable<int, int> stepFinishTable_;
    Hashtable<int, int> stepTriggerTable_;
    std::string keyPrefix_; // empty until init
    int currentIndex_ = 0;
    Callback callBack_;
};

} // namespace vaq

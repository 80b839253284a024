// The two task chain pages, twins on their info method and their texts: a bar of stages with their prizes, the
// current task with its progress and rewards, and the controls to take its reward, finish it for gold or hand in
// what it asks for.
#pragma once

#include "base/Durations.h"
#include "base/Value.h"
#include "core/Service.h"
#include "features/activity/ActivityBody.h"
#include "platform/Timer.h"

namespace vaq {

class Progress;
class ToggleTextButton;

/// The texts that code sets, by role; language keys or the texts themselves.
struct TaskChainKind {
    enum Text {
        kRankLabel,
        kNoStagePrize,
        kFastBefore,
        kFastAfter,
        kTooFewItems,
        kEnded,
        kTakeLabel,
        kTakenLabel,
        kReceiveGone,
        kReceiveFailed,
        kStageUnfinished,
        kStageRefused,
        kStageFailed,
        kFastGone,
        kFastFailed,
        kHandedIn,
        kHandInLacking,
        kHandInImpossible,
        kHandInDone,
        kHandInFailed,
        kTextCount
    };
    void (Service::*askInfo)(const Reply&);
    bool isLanguageKey;
    std::array<const char*, kTextCount> texts;
};

class ActTaskList : public ActivityBody {
public:
    ActTaskList(const Ref<UI>& view, const std::string& page, const TaskChainKind& kind = kindOfFirst());

    static const TaskChainKind& kindOfFirst();

    void show() override;
    void onClose() override;
    void onResize(double width, double height) override;

    double remainingMs() const { return remaining_; }
    /// The stage prize markers, in chain order.
    const Ref<Sprite>& markers() const { return markers_; }

private:
    std::string text(TaskChainKind::Text role) const;
    void realShow(const Value& info);
    void fillTask(const Value& entry, size_t index, size_t count, const Value& nowTask);
    void showTime();
    void tick();

    void claimStagePrize();
    void takeReward();
    void askFastComplete();
    void handIn();
    void toggleRules();
    /// Reads an action's reply: its result code, or -1 without one.
    static int resultOf(const std::string& reply, std::string& income);
    void onTaken(const std::string& reply);
    void onStagePrize(const std::string& reply);
    void onFastCompleted(const std::string& reply);
    void onHandedIn(const std::string& reply);

    const TaskChainKind& kind_;
    Ref<UI> barArea_;
    Ref<UI> taskArea_;
    Ref<UI> bottom_;
    Ref<Progress> bar_;
    Ref<UI> markerPattern_;
    Ref<Sprite> markers_;
    Ref<Sprite> rewards_;
    Ref<Image> handInIcon_;
    Ref<ToggleTextButton> stageButton_;
    Ref<ToggleTextButton> takeButton_;
    Ref<ToggleTextButton> fastButton_;
    Ref<ToggleTextButton> handInButton_;
    std::string countSuffix_;
    std::string progressPrefix_;
    std::string handInText_;

    Value entries_ = Value::array();
    Value current_;
    int fastPrice_ = 0;
    bool hasEnoughItems_ = false;
    double remaining_ = 0;
    Timer timer_{kSecondMs};
};

/// The second chain, page "20", whose texts are fixed.
class ActTaskList1 : public ActTaskList {
public:
    ActTaskList1(const Ref<UI>& view, const std::string& page);
};

} // namespace vaq

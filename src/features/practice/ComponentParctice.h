// The bottom bar with the cost of the next practice and its one button.
#pragma once

#include "ui/layout/UI.h"
#include "ui/widgets/CountDown.h"
#include "ui/widgets/ToggleTextButton.h"

namespace vaq {

class ComponentParctice : public Object {
public:
    explicit ComponentParctice(const Ref<UI>& group);

    const Ref<UI> view;
    const Ref<ToggleTextButton> btnPractice;

    bool visible() const { return view->visible(); }
    void setVisible(bool visible) { view->setVisible(visible); }
    /// Whether it has ever shown a practice.
    bool ispractice() const { return ispractice_; }

    /// `isUpgrade` is a practice for a hero's level, which takes `time` seconds; otherwise it is one of a skill.
    /// While the first lacks `canPractice`, the button runs `fastPracticeCallback` in place of `callback`.
    void showPractice(bool isUpgrade, int cost, int64_t time, bool canPractice, Callback callback,
        Callback fastPracticeCallback = {});

private:
    void onButton();

    CountDown timeFormat_;
    Callback callback_;
    Callback fillCallback_;
    bool ispractice_ = false;
    bool isExpShort_ = false;
};

} // namespace vaq

// The bottom bar that tells what a busy hero is doing, and counts its time down.
#pragma once

#include "ui/layout/UI.h"
#include "ui/widgets/CountDown.h"
#include "ui/widgets/ToggleTextButton.h"

namespace vaq {

struct HeroData;

class ComponentState : public Object {
public:
    explicit ComponentState(const Ref<UI>& group);

    const Ref<UI> view;

    bool visible() const { return view->visible(); }
    void setVisible(bool visible) { view->setVisible(visible); }

    /// A practice with no time left completes inside this call. A free hero leaves the bar as it was.
    void showData(const Ref<HeroData>& heroData, Callback fastCallback = {}, Callback breakCallback = {},
        Callback completeCallback = {});
    void stopCount() { countDown_.stopCount(); }
    /// The guide knows one speed-up button: makes it this bar's.
    void registerGuideTarget() const;

private:
    enum class Layout { Practice, Work, Deploy };

    void showLayout(Layout layout, const std::string& detail);
    void showLevels(int level, const char* nowSuffixKey, const char* nextSuffixKey);

    Ref<ToggleTextButton> btnAcc_;
    CountDown countDown_;
    Callback fastCallback_;
    Callback breakCallback_;
};

} // namespace vaq

// The base of every screen and pop-up. The screen manager makes one instance of each and keeps it for the run.
#pragma once

#include "core/Global.h"
#include "display/Sprite.h"
#include "ui/layout/Fitting.h"

#include <map>

namespace vaq {

class ViewBase : public Sprite, public Fitted {
public:
    /// From the name of a soft-guide bubble to its place on the stage.
    using HelpPoints = std::map<std::string, Point>;

    /// Called on every showing.
    virtual void show(const ViewData&) {}
    /// The screen was taken off its layer.
    virtual void onClose() {}
    // onResize (Fitted) gets the usable view size in design units. A skinned screen gets it at its first showing, and
    // again at the first showing after the window has changed its size, or at once when it is on show then.
    virtual HelpPoints getHelpPoints() { return {}; }
    /// False while the soft guide's hint for this screen would not fit what it shows.
    virtual bool isReadyForHint() const { return true; }

    /// Not yet known inside the constructor.
    Screen screen() const { return screen_; }
    /// Takes this screen off its layer.
    void removePopUp() { Global::viewManager->removePopUp(screen_); }

private:
    friend class ScreenManager;
    Screen screen_ = Screen::None;
};

/// The one instance of a screen; null before it was first asked for.
template <class T>
Ref<T> viewOf(Screen screen)
{
    return Global::viewManager->instanceOf(screen).as<T>();
}

/// How much taller than the design height the view is; screens move their lower parts down by it.
double extraHeight();

/// A black veil over the whole stage that catches every touch.
Ref<Node> makeDimmer(double alpha = 0.6);

} // namespace vaq

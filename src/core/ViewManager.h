// The face of the screen manager, through which every layer opens screens and boxes. ui/ScreenManager does the work.
#pragma once

#include "core/Screen.h"
#include "core/ViewData.h"

#include <string>
#include <vector>

namespace vaq {

class Alert;
class AlertCost;
class AlertEx;
class DropAlert;
class DropAlertEx;
class SkinView;
class ViewBase;
struct FightViewData;

class ViewManager : public Object {
public:
    /// Heights kept above and below the design area.
    static constexpr double header = 14;
    static constexpr double footer = 34;
    /// The width of the lobby's left menu.
    static constexpr double kLeftNavWidth = 114;

    // In design units; written by Main::adaptResolution.
    double viewWidth = 0;
    double viewHeight = 0; ///< the usable height
    double viewAllHeight = 0; ///< the whole stage
    double viewMainX = 0;
    double viewMainY = 0;
    double viewRatio = 1;

    /// What a screen is fitted to: a change of any of these fits it again.
    struct Size {
        double width, height, allHeight, mainX, mainY;
        bool operator==(const Size&) const = default;
    };
    Size viewSize() const { return {viewWidth, viewHeight, viewAllHeight, viewMainX, viewMainY}; }

    double topMargin() const { return viewMainY; }
    double bottomMargin() const { return viewAllHeight - viewHeight - viewMainY; }
    /// The x that centres something of this width on the view, or on the part right of the left menu.
    /// It counts from the display root, which a wide window has already moved to the middle.
    double centeredX(double width, bool besideLeftNav = false) const
    {
        return (viewWidth - width + (besideLeftNav ? kLeftNavWidth : 0)) / 2 - viewMainX;
    }

    /// Makes it the main screen, inside the lobby frame; nothing happens when it is that already, unless forced.
    virtual void show(Screen screen, ViewData data = {}, bool isForce = false) = 0;
    virtual void back() = 0;
    virtual void addPopUp(Screen screen, ViewData data = {}, Callback overCallback = {}) = 0;
    virtual void addTopPopUp(Screen screen, ViewData data = {}) = 0;
    virtual void addNewHelp(Screen screen, ViewData data = {}) = 0;
    virtual void addTalkView(Screen screen, ViewData data = {}) = 0;
    virtual void removePopUp(Screen screen) = 0;

    virtual bool getHasLeftNav() const = 0;
    virtual Screen currentViewClass() const = 0;
    virtual Screen lastViewClass() const = 0;
    virtual Ref<ViewBase> currentViewInstance() const = 0;
    virtual Ref<ViewBase> currentPopInstance() const = 0;
    virtual Ref<ViewBase> lastView() const = 0;
    /// The screen's one instance; null before its first showing.
    virtual Ref<ViewBase> instanceOf(Screen screen) const = 0;
    /// Whether the screen was asked for and has not left since.
    virtual bool isShown(Screen screen) const = 0;
    /// Whether the player has a screen to go on from, on show or on its way: the lobby, a pop-up or a talk. Boxes,
    /// the guide's overlay and the top layer do not count, since none of them leads anywhere by itself.
    virtual bool holdsAScreen() const = 0;

    /// The one battle hand-over record, cleared by every read.
    virtual Ref<FightViewData> fighViewData() = 0;

    /// Puts a darkened backdrop, which also catches touches, behind everything in the pop-up.
    virtual void popupAddBg(const Ref<ViewBase>& popUp, double alpha = 0.6) = 0;
    /// Centres the pop-up's skin in the part right of the left menu, now and whenever it is fitted again.
    virtual void centerPopUp(const Ref<SkinView>& popUp) = 0;
    /// For whoever writes the sizes above, after a change: what is on show is fitted to them at once, and a screen
    /// kept off the stage at its next showing.
    virtual void onViewResized() = 0;

    virtual Ref<Alert> alert(const std::string& detail, bool isCancelShow = false, Callback enterFunc = {},
        Callback cancelFunc = {}, bool isConfirmShow = true) = 0;
    virtual Ref<DropAlert> dropAlert(const std::string& detail, const std::string& iconURL, const std::string& iconName,
        int itemNum, const std::string& bottomMsg = "", bool isCancelShow = false, Callback enterFunc = {},
        Callback cancelFunc = {}) = 0;
    virtual Ref<AlertCost> alertCost(
        const std::string& detail, int type, int cost, Callback confirmCallback, Callback cancelCallback = {}) = 0;
    virtual Ref<AlertEx> alertEx(const std::string& title, const std::string& content, Callback enterFunc = {}) = 0;
    /// `drops` is a list of objects with `url`, `name`, `num` and `quality`.
    virtual Ref<DropAlertEx> dropAlertEx(
        const std::string& title, const Value& drops, Callback enterFunc = {}, const std::string& btnLabel = "") = 0;
    virtual void floatTip(const std::string& msg, double delayTime = 1) = 0;

    /// The busy indicator counts: it goes when every showLoading has had its completeLoading.
    virtual void showLoading() = 0;
    virtual void completeLoading() = 0;
};

} // namespace vaq

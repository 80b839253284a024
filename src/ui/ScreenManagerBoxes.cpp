// The screen manager's boxes, toast and busy indicator, each on its layer.
#include "ui/ScreenManager.h"

#include "core/Global.h"
#include "ui/boxes/AlertCost.h"
#include "ui/boxes/AlertEx.h"
#include "ui/boxes/DropAlert.h"
#include "ui/boxes/DropAlertEx.h"
#include "ui/boxes/FloatTip.h"
#include "ui/boxes/Loading.h"

namespace vaq {

// Each call takes a box of its own from Alert's pool, so a second message that comes while one is
// up is stacked with it and both keep their callbacks.
Ref<Alert> ScreenManager::alert(
    const std::string& detail, bool isCancelShow, Callback enterFunc, Callback cancelFunc, bool isConfirmShow)
{
    return Alert::show(Global::alertContainer, detail, isCancelShow, enterFunc, cancelFunc, isConfirmShow);
}

Ref<DropAlert> ScreenManager::dropAlert(const std::string& detail, const std::string& iconURL,
    const std::string& iconName, int itemNum, const std::string& bottomMsg, bool isCancelShow, Callback enterFunc,
    Callback cancelFunc)
{
    return DropAlert::show(
        Global::alertContainer, detail, iconURL, iconName, itemNum, bottomMsg, isCancelShow, enterFunc, cancelFunc);
}

// Unlike alert, this refills one shared box. A call made while a question is still open replaces
// its text, price and both callbacks, so the earlier question's functions no longer run.
Ref<AlertCost> ScreenManager::alertCost(
    const std::string& detail, int type, int cost, Callback confirmCallback, Callback cancelCallback)
{
    return AlertCost::show(Global::alertContainer, detail, type, cost, confirmCallback, cancelCallback);
}

// Shared as well: a Ref kept from an earlier call points to the same box and shows the newest
// content.
Ref<AlertEx> ScreenManager::alertEx(const std::string& title, const std::string& content, Callback enterFunc)
{
    return AlertEx::show(Global::alertContainer, title, content, enterFunc);
}

Ref<DropAlertEx> ScreenManager::dropAlertEx(
    const std::string& title, const Value& drops, Callback enterFunc, const std::string& btnLabel)
{
    return DropAlertEx::show(Global::alertContainer, title, drops, enterFunc, btnLabel);
}

// The tip goes on the top layer, which lies above the alert layer, so an open box does not cover
// it.
void ScreenManager::floatTip(const std::string& msg, double delayTime)
{
    FloatTip::show(Global::topContainer, msg, delayTime);
}

void ScreenManager::showLoading()
{
    // The first files load before there is a layer to show it on.
    if (Global::alertContainer)
        Loading::Instance().show(Global::alertContainer);
}

void ScreenManager::completeLoading()
{
    // Without the layer showLoading put nothing up, so there is nothing to close.
    if (Global::alertContainer)
        Loading::Instance().close();
}

} // namespace vaq

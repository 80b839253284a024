#include "app/GiveUps.h"

#include "core/Global.h"
#include "core/IOManager.h"
#include "core/web/WebService.h"
#include "platform/Loop.h"

namespace vaq {
namespace {
// Where each stage of a player's way in goes on from: the door, the naming, the first fight's campaign, the home.
void showWayOn()
{
    ViewManager& views = *Global::viewManager;
    if (!Global::isInGame)
        views.addPopUp(Screen::SelectZoneControl);
    else if (Global::isInit == Global::kNoRole)
        views.addPopUp(Screen::SelectRoleView);
    else if (Global::isInit == Global::kBeforeFirstFight)
        views.show(Screen::Adventure);
    else
        views.show(Screen::HomeView);
}

void onGaveUp(const std::string&)
{
    // Later, so that the screens' own answers to the give-up have come first.
    Loop::post([] {
        if (!Global::isServerClosed && !Global::viewManager->holdsAScreen())
            showWayOn();
    });
}
} // namespace

void watchGiveUps()
{
    IOManager::http->gaveUp.connect(&onGaveUp);
}

} // namespace vaq

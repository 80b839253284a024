/*
 * Sends one request at each opening. The reply first refreshes the dice in MeetManager, then its
 * mapId picks the screen, 0 meaning the list.
 */
#include "features/meet/Meet.h"

#include "core/Parser.h"
#include "core/Service.h"
#include "features/meet/MeetManager.h"

namespace vaq {

void Meet::show(const ViewData&)
{
    Service::Instance().meet_getPlayerMeet(then(&Meet::onPlayerMeet));
}

void Meet::onPlayerMeet(const std::string& text)
{
    const Value reply = Parser::parse(text);
    MeetManager::readDice(reply);
    if (const int mapId = reply["mapId"].toInt(); mapId != 0)
        Global::viewManager->show(Screen::MeetView, mapId);
    else
        Global::viewManager->show(Screen::MeetList);
}

} // namespace vaq

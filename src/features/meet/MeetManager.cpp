/*
 * Keeps the board's state in static members, so it outlives the view that shows it. An answer goes
 * out through processEvent and returns in onAnswer, which takes the balance and the event chain
 * first and then either starts a fight or has the open view show the next event. The view is
 * reached through meetView, which may be null, so each use checks it.
 */
#include "features/meet/MeetManager.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/handover/FightViewData.h"
#include "data/player/Player.h"
#include "features/meet/MeetView.h"
#include "features/war/WarData.h"
#include "platform/Clock.h"

namespace vaq {
namespace {
constexpr int kFightAnswer = 2;
} // namespace

int64_t MeetManager::recoveryCount()
{
    // The moment is stored, not the remainder: with 6,000 ms set and 4,000 passed this gives
    // 2,000, and 0 once the moment is over.
    return std::max<int64_t>(0, satSub(nextRecovery_, Clock::now()));
}

void MeetManager::setRecoveryCount(int64_t ms)
{
    nextRecovery_ = satAdd(Clock::now(), ms);
}

void MeetManager::setEventId(const Value& events)
{
    // Cleared first, so a null or empty value ends the chain and currentEventId gives 0. "12,15"
    // makes 15 the current event and 2 the step.
    eventId.clear();
    const std::string text = events.isNull() ? "" : events.toText();
    if (text.empty())
        return;
    for (const std::string& id : split(text, ","))
        eventId.push_back(toInt(id));
}

void MeetManager::readDice(const Value& reply)
{
    action = reply["action"].toInt();
    superAction = reply["superAction"].toInt();
    actionPrice = reply["actionPrice"].toInt();
    superActionPrice = reply["superActionPrice"].toInt();
    // The local server tells when the next dice come; a server that does not leaves the moment alone.
    if (reply.has("diceRecoveryMs"))
        setRecoveryCount(reply["diceRecoveryMs"].toInt64());
}

void MeetManager::processEvent(int question, int choice)
{
    // Dropped before the request, so that an answer without squares leaves no walk from an earlier
    // fight.
    movedPos.reset();
    Service::Instance().meet_processEvent(&MeetManager::onAnswer, question, choice);
}

void MeetManager::onAnswer(const std::string& text)
{
    const Value reply = Parser::parse(text);
    // What the event paid or charged.
    Global::player->takeBalance(reply);
    setEventId(reply["eventId"]);
    if (reply["type"].toInt() == kFightAnswer) {
        if (reply["movedPos"].isArray()) {
            movedPos.emplace();
            for (const Value& square : reply["movedPos"].items())
                movedPos->push_back(square.toInt());
        }
        // A fight answer leaves eventParam as it was and shows no event now; the board hears of
        // the result through the callback.
        return startFight(reply);
    }
    eventParam = reply["data"];
    showEvent();
}

void MeetManager::startFight(const Value& reply)
{
    const auto handOver = Global::viewManager->fighViewData();
    handOver->overView = Screen::WinView;
    handOver->backView = Screen::MeetView;
    handOver->fightData = make<WarData>();
    handOver->fightData->initWarData(reply, WarData::kPlain);
    // Looks meetView up when the fight ends, as the board's view may have changed or gone by then.
    handOver->callback = [](const std::string& result) {
        if (meetView)
            meetView->show(result);
    };
    Global::viewManager->addPopUp(Screen::WarScene, handOver);
}

void MeetManager::showEvent()
{
    if (meetView)
        meetView->showEvent();
}

} // namespace vaq

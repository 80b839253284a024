/*
 * Turns messages from the server into boxes, a return to the login, income and balances. Each
 * listener names its message numbers in getListeningMsgID() and receives the records in
 * doSomeThing(), where those with several numbers switch on "msg". They keep no state of their own
 * and act on the shared view manager, player and income manager.
 */
#include "app/MsgListeners.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "core/Reply.h"
#include "core/Shell.h"
#include "data/IncomeManager.h"
#include "data/player/Player.h"

namespace vaq {
namespace {
// After the box, in the game, the client ends: nothing that the player did would be kept.
void showServerClosed(const std::string& text)
{
    if (Global::isInGame) // an iOS application may not end itself
        Global::viewManager->alert(
            text, false, [] { Shell::exitGame.emit(); }, {}, !Global::isIOS);
    else
        Global::viewManager->alert(text);
}

// The login goes up first and the reason after it, so that the box is the last thing raised.
void backToLogin(const std::string& reason)
{
    Global::viewManager->addPopUp(Screen::LoginView);
    Global::viewManager->alert(reason);
}
} // namespace

void ErrorListener::doSomeThing(const Value& record)
{
    // A number without a case passes silently, so a new one needs both a case here and an entry in
    // the list below.
    switch (record["msg"].toInt()) {
    case Msg::kServerError: Global::viewManager->alert(getLang("message.ErrorListener_2")); break;
    case Msg::kBadRequest: Global::viewManager->alert(getLang("message.ErrorListener_1")); break;
    case Msg::kRefused: Global::viewManager->alert(getLang("message.ErrorListener_0")); break;
    // The record names the damaged part, which is put into the text.
    case Msg::kPartDamaged:
        Global::viewManager->alert(getLang("message.ErrorListener_PartDamaged", record[Msg::kDamagedPart].toText()));
        break;
    }
}

std::vector<int> ErrorListener::getListeningMsgID() const
{
    return {Msg::kServerError, Msg::kBadRequest, Msg::kRefused, Msg::kPartDamaged};
}

void SystemListener::doSomeThing(const Value& record)
{
    switch (record["msg"].toInt()) {
    case Msg::kServerClosed:
        // The server's own words win; the language table serves only when the record has none.
        showServerClosed(record.has("showtext") ? record["showtext"].toText() : getLang("message.SystemListener_3"));
        break;
    case Msg::kFileLost:
        showServerClosed(getLang("message.SystemListener_FileLost", record[Msg::kLostFile].toText()));
        break;
    case Msg::kServerMessage: Global::viewManager->alert(record["showtext"].toText()); break;
    case Msg::kSessionExpired: backToLogin(getLang("message.SystemListener_2")); break;
    case Msg::kLoggedInElsewhere: backToLogin(getLang("message.SystemListener_1")); break;
    case Msg::kLoggedOut: backToLogin(getLang("message.SystemListener_0")); break;
    }
}

std::vector<int> SystemListener::getListeningMsgID() const
{
    // kNothing is listened to without a case above, so it arrives and shows nothing.
    return {Msg::kServerClosed, Msg::kFileLost, Msg::kServerMessage, Msg::kNothing, Msg::kSessionExpired,
        Msg::kLoggedInElsewhere, Msg::kLoggedOut};
}

void IncomeListener::doSomeThing(const Value& record)
{
    // The income travels as packed text inside the record, in the same field for both numbers.
    IncomeManager::pushInocome(IncomeManager::unpackIncome(record["income"].toText()));
}

std::vector<int> IncomeListener::getListeningMsgID() const
{
    return {Msg::kIncome, Msg::kExtraIncome};
}

void PlayerInfoListener::doSomeThing(const Value& record)
{
    // The record's figures replace the player's old ones; nothing is added up here. The player
    // must exist by the time a balance arrives.
    Global::player->coin = record["coin"].toInt64();
    Global::player->cash = record["cash"].toInt64();
}

std::vector<int> PlayerInfoListener::getListeningMsgID() const
{
    return {Msg::kBalance};
}

// Game calls this straight after IOManager::init(), while it sets the services up.
void initMsgListeners()
{
    MsgManager::registerListener("error", make<ErrorListener>());
    MsgManager::registerListener("system", make<SystemListener>());
    MsgManager::registerListener("income", make<IncomeListener>());
    MsgManager::registerListener("playerinfo", make<PlayerInfoListener>());
}

} // namespace vaq

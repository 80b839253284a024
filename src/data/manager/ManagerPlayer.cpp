/*
 * Starts a login and keeps the shared player record current. initPlayer() copies the login record
 * into the Global fields, drops what was cached for the previous login, then fills the player and
 * reports it to the controller. refreshPlayerData() asks the server; its reply is applied first,
 * then the askers are called, then paid orders are reported and `refreshed` is emitted. The list
 * of askers is owned by the request's closure, and only a weak pointer to it is kept here.
 */
#include "data/manager/ManagerPlayer.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Debug.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/DataManager.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerActivity.h"
#include "data/manager/ManagerAdventure.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"

#include <fmt/format.h>
#include <memory>
#include <optional>

namespace vaq {
namespace {

constexpr int kPaidOrders = 2205;
constexpr double kGoldPerUnitOfMoney = 10;
constexpr const char* kRefreshMethod = "player_getInfo";

using Askers = std::vector<Callback>;
// Of the refresh that was asked last; its request holds them.
std::weak_ptr<Askers> lastAskers;

// The player id and the zone of the last login.
std::optional<std::pair<int64_t, std::string>> lastLogin;

// Needs Global::playerID to be that of the new login already, since it is compared with the last
// one.
void forgetLastLogin()
{
    ManagerHero::clearPlayerData();
    ManagerProp::clearPlayerData();
    ManagerAdventure::clearPlayerData();
    ManagerActivity::clearPlayerData();
    IncomeManager::clearOneOffData();

    const std::pair login(Global::playerID, Config::controller->gameServerId());
    // The exchange stores the new login and hands back the one before. The first login has none
    // before it, and a repeated login equals it; in both cases the player record stays as it is.
    if (const auto before = std::exchange(lastLogin, login); before && *before != login) {
        *Global::player = Player();
        // A reply without `lastEventTime` keeps the old value, so the previous player's time would
        // otherwise carry over.
        Service::lastGetTime = 0;
        ManagerPlayer::playerChanged.emit();
    }
}

void reportLogin(const Player& player)
{
    DefaultController& controller = *Config::controller;
    const std::string playerId = std::to_string(Global::playerID);
    Debug::Trace("开始设置数据");
    Debug::Trace(playerId);
    Debug::Trace(formatNumber(player.level));
    Debug::Trace(controller.gameServerId());
    controller.setAccountID(playerId);
    controller.setLevel(player.level);
    controller.setGameServer(controller.gameServerId());
    controller.setLog();
    if (!player.showId.empty()) {
        Debug::Trace("showId:" + player.showId);
        controller.setAccountName(player.showId);
    }
}

// Without a record the player and the event time stay unchanged; the askers are still called
// afterwards.
void takePlayerRecord(const Value& record)
{
    if (record.isMissing()) {
        Debug::Trace("刷新玩家信息失败！！！");
        return;
    }
    if (record["info"].isObject())
        Global::player->fromJSON(record["info"]);
    Service::lastGetTime = record["lastEventTime"].numberOr(Service::lastGetTime);
    for (const Value& text : record["events"].items())
        ManagerPlayer::newsReceived.emit(text.toText());
}

void reportPaidOrders(const Value& record)
{
    for (const Value& order : record["list"].items()) {
        const std::string orderId = order["orderId"].toText();
        // An order with `money` 600 is reported as an amount of 6 and 60 gold.
        const double amount = order["money"].numberOr() / 100;
        // The success call names the order by its id alone, so the request that carries the
        // details goes first.
        Config::controller->onChargeRequest(
            orderId, "", amount, "CNY", amount * kGoldPerUnitOfMoney, order["platformId"].toText());
        Config::controller->onChargeSuccess(orderId);
    }
}

} // namespace

void ManagerPlayer::init()
{
    DataManager::escapeTemplateData(roleLevelTable, "rolelevel");
}

Ref<RoleLevelTemplate> ManagerPlayer::getRoleLevelModel(int id)
{
    // Only leaves a trace; the lookup below still runs and its result goes to the caller.
    if (!roleLevelTable.containsKey(id))
        Debug::Trace(fmt::format("角色级别模型错误id:{}", id));
    return roleLevelTable.at(id);
}

void ManagerPlayer::initPlayer(const Value& record)
{
    Global::playerID = record["playerid"].toInt64();
    Global::session = record["sessionid"].toText();
    Global::zone = record["zone"].toInt();
    Global::isInit = record["initinfo"].toInt();
    Global::isTodayReceived = record["isTodayReceived"].toInt();
    // Must stand between the ids above, which it compares, and the player fields below, which it
    // may reset.
    forgetLastLogin();

    Player& player = *Global::player;
    // Without `pinfo` the player keeps its present values, and those are what gets reported.
    if (const Value& info = record["pinfo"]; !info.isNull()) {
        player.name = info["name"].toText();
        player.avatar = info["avatar"].toText();
        player.level = info["level"].toInt();
        player.exp = info["exp"].toInt();
    }
    Global::playerLevel = player.level;
    reportLogin(player);
}

void ManagerPlayer::refreshPlayerData(Callback callback)
{
    // A record that is still to be sent will tell this asker what it wants to know too: many levels gained at once,
    // or a refresh behind a stalled request, send one request, not one for each ask. Not one that a later request
    // (a purchase, say) waits behind: its record would be older than what this asker asked after.
    const auto waiting = lastAskers.lock();
    // The lock fails once the request has dropped its closure, and with it the list; a new request
    // is then sent.
    if (waiting && IOManager::http && IOManager::http->isWaitingLast(kRefreshMethod)) {
        waiting->push_back(std::move(callback));
    } else {
        // A list of one callback, which later askers extend while the request waits.
        const auto askers = std::make_shared<Askers>(1, std::move(callback));
        lastAskers = askers;
        Service::Instance().player_getInfo([askers](const std::string& reply) {
            Debug::Trace("登陆成功" + reply);
            const MsgTable records = Parser::parseMsg(reply);
            takePlayerRecord(records.at(Msg::kPlayerInfo));
            // Runs over a copy, so a callback that leads to a change of the list cannot invalidate
            // the loop.
            for (const Callback& asker : Askers(*askers))
                call(asker);
            reportPaidOrders(records.at(kPaidOrders));
            refreshed.emit();
        });
    }
    newsReceived.emit(""); // also for an asker that joined
}

} // namespace vaq

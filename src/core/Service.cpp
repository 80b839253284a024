// The service's one instance, the door every other request goes through, and the requests of accounts and of the
// player's own records. The other areas have a file each in service/.
#include "core/Service.h"

#include "core/Global.h"
#include "core/IOManager.h"
#include "core/service/Send.h"
#include "platform/Clock.h"

namespace vaq {
namespace service {
// The player's identity is read now, not when the request leaves the queue.
void send(const char* method, const Reply& reply, std::initializer_list<Value> own)
{
    std::vector<std::string> arguments{std::to_string(Global::playerID), Global::session};
    for (const Value& argument : own)
        arguments.push_back(argument.toText());
    IOManager::http->call(method, reply, arguments);
}
} // namespace service

Service& Service::Instance()
{
    static Service service;
    return service;
}

// Accounts

void Service::account_register(
    const Reply& reply, const std::string& account, const std::string& password, const std::string& username)
{
    IOManager::http->call("account_register", reply, {account, password, "-1", username});
}

void Service::account_login(const Reply& reply, const std::string& account, const std::string& password,
    const std::string& platformId, const std::string& nickName)
{
    IOManager::http->call("account_login", reply, {account, password, platformId, nickName});
}

// Player, system and guide records

void Service::player_changeNameAvatar(const Reply& reply, const std::string& name, const std::string& avatar, Int sex)
{
    service::send("player_changeNameAvatar", reply, {name, avatar, sex});
}

void Service::player_getInfoById(double targetId, const Reply& reply)
{
    service::send("player_getInfoById", reply, {targetId});
}

void Service::player_getInfo(const Reply& reply)
{
    service::send("player_getInfo", reply, {lastGetTime});
    lastGetTime = static_cast<double>(Clock::epoch());
}

void Service::player_status(const Reply& reply)
{
    service::send("player_status", reply);
}

void Service::system_funcUnlock(const Reply& reply, const std::string& guideNum)
{
    service::send("system_funcUnlock", reply, {guideNum});
}

void Service::system_notice(const Reply& reply)
{
    service::send("system_notice", reply);
}

void Service::guide_rigidRecord(const Reply& reply, Int guideId)
{
    service::send("guide_rigidRecord", reply, {guideId});
}

void Service::event_get(double time, const Reply& reply)
{
    service::send("event_get", reply, {time});
}

} // namespace vaq

// The requests of chat and mail.
#include "core/Service.h"

#include "core/service/Send.h"

namespace vaq {

// The table names the last parameter `password`, and by that name maskQuery hides its value in
// traces.
void Service::chat_createRoom(
    const Reply& reply, const std::string& roomName, const std::string& sence, Int maxRole, const std::string& password)
{
    service::send("chat_createRoom", reply, {roomName, sence, maxRole, password});
}

void Service::chat_getRooms(const Reply& reply)
{
    service::send("chat_getRooms", reply);
}

void Service::chat_joinRoom(const Reply& reply, Int roomId)
{
    service::send("chat_joinRoom", reply, {roomId});
}

void Service::chat_exitRoom(const Reply& reply, Int roomId)
{
    service::send("chat_exitRoom", reply, {roomId});
}

// `message` must come percent-encoded: its row marks it so, and a "%" in it is passed on as it is.
void Service::chat_sendMsg(const Reply& reply, Int roomId, const std::string& message)
{
    service::send("chat_sendMsg", reply, {roomId, message});
}

// The row has a second parameter, `message`, which goes out empty: for room 5 the fields end with
// "~5~".
void Service::chat_getMsg(const Reply& reply, Int roomId)
{
    service::send("chat_getMsg", reply, {roomId});
}

void Service::mail_getList(const Reply& reply)
{
    service::send("mail_getList", reply);
}

void Service::mail_recordReaded(const Reply& reply, Int mailId)
{
    service::send("mail_recordReaded", reply, {mailId});
}

// All ids travel in one field, so they must not be separated by "~" or "&", which are replaced by
// their full-width forms.
void Service::mail_delete(const Reply& reply, const std::string& mailIds)
{
    service::send("mail_delete", reply, {mailIds});
}

void Service::mail_getPrize(const Reply& reply, Int mailId)
{
    service::send("mail_getPrize", reply, {mailId});
}

} // namespace vaq

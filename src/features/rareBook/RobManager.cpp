/*
 * Fetches a target for a book and opens the rob screen with it, or shows a tip when there is none.
 * It also sorts the replies of other requests into accepted and refused ones.
 */
#include "features/rareBook/RobManager.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"

namespace vaq {
namespace {
// The codes of error records.
constexpr int kServerError = -1;
constexpr int kNotAllowed = -3;
} // namespace

void RobManager::checkTargetAndRob(int propId)
{
    getTarget(propId, [propId](const Value& reply) {
        if (!hasTarget(reply))
            return Global::viewManager->floatTip(getLang("functions.rarebook.RobManager_0"));
        Value target = reply;
        // The reply is const, so a copy carries the book's id on to the rob screen.
        target.set("propId", propId);
        Global::viewManager->show(Screen::BookRob, target);
    });
}

std::optional<Value> RobManager::accepted(const std::string& text)
{
    std::optional<Value> reply = Value::parse(text);
    Parser::parse(text); // the listeners take their records
    if (!reply || !reply->toBool() || (reply->isText() && reply->toText().empty()))
        return std::nullopt;
    // A plain true or 5 passes. isRefusal counts a non-object as a refusal, so only objects are
    // put to it.
    if (reply->isObject() && isRefusal(*reply))
        return std::nullopt;
    return reply;
}

bool RobManager::isRefusal(const Value& reply)
{
    // Codes -3 to -1 refuse: a msg of -2 is an error, a msg of 4 is not.
    const int code = reply["msg"].toInt();
    return !reply.isObject() || (reply.has("msg") && code >= kNotAllowed && code <= kServerError);
}

void RobManager::getTarget(int propId, std::function<void(const Value&)> callback)
{
    Service::Instance().snatch_getTarget(
        [callback = std::move(callback)](const std::string& text) { callback(Parser::parse(text)); }, propId);
}

} // namespace vaq

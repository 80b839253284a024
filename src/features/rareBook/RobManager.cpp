#include "features/rareBook/RobManager.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"

namespace vaq {

void RobManager::checkTargetAndRob(int propId)
{
    getTarget(propId, [propId](const Value& reply) {
        if (!hasTarget(reply))
            return Global::viewManager->floatTip(getLang("functions.rarebook.RobManager_0"));
        Value target = reply;
        target.set("propId", propId);
        Global::viewManager->show(Screen::BookRob, target);
    });
}

void RobManager::getTarget(int propId, std::function<void(const Value&)> callback)
{
    Service::Instance().snatch_getTarget(
        [callback = std::move(callback)](const std::string& text) { callback(Parser::parse(text)); }, propId);
}

} // namespace vaq

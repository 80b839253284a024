/*
 * Hands login and registration straight to the Service, with the caller's callback and words
 * unchanged; nothing is kept or checked on the way.
 */
#include "app/CommonController.h"

#include "core/Service.h"

namespace vaq {

void CommonController::login(
    const Reply& callback, const std::string& account, const std::string& password, const std::string& platformId)
{
    Service::Instance().account_login(callback, account, password, platformId);
}

void CommonController::regist(
    const Reply& callback, const std::string& account, const std::string& password, const std::string& platformId)
{
    Service::Instance().account_register(callback, account, password, platformId);
}

} // namespace vaq

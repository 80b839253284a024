/*
 * Logs a player in by two steps: the account extension checks the name and password, and its
 * answer decides whether the game server is asked. The password and the callback wait in the
 * shared object between the steps, so a login begun before the answer overwrites them.
 */
#include "app/bridges/Yor5Manager.h"

#include "app/bridges/Yor5SDKManager.h"
#include "base/Text.h"
#include "core/Global.h"
#include "core/Service.h"

namespace vaq {
namespace {
// Positions in the account service's result.
constexpr size_t kStatus = 1;
constexpr size_t kUserNumber = 2;
constexpr size_t kAccountName = 3;
} // namespace

Yor5Manager& Yor5Manager::Instance()
{
    static Yor5Manager instance;
    return instance;
}

void Yor5Manager::Yor5userLogin(
    const std::string& account, const std::string& password, const Reply& callBack, bool isfb)
{
    account_ = account;
    password_ = password;
    loginCallback_ = callBack;
    Yor5SDKManager::getInstance().login(
        isfb ? "fb" : kPlatform, account_, password_, then(&Yor5Manager::callBackYor5Login));
}

void Yor5Manager::callBackYor5Login(const std::string& result)
{
    // "0,1,25,bob" passes and logs in as bob; a result with fewer than four fields counts as
    // refused.
    const auto fields = split(result, ",");
    const bool isAccepted =
        fields.size() > kAccountName && toInt(fields[kStatus]) >= 0 && toInt(fields[kUserNumber]) >= 1;
    answered.emit(isAccepted);
    if (isAccepted)
        Service::Instance().account_login(loginCallback_, fields[kAccountName], password_, kPlatform);
    else
        Global::viewManager->alert("ชื่อผู้ใช้และรหัสไม่ถูกต้อง");
}

} // namespace vaq

/*
 * Switches the zone list's address and picks the application id and key by platform.
 */
#include "core/Config.h"

#include "core/Global.h"

namespace vaq {

void Config::setServiceListUrl(const std::string& address)
{
    serviceListUrl_ = address;
    serviceListUrlDomain = address;
}

// setServiceListUrl puts the domain address back, so choose the IP after it.
void Config::isIPConnectMode(bool isIP)
{
    if (!serviceListUrlIP.empty())
        serviceListUrl_ = isIP ? serviceListUrlIP : serviceListUrlDomain;
}

int Config::app_id()
{
    return Global::isIOS ? app_id_pt_ios : app_id_pt_android;
}

const std::string& Config::app_key()
{
    return Global::isIOS ? app_key_pt_ios : app_key_pt_android;
}

} // namespace vaq

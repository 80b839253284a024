// The requests of the shop, quick-buy, recharge and VIP.
#include "core/Service.h"

#include "core/Config.h"
#include "core/service/Send.h"

namespace vaq {

// The server's name for this is `shop_buy`; pacing, queue look-ups and traces go by that name, not
// by the name of this method.
void Service::shop_buyItem(const Reply& reply, Int itemId, Int buyType, Int num)
{
    service::send("shop_buy", reply, {itemId, buyType, num});
}

void Service::shop_getList(const Reply& reply)
{
    service::send("shop_getList", reply);
}

void Service::shop_buySpecific(const Reply& reply, Int shopID, Int buyType, Int buyCount)
{
    service::send("shop_buySpecific", reply, {shopID, buyType, buyCount});
}

void Service::shop_buyHeroSpecific(const Reply& reply, Int shopID, Int buyType, Int buyCount)
{
    service::send("shop_buyHeroSpecific", reply, {shopID, buyType, buyCount});
}

void Service::shop_heroToken_buy(const Reply& reply, Int shopID, Int buyType)
{
    service::send("shop_heroToken_buy", reply, {shopID, buyType});
}

void Service::quickbuy_buyOther(const Reply& reply, Int buyId)
{
    service::send("quickbuy_buyOther", reply, {buyId});
}

// `type` is text here but an Int in quickbuy_buyNumeric, which sends no value along with it.
void Service::quickbuy_buy(const Reply& reply, const std::string& type, Int value)
{
    service::send("quickbuy_buy", reply, {type, value});
}

void Service::quickbuy_buyNumeric(const Reply& reply, Int type)
{
    service::send("quickbuy_buyNumeric", reply, {type});
}

void Service::pay_detail(const Reply& reply)
{
    // The two methods differ in their parameters: only the iOS one has a row that takes the
    // platform id. Either way the answer goes to the same `reply`, so the caller need not know
    // which was asked.
    if (Config::isAppRecharge)
        service::send("recharge_ios_getInfo", reply, {Config::iOSPlatformID});
    else
        service::send("recharge_getInfo", reply);
}

// Pass the receipt as it is: its row does not mark it as encoded, so a "%" would be encoded again,
// "%2B" becoming "%252B".
void Service::recharge_ios_payCheck(const Reply& reply, const std::string& receipt)
{
    service::send("recharge_ios_payCheck", reply, {receipt, Config::iOSPlatformID});
}

void Service::recharge_getNewestOrderID(const Reply& reply, double timestamp)
{
    service::send("recharge_getNewestOrderID", reply, {timestamp});
}

void Service::vip_getList(const Reply& reply)
{
    service::send("vip_getList", reply);
}

void Service::vip_getPrize(const Reply& reply, Int vipLev)
{
    service::send("vip_getPrize", reply, {vipLev});
}

// Here the receipt and the signature must come percent-encoded, unlike the receipt of
// recharge_ios_payCheck. The third value fills the row's `platformID`.
void Service::google_billin_pay(const Reply& reply, const std::string& receipt, const std::string& signature)
{
    service::send("google_billin_pay", reply, {receipt, signature, Config::iOSPlatformID});
}

} // namespace vaq

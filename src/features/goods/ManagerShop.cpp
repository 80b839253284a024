/*
 * Loads the shop's goods into one table keyed by id and derives from it the sorted list of each
 * shop page. Requests go out through Service; takeList() files the rows of a reply and then has
 * checkData() rebuild the pages, before the caller's callback runs. The three ways to buy share
 * one wrapper that reports refusals and then passes the reply on.
 */
#include "features/goods/ManagerShop.h"

#include "base/Text.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"

#include <algorithm>
#include <array>

namespace vaq {
namespace {
constexpr int kGoodsList = 1501;
constexpr int kRecruitList = 1510;

/// No gold, no coins, not on offer, limit reached.
constexpr std::array kRefusals{1503, 1504, 1505, 1507};
using RefusalTexts = std::array<const char*, kRefusals.size()>;
// Each text stands at the index of its code in kRefusals, so the order must match in all three
// tables.
constexpr RefusalTexts kGoodsRefused{"manager.data.ManagerShop_11", "manager.data.ManagerShop_10",
    "manager.data.ManagerShop_9", "manager.data.ManagerShop_8"};
constexpr RefusalTexts kRecruitRefused{"manager.data.ManagerShop_3", "manager.data.ManagerShop_2",
    "manager.data.ManagerShop_1", "manager.data.ManagerShop_0"};
constexpr RefusalTexts kHeroRefused{"manager.data.ManagerShop_7", "manager.data.ManagerShop_6",
    "manager.data.ManagerShop_5", "manager.data.ManagerShop_4"};

/// Parsing runs the global listeners, and `func` parses the reply: so this only looks at the codes.
Reply showingRefusals(const RefusalTexts& texts, const Reply& func)
{
    // A reply may be one record or an array, so a single one is wrapped. Code 1504 has index 1,
    // which for goods picks the text ending in 11 - 1 = 10. Each code alerts at most once, however
    // many records carry it.
    return [texts, func](const std::string& reply) {
        const Value parsed = Value::parse(reply).value_or(Value());
        const Value records = parsed.isArray() ? parsed : Value::array({parsed});
        for (size_t i = 0; i < kRefusals.size(); ++i) {
            const auto isRefusal = [i](const Value& record) { return record["msg"].toInt() == kRefusals[i]; };
            if (std::ranges::any_of(records.items(), isRefusal))
                Global::viewManager->alert(getLang(texts[i]));
        }
        // The reply goes on even after a refusal. Without a `func` it is parsed here, so that the
        // global listeners still hear of it.
        if (func)
            func(reply);
        else
            Parser::parseMsg(reply);
    };
}

GoodsList page(const std::function<bool(const GoodsTemplate&)>& belongs)
{
    GoodsList list = ManagerShop::goodsTable.values();
    std::erase_if(list, [&](const auto& goods) { return !goods->isAvailable() || !belongs(*goods); });
    // Goods with equal sortId are ordered by id, so their order does not depend on the table: (2,
    // 7), (2, 9), (3, 1).
    std::ranges::sort(list, {}, [](const auto& goods) { return std::pair(goods->sortId, goods->id); });
    return list;
}
} // namespace

void ManagerShop::init(const Callback& callFunc)
{
    if (hasInit)
        return call(callFunc);
    refreshShopRemainTime([callFunc] {
        // Set only once the list has been taken, and before the callback, which can thus rely on
        // the goods being there.
        hasInit = true;
        call(callFunc);
    });
}

void ManagerShop::refreshShopRemainTime(const Callback& func)
{
    Service::Instance().shop_getList([func](const std::string& reply) {
        takeList(reply);
        call(func);
    });
}

void ManagerShop::takeList(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    for (const int code : {kGoodsList, kRecruitList}) {
        for (const Value& row : records.at(code)["list"].items()) {
            const auto goods = fromRow<GoodsTemplate>(row);
            // In the app store build, goods with "vip" in their name, in upper or lower case,
            // never enter the table.
            if (!Global::isAppStore || !contains(toLower(goods->name), "vip"))
                goodsTable.put(goods->id, goods);
        }
    }
    checkData();
}

void ManagerShop::checkData()
{
    // The pages do not follow the table by themselves, so this has to run after every change to
    // it.
    employGoodsList = page(&GoodsTemplate::isEmploy);
    kiGoodsList = page(&GoodsTemplate::isKi);
    giftGoodsList = page(&GoodsTemplate::isGift);
    propGoodsList = page(
        [](const GoodsTemplate& goods) { return goods.isProp() && !(Global::isAppStore && goods.vipLevLimit > 0); });
}

void ManagerShop::buySpecific(const Reply& func, int goodsID, int buyType, int buyCount)
{
    Service::Instance().shop_buySpecific(showingRefusals(kGoodsRefused, func), goodsID, buyType, buyCount);
}

void ManagerShop::recruitHero(const Reply& func, int goodsID, int buyType)
{
    Service::Instance().shop_heroToken_buy(showingRefusals(kRecruitRefused, func), goodsID, buyType);
}

void ManagerShop::buyHero(const Reply& func, int goodsID, int buyType, int buyCount)
{
    Service::Instance().shop_buyHeroSpecific(showingRefusals(kHeroRefused, func), goodsID, buyType, buyCount);
}

} // namespace vaq

// What happens when the player lacks something: every feature calls `QuickBuyManager::quickBuy(kind)`.
// This folder includes no other feature; the pop-ups behind it are in features/shop.
#pragma once

#include "base/Value.h"

#include <functional>

namespace vaq {

class QuickBuyManager {
public:
    static constexpr int SHOP_TYPE_HERO = 1;
    static constexpr int SHOP_TYPE_COIN = 2;
    static constexpr int SHOP_TYPE_DICE = 3;
    static constexpr int SHOP_TYPE_CHIP = 4; ///< gold
    static constexpr int SHOP_TYPE_BOOK = 5; ///< `param` is the book's prop id
    static constexpr int SHOP_TYPE_PROP = 6; ///< buys one of the item `param` with gold, without asking

    /// Only SHOP_TYPE_PROP calls back: with 1 when it was bought, else with 0.
    static void quickBuy(int type, const Value& param = {}, const std::function<void(int)>& callback = {});

    /// Asks that question; OK opens the recharge pop-up.
    static void offerRecharge(const std::string& question);
};

/// Reply codes of the shop and of the quick-buy offers.
struct ShopMsg {
    static constexpr int kItemBought = 1502;
    static constexpr int kNoGold = 1503;
    static constexpr int kGoodsBought = 1506; ///< `income`
    static constexpr int kOfferNoGold = 1903;
    static constexpr int kOfferBought = 1905; ///< `info`, with the new amounts

    static constexpr bool lacksGold(int code) { return code == kNoGold || code == kOfferNoGold; }
};

} // namespace vaq

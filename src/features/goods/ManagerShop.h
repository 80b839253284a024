// The shop's goods, sorted into its four pages, and the requests that buy them.
// This folder includes no other feature, so that any feature may buy through it.
#pragma once

#include "core/Reply.h"
#include "features/goods/GoodsTemplate.h"

namespace vaq {

using GoodsList = std::vector<Ref<GoodsTemplate>>;

class ManagerShop {
public:
    static inline bool hasInit = false;
    /// Every list adds to it or replaces records; nothing is removed.
    static inline RecordTable<GoodsTemplate> goodsTable;
    static inline GoodsList employGoodsList;
    static inline GoodsList kiGoodsList;
    static inline GoodsList propGoodsList;
    static inline GoodsList giftGoodsList;

    /// Asks the server only until the first list has come.
    static void init(const Callback& callFunc);
    /// Always asks the server.
    static void refreshShopRemainTime(const Callback& func = {});
    /// Builds the page lists anew from the table.
    static void checkData();

    // Each shows the refusals itself and then hands `func` the reply, in which it looks for its success record.
    static void buySpecific(const Reply& func, int goodsID, int buyType, int buyCount);
    static void recruitHero(const Reply& func, int goodsID, int buyType);
    static void buyHero(const Reply& func, int goodsID, int buyType, int buyCount);

private:
    static void takeList(const std::string& reply);
};

} // namespace vaq

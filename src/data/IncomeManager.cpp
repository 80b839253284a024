/*
 * Turns a reward text into an `Income` and then shows it as lines, lists it as entries or gives it
 * to the player. `unpackIncome` comes first on each of these paths: amounts add up in fields of
 * the `Income`, while items gather in its `obj` list by id. What an item is called and looks like
 * is found later from the id alone, through `getInfoById`. The constant tables decide which type
 * words are read and which amounts are shown, and in what order.
 */
#include "data/IncomeManager.h"

#include "base/Text.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "data/Entries.h"
#include "data/ItemKind.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"

#include <algorithm>
#include <map>

namespace vaq {
namespace {

// The word before the first `#` picks the method that adds the amount. As they add rather than
// set, "coin#100;coin#50" gives 150 coins.
const std::map<std::string_view, void (Income::*)(int)> kAmountTypes{
    {IncomeManager::INCOME_TYPE_COIN, &Income::increaseCoin},
    {IncomeManager::INCOME_TYPE_EXP, &Income::increaseExp},
    {IncomeManager::INCOME_TYPE_CARD, &Income::increaseCard},
    {IncomeManager::INCOME_TYPE_CASH, &Income::increaseCash},
    {IncomeManager::INCOME_TYPE_HORN, &Income::increaseHorn},
    {IncomeManager::INCOME_TYPE_SP, &Income::increaseSp},
    {IncomeManager::INCOME_TYPE_HERO_EXP, &Income::increaseHeroExp},
    {IncomeManager::INCOME_TYPE_HERO_JOB_EXP, &Income::increaseHeroJobExp},
    {IncomeManager::INCOME_TYPE_DICE, &Income::increaseDice},
    {IncomeManager::INCOME_TYPE_REDDICE, &Income::increaseRedDice},
};

// These words are all read the same way, as an id and a count; the kind of the item comes from its
// id, not from the word.
constexpr std::string_view kItemTypes[]{IncomeManager::INCOME_TYPE_OBJ, IncomeManager::INCOME_TYPE_OBJ_USE,
    IncomeManager::INCOME_TYPE_PROP_SOUL_STONE, IncomeManager::INCOME_TYPE_PROP_SHARD, IncomeManager::INCOME_TYPE_HERO};

// Ties an amount in `Income` to the icon and text keys that show it, so that one loop can serve
// all currencies.
struct CurrencyEntry {
    int Income::*amount;
    const char* icon;
    const char* nameKey;
    const char* commentKey;
};

// The order here is the order on screen. The three kinds of experience have no row and so give no
// entry.
constexpr CurrencyEntry kCurrencyEntries[]{
    {&Income::card, "card.png", "manager.IncomeManager_12", "manager.IncomeManager_13"},
    {&Income::dice, "dice.png", "manager.IncomeManager_10", "manager.IncomeManager_11"},
    {&Income::reddice, "reddice.png", "manager.IncomeManager_8", "manager.IncomeManager_9"},
    {&Income::horn, "laba.png", "manager.IncomeManager_6", "manager.IncomeManager_7"},
    {&Income::coin, "coin.png", "manager.IncomeManager_4", "manager.IncomeManager_5"},
    {&Income::cash, "cash.png", "manager.IncomeManager_2", "manager.IncomeManager_3"},
    {&Income::sp, "tiliicon.png", "manager.IncomeManager_0", "manager.IncomeManager_1"},
};

// The amounts that `convert` writes out, in this order; an amount without a row here, such as
// `horn` or `sp`, gives no line.
constexpr std::pair<int Income::*, const char*> kCurrencyLines[]{
    {&Income::coin, "manager.IncomeManager_18"},
    {&Income::cash, "manager.IncomeManager_17"},
    {&Income::exp, "manager.IncomeManager_16"},
    {&Income::dice, "manager.IncomeManager_15"},
    {&Income::card, "manager.IncomeManager_14"},
};

// Looks the id up in the table of its kind: 202000 / 100000 is 2, so it is sought among the props.
// `type` is left for `getInfoById` to fill.
ItemInfo describe(int id)
{
    switch (ItemKind::of(id)) {
    case ItemKind::kProp:
        if (const auto prop = ManagerProp::getProp(id)) {
            return {.url = prop->icon,
                .name = prop->name,
                .comment = prop->comment,
                .category = prop->type,
                .quality = 1,
                .sellCoin = prop->sellCoin,
                .useable = prop->useable == 1};
        }
        break;
    case ItemKind::kHero:
        if (const auto hero = ManagerHero::getChampion_one(id)) {
            return {.url = hero->resources + ".png",
                .name = hero->name,
                .comment = hero->comment,
                .category = IncomeManager::ITEM_CATEGORY_HERO,
                .quality = hero->quality,
                .lev = hero->level};
        }
        break;
    case ItemKind::kKi:
        if (const auto ki = ManagerProp::getKiById(id)) {
            return {.url = ki->icon,
                .name = ki->name,
                .comment = ki->comment,
                .category = IncomeManager::ITEM_CATEGORY_KI,
                .quality = ki->quality,
                .lev = ki->level,
                .sellCoin = ki->sellCoin};
        }
        break;
    case ItemKind::kEquipment:
        if (const auto item = ManagerProp::getEquipModel(id)) {
            return {.url = item->resources,
                .name = item->name,
                .comment = item->comment2 + "\n" + item->comment,
                .category = IncomeManager::ITEM_CATEGORY_EQUIP,
                .quality = item->quality,
                .lev = item->level};
        }
        break;
    }
    // Reached by a kind without a case, such as 3, and by an id that its table lacks. The empty
    // `url` makes `getInfoById` use the default picture.
    return {};
}

} // namespace

Ref<Income> IncomeManager::unpackIncome(std::string_view text)
{
    const auto income = make<Income>();
    // Spaces go before the split, because the type words must match exactly.
    income->toString = replaceAll(std::string(text), " ", "");
    for (const std::string& part : split(income->toString, ";")) {
        const Entry entry(part, "#");
        // An empty part has an empty type, which neither table knows, so it ends the reading like
        // an unknown word.
        const std::string type = entry.text(0);
        // An item without a count means one: "coin#100;obj#202000" gives 100 coins and the item
        // {202000, 1}. A missing amount or id reads as 0.
        if (const auto amount = kAmountTypes.find(type); amount != kAmountTypes.end())
            std::invoke(amount->second, *income, entry.number(1));
        else if (std::ranges::count(kItemTypes, type) > 0)
            income->addObj(entry.number(1), entry.size() > 2 ? entry.number(2) : 1);
        else
            break;
    }
    return income;
}

std::string IncomeManager::convert(std::string_view text)
{
    const auto income = unpackIncome(text);
    std::string lines;
    // Each amount ends its own line, while items have a break only between them; a reward of
    // currencies alone therefore ends in a line break. Amounts of 0 are left out.
    for (const auto& [field, key] : kCurrencyLines) {
        if (const int amount = (*income).*field)
            lines += getLang(key) + formatNumber(amount) + "\n";
    }
    std::vector<std::string> items;
    for (const Income::Item& item : income->obj)
        items.push_back(getInfoById(item.id).name + "×" + formatNumber(item.num));
    return lines + join(items, "\n");
}

void IncomeManager::sendIncome(std::string_view text)
{
    if (text.empty())
        return;
    // Dice, horns, `sp` and the hero's two kinds of experience are read too, but not given to the
    // player here.
    const auto income = unpackIncome(text);
    Player& player = *Global::player;
    // Added as double to keep the sum from overflowing; whole numbers stay exact up to 2^53.
    player.coin = toInt64(static_cast<double>(player.coin) + income->coin);
    player.cash = toInt64(static_cast<double>(player.cash) + income->cash);
    player.recruitCard = toInt(static_cast<double>(player.recruitCard) + income->card);
    for (const Income::Item& item : income->obj)
        ManagerProp::sendProp(item.id, item.num);
    // Comes last, so that coins and items are already with the player when the pop-up opens.
    if (player.addExp(income->exp))
        Global::viewManager->addPopUp(Screen::RoleLvUpBox);
}

ItemInfo IncomeManager::getInfoById(int id)
{
    ItemInfo info = describe(id);
    // Set even when nothing was found, so an unknown id still tells its kind.
    info.type = ItemKind::of(id);
    if (info.url.empty())
        info.url = kDefaultPortrait;
    return info;
}

std::vector<ItemInfo> IncomeManager::getIncomeArray(std::string_view text)
{
    const auto income = unpackIncome(text);
    std::vector<ItemInfo> entries;
    for (const Income::Item& item : income->obj) {
        entries.push_back(getInfoById(item.id));
        // The description knows only the id, so the count is added afterwards.
        entries.back().num = item.num;
    }
    for (const CurrencyEntry& currency : kCurrencyEntries) {
        if (const int amount = (*income).*currency.amount) {
            // `type` stays 0, which marks the entry as a currency.
            entries.push_back({.url = currency.icon,
                .name = getLang(currency.nameKey),
                .comment = getLang(currency.commentKey),
                .quality = 1,
                .num = amount});
        }
    }
    return entries;
}

} // namespace vaq

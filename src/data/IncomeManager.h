// Reward texts ("coin#100;obj#202000#2"): reading, showing and applying them, and the one pending reward.
#pragma once

#include "data/Income.h"

namespace vaq {

class IncomeManager {
public:
    static constexpr std::string_view INCOME_TYPE_COIN = "coin";
    static constexpr std::string_view INCOME_TYPE_EXP = "exp";
    static constexpr std::string_view INCOME_TYPE_CARD = "card";
    static constexpr std::string_view INCOME_TYPE_CASH = "cash";
    static constexpr std::string_view INCOME_TYPE_HORN = "horn";
    static constexpr std::string_view INCOME_TYPE_SP = "sp";
    static constexpr std::string_view INCOME_TYPE_HERO_EXP = "c_exp";
    static constexpr std::string_view INCOME_TYPE_HERO_JOB_EXP = "c_job";
    static constexpr std::string_view INCOME_TYPE_DICE = "dice";
    static constexpr std::string_view INCOME_TYPE_REDDICE = "reddice";
    static constexpr std::string_view INCOME_TYPE_OBJ = "obj";
    static constexpr std::string_view INCOME_TYPE_OBJ_USE = "obj_u";
    static constexpr std::string_view INCOME_TYPE_PROP_SOUL_STONE = "prop_ss";
    static constexpr std::string_view INCOME_TYPE_PROP_SHARD = "prop_sh";
    static constexpr std::string_view INCOME_TYPE_HERO = "hero";

    static constexpr int ITEM_CATEGORY_REAEBOOK = 1;
    static constexpr int ITEM_CATEGORY_SKINPATCH = 2;
    static constexpr int ITEM_CATEGORY_KI = 3;
    static constexpr int ITEM_CATEGORY_EQUIP = 4;
    static constexpr int ITEM_CATEGORY_HEROCARD = 5;
    static constexpr int ITEM_CATEGORY_HERO = 6;

    /// Stands in for an item without a picture.
    static constexpr const char* kDefaultPortrait = "qiuchuji.png";

    /// Never null. Reading stops at the first entry of an unknown type.
    static Ref<Income> unpackIncome(std::string_view text);
    /// The reward as lines for a message box.
    static std::string convert(std::string_view text);
    /// Gives the player the coins, gold, cards, props and role experience; a level gained opens its pop-up.
    static void sendIncome(std::string_view text);
    static ItemInfo getInfoById(int id);
    /// The items, then the currencies; experience has no entry.
    static std::vector<ItemInfo> getIncomeArray(std::string_view text);

    static void pushInocome(Ref<Income> income) { pending_ = std::move(income); }
    /// Takes the pending reward; null when there is none.
    static Ref<Income> popIncome() { return std::exchange(pending_, nullptr); }
    static void clearOneOffData() { pending_ = nullptr; }

private:
    static inline Ref<Income> pending_;
};

} // namespace vaq

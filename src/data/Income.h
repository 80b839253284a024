// A reward as read from a reward text, and the description of one item or currency for the screens that show it.
#pragma once

#include "base/Ref.h"
#include "base/Value.h"

#include <string>
#include <vector>

namespace vaq {

struct Income : Object {
    struct Item {
        int id = 0;
        int num = 0;
        bool operator==(const Item&) const = default;
    };

    int coin = 0;
    int exp = 0; ///< the role's experience
    int card = 0;
    int cash = 0;
    int sp = 0;
    int heroExp = 0;
    int heroJobExp = 0;
    int dice = 0;
    int reddice = 0;
    int horn = 0;
    /// The reward text without its spaces.
    std::string toString;
    /// In text order; an id may repeat.
    std::vector<Item> obj;

    void increaseCoin(int amount) { add(coin, amount); }
    void increaseCash(int amount) { add(cash, amount); }
    void increaseCard(int amount) { add(card, amount); }
    void increaseExp(int amount) { add(exp, amount); }
    void increaseHeroExp(int amount) { add(heroExp, amount); }
    void increaseHeroJobExp(int amount) { add(heroJobExp, amount); }
    void increaseDice(int amount) { add(dice, amount); }
    void increaseRedDice(int amount) { add(reddice, amount); }
    void increaseHorn(int amount) { add(horn, amount); }
    void increaseSp(int amount) { add(sp, amount); }
    void addObj(int id, int num) { obj.push_back({id, num}); }
    /// The first item's name.
    std::string getItemName() const;

private:
    static void add(int& field, int amount);
};

struct ItemInfo {
    int type = 0; ///< an ItemKind; 0 for a currency
    std::string url; ///< the icon's name
    std::string name;
    std::string comment;
    int category = 0;
    int quality = 0;
    int lev = 0;
    int sellCoin = 0;
    bool useable = false;
    int num = 0;

    /// The same fields as a loose record.
    Value toValue() const;
    bool operator==(const ItemInfo&) const = default;
};

} // namespace vaq

/*
 * Parses a reward text into amounts by type and a list of items, then hands them to the classes
 * that keep them. grant parses the whole text before it gives anything, so a malformed entry
 * throws with the player's state untouched. Role takes experience, currencies and meters, the
 * named heroes take theirs, and grantItem sorts the items by their ids. Hero records and levels
 * gained come back in Granted for the caller's reply.
 */
#include "server/model/Reward.h"

#include "base/Text.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Role.h"

#include <set>

namespace vaq::server {
namespace {

constexpr int kHeroGained = 1103;

// An id's hundred thousands.
constexpr int kHeroKind = 6;
constexpr int kKiKind = 12;
constexpr int kEquipmentKind = 16;

const std::map<std::string, Currency> kCurrencies{{"coin", Currency::Coin}, {"cash", Currency::Cash},
    {"card", Currency::Card}, {"dice", Currency::Dice}, {"reddice", Currency::RedDice}};
const std::map<std::string, Meter> kMeters{{"sp", Meter::Stamina}, {"horn", Meter::Horns}};
const std::set<std::string> kExperiences{"exp", "c_exp", "c_job"};
// These words just admit an entry as an item. What is given depends on the id, so `obj#600005`
// gives a hero as `hero#600005` does.
const std::set<std::string> kItemTypes{"obj", "obj_u", "prop_ss", "prop_sh", "hero"};

void grantItem(Call& call, const Reward::Item& item, Granted& granted)
{
    // 600005 gives 6, a hero; 1201103 gives 12, a ki; 202000 gives 2 and goes to the bag.
    const int kind = item.id / 100000;
    if (kind != kHeroKind && kind != kKiKind && kind != kEquipmentKind) {
        Bag(call).add(item.id, item.num);
        return;
    }
    // Given one by one: of two copies of a new hero, the first joins and the second turns into
    // cards.
    for (int i = 0; i < item.num; ++i) {
        if (kind == kHeroKind)
            granted.heroRecords.push(grantHero(call, item.id));
        else if (kind == kKiKind)
            KiBag(call).add(item.id);
        else
            Equipment(call).add(item.id);
    }
}

} // namespace

// Amounts of one type add up: `coin#100;coin#50` gives 150. An item without a number counts once,
// and an empty entry, as after a closing semicolon, is skipped.
Reward::Reward(const std::string& text)
{
    for (const std::string& entry : split(replaceAll(text, " ", ""), ";")) {
        const auto parts = split(entry, "#");
        const std::string& type = parts[0];
        if (parts.size() == 2 && (kCurrencies.contains(type) || kMeters.contains(type) || kExperiences.contains(type)))
            amounts[type] += toInt(parts[1]);
        else if (parts.size() >= 2 && kItemTypes.contains(type))
            items.push_back({toInt(parts[1]), parts.size() > 2 ? toInt(parts[2]) : 1});
        else if (!entry.empty())
            throw std::invalid_argument("not a reward: " + entry);
    }
}

int Reward::amount(const std::string& type) const
{
    return amounts.contains(type) ? amounts.at(type) : 0;
}

Granted grant(Call& call, const std::string& rewardText)
{
    std::vector<int> fighters;
    // Taken before the reward is given, so a hero that comes with it gets none of its experience.
    for (const Hero& hero : Heroes(call).fighters())
        fighters.push_back(hero.id);
    return grant(call, rewardText, fighters);
}

Granted grant(Call& call, const std::string& rewardText, const std::vector<int>& heroIds)
{
    const Reward reward(rewardText);
    Role role(call);
    // Role experience comes before the meters: a level gained fills the stamina, and `sp` given
    // earlier would merely lessen that fill instead of coming on top.
    Granted granted{.levelsGained = role.addExp(reward.amount("exp"))};
    for (const auto& [type, amount] : reward.amounts) {
        if (kCurrencies.contains(type))
            role.give(kCurrencies.at(type), amount);
        else if (kMeters.contains(type))
            role.give(kMeters.at(type), amount);
    }
    if (const int exp = reward.amount("c_exp")) {
        Heroes heroes(call);
        for (const int id : heroIds) {
            Hero hero = heroes.get(id);
            hero.addExp(call.tables, exp);
            heroes.save(hero);
        }
    }
    for (const Reward::Item& item : reward.items)
        grantItem(call, item, granted);
    return granted;
}

Value grantHero(Call& call, int heroId)
{
    // Half the price rounded down, but at least one card: 5 gives 2, and 1 gives 1.
    const int halfPrice = std::max(1, call.tables.row("champion", heroId)["card"].toInt() / 2);
    const int cards = Heroes(call).add(heroId) ? 0 : halfPrice;
    Role(call).give(Currency::Card, cards);
    return record(kHeroGained, {{"championId", heroId}, {"cardInc", cards}});
}

} // namespace vaq::server

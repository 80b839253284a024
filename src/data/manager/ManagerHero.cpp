/*
 * Loads the hero, room and stair tables, and answers lookups by level, form chain and stair. Hero
 * rows are grouped by id and then level, and the form chains are built from those groups, so the
 * order of loading matters. The stat functions put a stair's bonus beside a hero row and turn the
 * sum into texts for the screen.
 */
#include "data/manager/ManagerHero.h"

#include "base/Text.h"
#include "core/Debug.h"
#include "data/DataManager.h"
#include "display/TextField.h"

#include <fmt/format.h>

namespace vaq {
namespace {

std::string stairKey(int stairLevel, int fiveElem)
{
    return fmt::format("{}_{}", stairLevel, fiveElem);
}

// First and last go by the order of the table, not by comparing levels, so a hero's rows have to
// stand in ascending order of level. An unknown hero is traced and gives null.
Ref<ChampionTemplate> endRow(int id, bool first)
{
    const auto& levels = ManagerHero::championTable.at(id);
    if (levels.size() > 0)
        return levels.at(first ? levels.keys().front() : levels.keys().back());
    Debug::Trace(fmt::format("no hero {}", id));
    return nullptr;
}

} // namespace

void ManagerHero::init()
{
    DataManager::escapeGroupedData(championTable, "champion", &ChampionTemplate::id, &ChampionTemplate::level);
    // Follows the loading of `championTable`, since the chains are looked up there.
    buildChains();
    DataManager::escapeTemplateData(championRoomTable, "champion_room_level", &ChampionRoomTemplate::level);
    DataManager::escapeTemplateData(championStairTable, "champion_stair",
        [](const StairTemplate& stair) { return stairKey(stair.stairLevel, stair.fiveElem); });
}

// A chain is named by the id of its first form. If hero 5 has `nextSkinId` 8 and hero 8 has 0,
// chain 5 holds 5 and then 8. A hero has a row for each level, so a chain already built is
// skipped.
void ManagerHero::buildChains()
{
    championSkinIDTable.clear();
    for (const Value& row : DataManager::rows("champion")) {
        const int skinId = row["skinId"].toInt();
        if (championSkinIDTable.containsKey(skinId))
            continue;
        RecordTable<ChampionTemplate> forms;
        // A chain that leads back into itself ends there.
        for (auto form = getChampion_one(skinId); form && !forms.containsKey(form->id);) {
            forms.put(form->id, form);
            form = form->nextSkinId != 0 ? getChampion_one(form->nextSkinId) : nullptr;
        }
        championSkinIDTable.put(skinId, std::move(forms));
    }
}

Ref<ChampionTemplate> ManagerHero::getChampion(int id, int level)
{
    auto row = championTable.at(id).at(level);
    if (!row)
        Debug::Trace(fmt::format("no hero {} at level {}", id, level));
    return row;
}

Ref<ChampionTemplate> ManagerHero::getChampion_one(int id)
{
    return endRow(id, true);
}

Ref<ChampionTemplate> ManagerHero::getChampion_last(int id)
{
    return endRow(id, false);
}

Ref<ChampionTemplate> ManagerHero::getChampionOrLast(int id, int level)
{
    const auto row = getChampion(id, level);
    return row ? row : getChampion_last(id);
}

bool ManagerHero::isMaxLevel(int id, int level)
{
    // With rows for levels 1 to 60, level 59 gives false and 60 gives true.
    return !championTable.at(id).containsKey(toInt(level + 1.0));
}

Ref<StairTemplate> ManagerHero::getStair(int stairLevel, int fiveElem)
{
    return championStairTable.at(stairKey(stairLevel, fiveElem));
}

BaseProperty ManagerHero::getStairAdd(const Ref<ChampionTemplate>& hero, int stairLevel)
{
    const auto stair = hero ? getStair(stairLevel, hero->fiveElem) : nullptr;
    if (!stair)
        return {};
    return {.hp = hero->hp * (stair->hpRate - 1),
        .atk = hero->atk * (stair->atkRate - 1),
        .def = hero->def * (stair->defRate - 1),
        .speedAdt = stair->speed};
}

std::array<std::string, ManagerHero::kStatCount> ManagerHero::propertyTexts(
    const ChampionTemplate& hero, const BaseProperty& bonus)
{
    // Values are cut after row and bonus are added, so their fractions count together: 10.5 and
    // 0.5 show as 11. A rate of 0.375 shows as 37%.
    const auto whole = [](double value) { return formatNumber(toInt(value)); };
    const auto percent = [&](double rate) { return whole(rate * 100) + "%"; };
    return {whole(hero.hp + bonus.hp), whole(hero.atk + bonus.atk), whole(hero.speed + bonus.speedAdt),
        whole(hero.def + bonus.def), percent(hero.critRate + bonus.critRate), percent(hero.hitRate + bonus.hitRate),
        percent(hero.resistance + bonus.resistanceAdt), percent(hero.evadeRate + bonus.evadeRate)};
}

// The fields must come in the order of `propertyTexts`, as they are matched by index. Neither the
// hero nor a field may be null.
void ManagerHero::showProperty(const std::array<Ref<TextField>, kStatCount>& fields, const Ref<ChampionTemplate>& hero,
    const BaseProperty& bonus, const std::string& prefix)
{
    const auto texts = propertyTexts(*hero, bonus);
    for (int i = 0; i < kStatCount; ++i)
        fields[i]->setText(prefix + texts[i]);
}

} // namespace vaq

/*
 * Turns the requirement texts of campaign tasks into fields and line-up slots, then tests heroes
 * against the deploy requirement. Owned heroes are tested by their data, others by their template
 * row.
 */
#include "data/template/AdventureNeeds.h"

#include "base/Text.h"
#include "data/Entries.h"
#include "data/manager/ManagerHero.h"

namespace vaq {

AdvDeployNeed::AdvDeployNeed(std::string need, int type)
    : needStr(std::move(need))
    , idType(type)
{
    if (needStr.empty())
        return;
    const Entry parts(needStr);
    int index = 0;
    // Fields are taken in this order; a text with two of them sets heroId and level, and leaves
    // gender and fiveElem at -1.
    for (int* value : {&heroId, &level, &gender, &fiveElem}) {
        if (index < parts.size())
            *value = parts.number(index++);
    }
}

bool AdvDeployNeed::isNeededHeroData(const Ref<HeroData>& hero) const
{
    if (heroId > 0 && idType == kBySkinId && heroId != hero->skinId)
        return false;
    if (heroId > 0 && idType == kByHeroId && heroId != hero->championId)
        return false;
    if (hero->level < level)
        return false;
    const auto row = hero->getTemplate();
    // A hero without a template row fails as soon as an element is asked for.
    return fiveElem <= 0 || (row && row->fiveElem == fiveElem);
}

bool AdvDeployNeed::isNeededHeroTemplate(const Ref<ChampionTemplate>& hero) const
{
    return (heroId <= 0 || heroId == hero->skinId) && level <= 0 && (fiveElem <= 0 || fiveElem == hero->fiveElem)
        && HeroPrices::getLimit(hero->id) <= 0 && hero->soulPropId <= 0;
}

AdvFightNeed::AdvFightNeed(const std::string& npcHelper)
{
    if (!npcHelper.empty())
        finalPlots = split(npcHelper, ",");
    // Pads a short list with empty slots and cuts a long one.
    finalPlots.resize(ManagerHero::kSlotCount, "0");
}

} // namespace vaq

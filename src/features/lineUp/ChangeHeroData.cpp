#include "features/lineUp/ChangeHeroData.h"

#include "core/Global.h"

namespace vaq {

void ChangeHeroData::openPicker(Screen opener, const Ref<HeroItem>& tapped, std::vector<Ref<HeroItem>> cells)
{
    view = opener;
    heroItem = tapped;
    heros = std::move(cells);
    Global::viewManager->show(Screen::HeroSelectView, Ref(this));
}

std::string ChangeHeroData::unitName() const
{
    return heroData->championId == Global::playerID ? HeroData::TYPE_PLAYER : std::to_string(heroData->championId);
}

void ChangeHeroData::applyToCells(const Ref<HeroData>& emptySlot) const
{
    const Ref<HeroItem>& target = heros.at(position);
    const Ref<HeroData> displaced = target->data();
    // An empty target counts too: the tapped hero has moved there, and leaves its own slot empty.
    if (target != heroItem && (!displaced || displaced->skinId != heroData->skinId))
        heroItem->showData(displaced ? displaced : emptySlot);
    if (positionReset > -1)
        heros.at(positionReset)->showData(emptySlot);
    target->showData(heroData);
}

} // namespace vaq

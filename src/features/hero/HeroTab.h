// What the hero screen, its four tabs and the breakdown are all shown with: a hero, or the row of one not owned.
#pragma once

#include "data/player/HeroData.h"
#include "ui/SkinView.h"

namespace vaq {

class HeroTab : public SkinView {
public:
    /// Null when a row is shown.
    Ref<HeroData> heroData;
    /// The hero's row at its level, or the row given.
    Ref<ChampionTemplate> heroTemplate;

protected:
    /// Data of any other kind keeps what was shown last. Answers whether there is a row to show.
    bool takeHero(const ViewData& data)
    {
        if (const auto hero = data.record<HeroData>()) {
            heroData = hero;
        } else if (const auto row = data.record<ChampionTemplate>()) {
            heroData = nullptr;
            heroTemplate = row;
        }
        if (heroData)
            heroTemplate = heroData->getTemplate();
        return static_cast<bool>(heroTemplate);
    }

    /// To hand on to another of these views.
    ViewData shownData() const { return heroData ? ViewData(heroData) : ViewData(heroTemplate); }
    bool isOwnHero() const { return heroData && heroData->isMyChampion; }
};

} // namespace vaq

// What the three pop-ups of a hero reveal are shown with: first the wheel, then, from its callback, one of the panels.
//
//   addPopUp(Screen::ComposeAnimation, make<ComposeData>(heroId, [=] {
//       addPopUp(Screen::HeroCardPanel, RevealedHero{ManagerHero::getChampion_one(heroId), cards});
//   }));
#pragma once

#include "data/manager/ManagerHero.h"

#include <optional>

namespace vaq {

struct ComposeData : Object {
    int heroID;
    /// Runs when the wheel has stopped and its pop-up has closed.
    Callback callBack;

    ComposeData(int hero, Callback whenStopped)
        : heroID(hero)
        , callBack(std::move(whenStopped))
    {
    }

    /// The portrait's name; empty for a hero without a row.
    const std::string& imgURL()
    {
        if (!imgURL_) {
            const auto row = ManagerHero::getChampion_one(heroID);
            imgURL_ = row ? row->resources : "";
        }
        return *imgURL_;
    }

private:
    std::optional<std::string> imgURL_;
};

/// For Screen::HeroPanel (a new hero) and Screen::HeroCardPanel (cards in place of one already owned).
struct RevealedHero {
    Ref<ChampionTemplate> hero;
    int cards = 0;
    /// Runs once, after OK has closed the panel.
    Callback onClosed;
};

} // namespace vaq

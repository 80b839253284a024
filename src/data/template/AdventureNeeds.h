// What a campaign task asks for: the hero that may be deployed on it, or the line-up of a story fight.
#pragma once

#include "base/Ref.h"

#include <string>
#include <vector>

namespace vaq {

struct ChampionTemplate;
struct HeroData;

struct AdvDeployNeed : Object {
    /// The values of `idType`: what `heroId` names.
    static constexpr int kBySkinId = 0;
    static constexpr int kByHeroId = 1;

    std::string needStr;
    int idType = 0;
    // 0 or less asks for nothing.
    int heroId = -1;
    int level = -1; ///< the least level
    int gender = -1; ///< not tested
    int fiveElem = -1;

    AdvDeployNeed(std::string need, int type);

    bool isNeededHeroData(const Ref<HeroData>& hero) const;
    /// For a hero that the player does not own, and could buy.
    bool isNeededHeroTemplate(const Ref<ChampionTemplate>& hero) const;
};

struct AdvFightNeed : Object {
    /// Four slots: "player", "0" (empty), "null" (closed), or a skin id and a monster id joined by "-".
    std::vector<std::string> finalPlots;

    explicit AdvFightNeed(const std::string& npcHelper);
};

} // namespace vaq

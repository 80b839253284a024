// What the hero screens share: the heroes levelled while the player was away, and the requests about a practice.
// The figures that come with the hero list (getPrice, getLimit, getSoul) are those of HeroPrices.
#pragma once

#include "base/Ref.h"
#include "data/player/HeroPrices.h"

#include <set>
#include <vector>

namespace vaq {

struct HeroData;

class HeroService : public HeroPrices {
public:
    /// The ways to speed a practice up.
    static constexpr int kFinishNow = 0;
    static constexpr int kOneHourOff = 1;
    static constexpr int kTwoHoursOff = 2;
    static constexpr int kFinishFree = 5;

    /// The client has shown this hero's level-up itself.
    static void addLevelUpHero(int championId) { noticed_.insert(championId); }
    /// Takes a hero list's `lvuped`.
    static void setLevUpHeros(const Value& ids);
    /// The heroes whose level-up the player has not been told of, each once.
    static std::vector<int> getAndClearLevUpHeros();
    static void clearPlayerData();

    /// Takes a hero row into the hero; anything else leaves it as it was.
    static void importIfHero(HeroData& hero, const Value& record);

    /// When no time is left afterwards, the hero is put one level back and `autoCompleteHandler` runs in place of
    /// `handler`: it is the caller's own completion, which raises the level again.
    static void practice_faster(const Ref<HeroData>& heroData, int type, const Callback& handler = {},
        const Callback& autoCompleteHandler = {});
    static void practice_break(const Ref<HeroData>& heroData, const Callback& handler = {});
    static void practiceComplete(const Ref<HeroData>& heroData, const Callback& handler = {});

private:
    static inline std::vector<int> reported_;
    static inline std::set<int> noticed_;
};

} // namespace vaq

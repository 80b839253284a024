// The pop-up that greets a hero's new level: its stats before and after, and what this level and the next unlock.
// Shown with a HeroData or a LevelUpNotice.
#pragma once

#include "display/Picture.h"
#include "ui/SkinView.h"

namespace vaq {

struct ChampionTemplate;
struct HeroData;

struct LevelUpNotice {
    Ref<HeroData> heroData;
    /// Runs when the player confirms.
    Callback callback;
};

class HeroUpgrade : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void showStats(const ChampionTemplate& before, const ChampionTemplate& now);
    void showUnlocks(const Ref<ChampionTemplate>& now, const Ref<ChampionTemplate>& next);
    void confirm();

    Ref<Picture> portrait_;
    double firstUnlockY_ = 0;
    Callback callback_;
};

/// Shows the pop-up for several heroes, one after the other.
class MultiHeroUpgrade : public Object {
public:
    void showHeros(std::vector<int> ids);

private:
    void showNext();

    std::vector<int> ids_;
    size_t next_ = 0;
};

} // namespace vaq

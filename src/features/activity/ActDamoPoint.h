// Skill enlightenment: the player picks a hero and one of its skills and tries to raise the skill a level, with a
// few free tries a period and gold after them. The server draws the outcome.
#pragma once

#include "features/activity/ActivityBody.h"
#include "features/activity/DamoData.h"
#include "ui/widgets/CountDown.h"

namespace vaq {

class GridHeroProfile;
class GridSkill;
class Scroller;
class ToggleTextButton;
class WishSelectHero;
struct HeroData;
struct SkillTemplate;

class ActDamoPoint : public ActivityBody {
public:
    static constexpr int kLeastCells = 4;

    ActDamoPoint(const Ref<UI>& view, const std::string& page);

    void show() override;
    void onResize(double width, double height) override;

    const DamoInfoData& info() const { return info_; }
    const DamoActivStatus& status() const { return status_; }

private:
    void onInfo(const std::string& reply);
    void showStatus();
    void endEvent();
    void showHero();
    void buildSkills(const Ref<HeroData>& hero);
    void updateArrows(bool afterRebuild);
    void showProbPane(bool visible);
    void showChosenSkill(const Ref<SkillTemplate>& skill);
    void clearChosenSkill();

    void heroTapped();
    void heroPicked(const Ref<HeroData>& hero);
    void skillTapped(const Ref<SkillTemplate>& skill);
    void chosenSkillTapped();
    void attempt();
    void sendAttempt();
    void onAttempt(const std::string& reply);

    Ref<UI> panel_;
    Ref<GridHeroProfile> heroCell_;
    Ref<GridSkill> skillCell_;
    Ref<ToggleTextButton> practiceButton_;
    Ref<Scroller> strip_;
    Ref<WishSelectHero> chooser_;
    Ref<Node> description_;
    CountDownWithDay eventCountDown_;
    CountDown resetCountDown_;
    DamoInfoData info_;
    DamoActivStatus status_;
    bool isFirstInfo_ = false;
};

} // namespace vaq

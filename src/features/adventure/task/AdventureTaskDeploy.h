// The screen of a task that is done by stationing a hero on it: chooses the hero, stations it and withdraws it.
#pragma once

#include "data/player/HeroData.h"
#include "ui/SkinView.h"

namespace vaq {

class DeployHeroGrid;
class HeroItem;
class Scroller;
class ToggleButton;

class AdventureTaskDeploy : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;

    /// With `needRefreshDeploy` it also takes over the hero that is stationed already.
    void refreshHeroList(bool needRefreshDeploy = false);
    void reset();
    bool isDeployed() const { return isDeployed_; }
    void setDeployed(bool isDeployed);

    /// Recruits a lacking hero with cards, without the shop.
    void buyHero(int championId);

private:
    void fillStrip();
    Ref<DeployHeroGrid> addCell();
    void takeOverStationed();
    void choose(const Ref<HeroData>& hero);
    void tapCell(const Ref<DeployHeroGrid>& cell);
    void station();
    void onStationed(const std::string& text);
    void withdraw();
    void onWithdrawn(const std::string& text);
    void onHeroBought(const std::string& text);

    Ref<HeroItem> largeCell_;
    Ref<Scroller> strip_;
    Ref<ToggleButton> okButton_;
    Ref<ToggleButton> withdrawButton_;
    Ref<HeroData> chosen_;
    Ref<DeployHeroGrid> selected_;
    bool isDeployed_ = false;
};

} // namespace vaq

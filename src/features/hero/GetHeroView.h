// Presents the form that a hero has just taken. Shown with its ChampionTemplate.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class GridHero;

class GetHeroView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    Ref<GridHero> cell_;
};

} // namespace vaq

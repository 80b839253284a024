// The hero screen's form tab: pages through the forms of the hero's chain. It changes nothing.
#pragma once

#include "display/Picture.h"
#include "features/hero/HeroTab.h"
#include "ui/widgets/ScrollControl.h"

namespace vaq {

class HeroSkin : public HeroTab {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;
    void onClose() override { showIndex_.reset(); }

private:
    void blank();
    void onForms(const std::string& reply);
    void turnPage(int step);
    void showForm(int index);
    void showSkills(const ChampionTemplate& form, const Ref<HeroData>& owned);

    Ref<Picture> portrait_;
    Ref<ScrollControl> swipe_;
    Ref<Sprite> skillCells_;
    std::vector<Ref<ChampionTemplate>> heroTemplates_;
    RecordTable<HeroData> heroDatas_;
    std::optional<int> showIndex_;
};

} // namespace vaq

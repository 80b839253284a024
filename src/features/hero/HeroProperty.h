// The hero screen's first tab: picture, experience, the eight stats with all bonuses, and the stair.
#pragma once

#include "display/Picture.h"
#include "features/growth/ComponentExp.h"
#include "features/hero/HeroTab.h"

namespace vaq {

class HeroProperty : public HeroTab {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override { comment_->setVisible(false); }
    void onResize(double width, double height) override;
    HelpPoints getHelpPoints() override;

private:
    void showExp();
    void onStair();

    Ref<Picture> portrait_;
    Ref<ComponentExp> exp_;
    Ref<UI> comment_;
};

} // namespace vaq

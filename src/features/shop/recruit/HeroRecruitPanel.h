// The shop's recruitment page: three offers in a vertical carousel, the player's gold and a description.
#pragma once

#include "features/goods/ManagerShop.h"
#include "ui/layout/UI.h"

namespace vaq {

class HeroRecruitItem;
class ScrollControl;

class HeroRecruitPanel : public Sprite {
public:
    /// Takes its parts out of the shop's layout.
    explicit HeroRecruitPanel(const Ref<UI>& view);

    const Ref<UI> recruitBottom;
    const Ref<UI> ui_desc;

    /// One offer for each card.
    void setList(const GoodsList& goods);
    void refreshCash();
    /// Sends every card to its slot.
    void turnRound();

private:
    void addCard(const Ref<UI>& view, int slot);
    void move(bool isDown);
    void restack(bool isStartingUp);

    std::vector<Ref<HeroRecruitItem>> cards_;
    Ref<ScrollControl> swipe_;
};

} // namespace vaq

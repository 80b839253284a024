// One recruitment offer: a card of the carousel, with the button that recruits.
#pragma once

#include "ui/layout/UI.h"
#include "ui/widgets/CountDown.h"

namespace vaq {

class ToggleTextButton;
struct GoodsTemplate;

class HeroRecruitItem : public Sprite {
public:
    HeroRecruitItem(const Ref<UI>& view, int slot);

    /// Its slot in the carousel, 1 to 3.
    int index;
    Ref<ToggleTextButton> btn_recruit;

    /// Without an offer the card keeps its look, and its button does nothing.
    void setData(const Ref<GoodsTemplate>& goods);
    /// The shade also keeps touches from the button.
    void setShaded(bool isShaded);

private:
    void showQualities(const std::string& qualities);
    void showStatus();
    void onRecruitTapped();
    void recruit();

    Ref<UI> view_;
    Ref<GoodsTemplate> goods_;
    int status_ = -1;
    CountDown countDown_;
};

} // namespace vaq

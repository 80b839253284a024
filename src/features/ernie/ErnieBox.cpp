#include "features/ernie/ErnieBox.h"

#include "base/Saturating.h"
#include "data/player/Player.h"
#include "features/ernie/ErnieItem.h"
#include "features/ernie/ErnieView.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void ErnieBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    skin->setX(Global::viewManager->centeredX(skin->width()));
    prize_ = skin->add<ErnieItem>();
    prize_->setPosition(skin->child("prize")->position());
    makeTextButton(skin, "child_7", "child_6")->released.connect(this, &ErnieBox::goOn);
}

void ErnieBox::show(const ViewData& data)
{
    record_ = data.record<ErnieViewData>();
    // The price comes off the gold as the draw left it. A balance that the server told since, while the wheel turned
    // (another screen's reply), has it off already.
    Player& player = *Global::player;
    if (const int paid = std::exchange(record_->paid, 0); player.cash == record_->cashWithPrice)
        player.cash = satSub(int64_t{player.cash}, int64_t{paid});
    prize_->clear();
    Global::viewManager->addPopUp(Screen::ErnieAnimation, then(&ErnieBox::revealPrize));
}

void ErnieBox::revealPrize()
{
    Global::viewManager->removePopUp(Screen::ErnieAnimation);
    prize_->showItem(record_->got);
    prize_->showName();
    prize_->setSelected(false);
}

void ErnieBox::goOn()
{
    removePopUp();
    if (record_->isend == 1)
        return Global::viewManager->show(record_->backView, record_);
    record_->inType = 1;
    ErnieView::RefData(record_);
}

} // namespace vaq

/*
 * Presents one won ki with its name and additional text under a title. The reward's id arrives as
 * text, is turned into a number and looked up, and the row draws the template found or goes blank.
 */
#include "features/ki/KiReward.h"

#include "base/Text.h"
#include "data/manager/ManagerProp.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void kiRewardItem::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    cell_ = add<KiItem>();
    cell_->setPosition(skin->child("cell")->position());
    cell_->hideName();
}

void kiRewardItem::show(const ViewData& data)
{
    const auto ki = data.record<KiTemplate>();
    cell_->setVisible(static_cast<bool>(ki));
    skin->text("txt_reward")->setText(ki ? ki->name + "\n" + ki->getAdditional() : "");
    if (ki)
        cell_->showTemplate(ki);
}

void KiReward::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    const auto pattern = skin->group("child_1");
    row_ = skin->add<kiRewardItem>();
    // The row takes a clone of the pattern as its skin and the pattern itself is hidden. This also
    // creates the row's cell, which show needs.
    row_->showUI(pattern->clone());
    row_->setPosition(pattern->position());
    pattern->setVisible(false);
    makeTextButton(skin, "txt_confirm", "img_confirm")->released.connect(this, &ViewBase::removePopUp);
}

void KiReward::show(const ViewData& data)
{
    if (const auto* won = data.find<KiRewardData>()) {
        skin->text("txt_title")->setText(won->title);
        // An unknown id gives a null template, which hides the cell and empties the text.
        row_->show(ManagerProp::getKiById(toInt(won->reward)));
    }
}

} // namespace vaq

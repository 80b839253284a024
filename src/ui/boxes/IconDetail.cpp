/*
 * Opens a pop-up for an item id and fills it with the item's name, comment and picture. showItem
 * looks the item up and passes it on as an IconData, showUI prepares the texts and the cell, and
 * show writes the record into them.
 */
#include "ui/boxes/IconDetail.h"

#include "data/IncomeManager.h"
#include "data/handover/IconData.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Point kIconPlace{175, 76};
} // namespace

void IconDetail::showItem(int itemId)
{
    Global::viewManager->addPopUp(Screen::IconDetail, make<IconData>(IncomeManager::getInfoById(itemId)));
}

void IconDetail::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    txtName_ = skin->text("txt_name");
    txtComment_ = skin->text("txt_comment");
    for (const auto& text : {txtName_, txtComment_})
        text->setAlign(HAlign::Center, VAlign::Center);
    icon_ = skin->add<GridStuffQualityWithObj>();
    icon_->setPosition(kIconPlace);
    // The name already stands in txtName_.
    icon_->hideName();
    // Listens on the whole view, not on a button.
    onTouchEnd(this, this, &IconDetail::close);
}

void IconDetail::show(const ViewData& data)
{
    // Data without an IconData leaves the texts and the picture as they are.
    if (const auto item = data.record<IconData>()) {
        txtName_->setText(item->name);
        txtComment_->setText(item->comment);
        icon_->showObject(Value::object({{"url", item->url}, {"name", item->name}, {"quality", item->quality}}));
    }
}

} // namespace vaq

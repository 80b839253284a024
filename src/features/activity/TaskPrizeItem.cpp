/*
 * Shows a progress stage's first prize as an icon with a number, grey once received, and opens
 * that prize's detail on a tap. showUI() has to run before show(), as it creates the icon and
 * reads the suffix that show() uses. The stage is kept, and its income text is parsed again on a
 * tap.
 */
#include "features/activity/TaskPrizeItem.h"

#include "core/Global.h"
#include "core/ViewManager.h"
#include "data/IncomeManager.h"
#include "data/handover/IconData.h"
#include "features/activity/EventCells.h"
#include "ui/FilterManager.h"
#include "ui/layout/ResourceManager.h"

namespace vaq::tasklist {
namespace {
constexpr Point kIconPlace{10, 10};
constexpr double kEmptySide = 2;

Ref<Texture> iconOf(const std::vector<ItemInfo>& items)
{
    // An empty list or a picture that isn't found gives a small blank texture, so the image never
    // gets null.
    const Ref<Texture> found = items.empty() ? nullptr : Global::resourceManager->getIconTexture(items.front().url);
    return found ? found : Texture::empty(kEmptySide, kEmptySide);
}
} // namespace

void PrizeItem::showUI(const Ref<UI>& layout)
{
    layout_ = layout;
    layout->setPosition(0, 0);
    addChild(layout);
    icon_ = layout->add<Image>(Texture::empty(kEmptySide, kEmptySide));
    icon_->setPosition(kIconPlace.x, kIconPlace.y);
    const auto number = layout->text("txt_num");
    // Read before show() overwrites the text: with "/10" in the layout, num 3 becomes "3/10".
    suffix_ = number->text();
    number->setHAlign(HAlign::Center);
    layout->setVisible(true);
    tapped.connect(this, &PrizeItem::showDetail);
}

void PrizeItem::show(const Value& stage)
{
    stage_ = stage;
    const auto items = IncomeManager::getIncomeArray(stage["progressShowIncome"].toText());
    icon_->setTexture(iconOf(items));
    // Needed after the swap, as the image was created at the blank texture's size.
    icon_->readjustSize();
    // Both cases are set because an item can be given another stage, and an earlier grey would
    // stay.
    if (stage["receivedProgressPrize"].toInt() == 1)
        Global::filterManager->makeGrey(icon_);
    else
        Global::filterManager->clearFilter(icon_);
    layout_->text("txt_num")->setText(stage["num"].toText() + suffix_);
}

void PrizeItem::showDetail()
{
    const auto items = IncomeManager::getIncomeArray(stage_["progressShowIncome"].toText());
    if (!items.empty())
        Global::viewManager->addPopUp(Screen::IconDetail, iconDataOf(items.front()));
}

} // namespace vaq::tasklist

/*
 * Shows a hero's template in a cell, with its title, until the one button closes the pop-up. That
 * button is the target of guide step 16013, and its tap starts 16014 after the pop-up has been
 * removed.
 */
#include "features/hero/GetHeroView.h"

#include "data/template/ChampionTemplate.h"
#include "ui/cells/GridHero.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void GetHeroView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    cell_ = skin->add<GridHero>();
    cell_->setPosition(skin->child("cell")->position());
    const auto button = makeTextButton(skin, "child_10", "child_9");
    button->released.connect(this, [this] {
        removePopUp();
        HardGuideManager::startGuideStep(16014);
    });
    HardGuideManager::registerTarget(16013, button->getGuidePatch());
}

void GetHeroView::show(const ViewData& data)
{
    // With any other data the cell and the title stay as they were.
    if (const auto row = data.record<ChampionTemplate>()) {
        cell_->showTemplate(row);
        cell_->setLevelShow(false);
        skin->text("txt_title")->setText(row->title);
    }
}

} // namespace vaq

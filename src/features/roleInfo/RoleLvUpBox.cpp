/*
 * Fills the box from the player record each time it is shown, passes the level on to Config's
 * controller, and runs the optional callback from its button.
 */
#include "features/roleInfo/RoleLvUpBox.h"

#include "core/Config.h"
#include "data/player/Player.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void RoleLvUpBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    makeTextButton(skin, "txt_ok", "btn_ok")->tapped.connect(this, &RoleLvUpBox::confirm);
}

void RoleLvUpBox::show(const ViewData& data)
{
    const Player& player = *Global::player;
    skin->setX(Global::viewManager->centeredX(skin->width(), Global::viewManager->getHasLeftNav()));
    skin->text("txt_level")->setText(std::to_string(player.level));
    const auto row = player.getCurrentLevel();
    skin->text("txt_comment")->setText(row ? row->comment : "");
    // Reset when no callback comes, so that one from an earlier showing can't run again.
    callback_ = data.find<Callback>() ? data.get<Callback>() : nullptr;
    Config::controller->setLevel(player.level);
}

void RoleLvUpBox::confirm()
{
    // The box is removed first, so the callback runs after it.
    removePopUp();
    call(callback_);
}

} // namespace vaq

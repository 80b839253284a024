/*
 * Puts a question with two buttons over a background of its own, runs the callback that belongs to
 * the chosen button and then closes.
 */
#include "ui/boxes/RetryPanel.h"

#include "core/Lang.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kShareOfRoomAbove = 0.4;
} // namespace

void RetryPanel::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    keepCentred(kShareOfRoomAbove, false);
    Global::viewManager->popupAddBg(this);

    const auto text = skin->text("txt");
    text->setText(getLang("common.RetryPanel_0"));
    text->setAlign(HAlign::Center, VAlign::Center);
    // Both handlers read choice_ when tapped, not when connected, so they use what show stores
    // after this setup.
    makeTextButton(skin, "child_3", "child_1")->released.connect(this, [this] { answer(choice_.retry); });
    makeTextButton(skin, "child_4", "child_2")->released.connect(this, [this] { answer(choice_.cancelRetry); });
}

void RetryPanel::answer(const Callback& function)
{
    call(function);
    removePopUp();
}

} // namespace vaq

/*
 * Loads both stored switches when the screen is built, flips one on each button release and stores
 * it at once. Either switch keeps its flag, its caption and its stored value in step through one
 * method.
 */
#include "features/settings/SettingsView.h"

#include "core/Config.h"
#include "core/Lang.h"
#include "core/So.h"
#include "ui/layout/Parts.h"
#include "ui/sound/GameSoundManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

void SettingsView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    musicButton_ = makeTextButton(skin, "child_3", "child_1");
    musicButton_->released.connect(this, [this] { toogleBgMusic(!isMusicOn_, true); });
    effectButton_ = makeTextButton(skin, "child_2", "child_0");
    effectButton_->released.connect(this, [this] { toogleSoundEffect(!isEffectOn_, true); });
    makeTextButton(skin, "child_5", "child_4")->released.connect(this, &SettingsView::removePopUp);

    // Sharing and inviting appear only when there is a Facebook user id.
    setPartsVisible(skin, {"child_9", "child_10"}, !Config::controller->getUserFbID().empty());
    onTouchEnd(skin->child("child_9"), this, [] { Config::controller->shareFB(); });
    onTouchEnd(skin->child("child_10"), this, [] { Config::controller->inviteFB(); });

    // Called without `effect`, so opening the screen sets flags and captions but neither starts
    // nor stops a sound. The buttons must exist by now, since their captions are written.
    toogleBgMusic(!GameSoundManager::isSwitchedOff(Config::SETTINGS_BG_MUSIC));
    toogleSoundEffect(!GameSoundManager::isSwitchedOff(Config::SETTINGS_SOUND_EFFECT));
}

void SettingsView::toogleBgMusic(bool isOpen, bool effect)
{
    isMusicOn_ = isOpen;
    musicButton_->setText(getLang(isOpen ? "functions.settings.SettingsView_2" : "functions.settings.SettingsView_3"));
    if (effect)
        isOpen ? Global::soundManager->startSound() : Global::soundManager->stopSound();
    // The stored value is inverted: "1" means switched off, "0" switched on.
    So::save(Config::SETTINGS_BG_MUSIC, isOpen ? "0" : "1");
}

void SettingsView::toogleSoundEffect(bool isOpen, bool effect)
{
    isEffectOn_ = isOpen;
    effectButton_->setText(getLang(isOpen ? "functions.settings.SettingsView_0" : "functions.settings.SettingsView_1"));
    if (effect)
        isOpen ? Global::soundManager->resumeEffect() : Global::soundManager->stopEffect();
    // Inverted in the same way as the music switch.
    So::save(Config::SETTINGS_SOUND_EFFECT, isOpen ? "0" : "1");
}

} // namespace vaq

// The switches for music and sound effects, and Facebook's sharing for those who logged in with it.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class ToggleTextButton;

class SettingsView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;

    // Each sets and stores its switch; with `effect` the sound follows at once.
    void toogleBgMusic(bool isOpen, bool effect = false);
    void toogleSoundEffect(bool isOpen, bool effect = false);

private:
    Ref<ToggleTextButton> musicButton_;
    Ref<ToggleTextButton> effectButton_;
    bool isMusicOn_ = true;
    bool isEffectOn_ = true;
};

} // namespace vaq

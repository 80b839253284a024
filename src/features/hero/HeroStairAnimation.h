// The change of form: the old picture fades into the new one while the wheel turns.
// Shown with a ComposeData of the hero's id before the rise.
#pragma once

#include "display/Tween.h"
#include "features/reveal/ComposeAnimation.h"

namespace vaq {

class HeroStairAnimation : public ComposeAnimation {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override;

private:
    void transform();

    Ref<Picture> newForm_;
    Ref<Tween> pause_;
};

} // namespace vaq

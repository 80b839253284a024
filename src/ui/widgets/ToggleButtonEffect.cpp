/*
 * Shifts the button while a touch holds it and shifts it back afterwards. A touch that ends over
 * the button plays the shared click; one that ends elsewhere is stopped, so the base class does
 * not emit released.
 */
#include "ui/widgets/ToggleButtonEffect.h"

#include "core/FilePathHelper.h"
#include "ui/sound/SoundInstance.h"

namespace vaq {
namespace {
constexpr Point kPressShift{2, 3};
} // namespace

ToggleButtonEffect::ToggleButtonEffect(const Ref<Node>& normal, const Ref<Node>& select, const Ref<Node>& grey)
    : ToggleButton(normal, select, grey)
{
    soundInstance().setSource(FilePathHelper::getPath("assets/music/background/click.mp3"));
}

SoundInstance& ToggleButtonEffect::soundInstance()
{
    static SoundInstance click;
    return click;
}

void ToggleButtonEffect::onTouch(TouchEvent& event)
{
    if (!event.moved())
        setPressed(event.began());
    if (!event.ended())
        return;
    // Tested after setPressed has moved the button back, so against its resting place.
    if (hitTest(stageToLocal(event.position)))
        soundInstance().play();
    else
        event.stop();
}

void ToggleButtonEffect::setPressed(bool pressed)
{
    // A repeated state must not shift the button again, or it would drift.
    if (std::exchange(pressed_, pressed) == pressed)
        return;
    setPosition(position() + kPressShift * (pressed ? 1 : -1));
    // A locked button keeps its disabled look.
    if (enabled())
        setSelected(pressed);
}

} // namespace vaq

/*
 * Stacks up to three pictures in one sprite and switches their visibility as the button is
 * selected or enabled. A touch goes to the onTouch hook first, and released follows its end unless
 * the hook stopped the event.
 */
#include "ui/widgets/ToggleButton.h"

namespace vaq {

ToggleButton::ToggleButton(const Ref<Node>& normal, const Ref<Node>& select, const Ref<Node>& grey)
    : normal_(normal)
    , select_(select)
    , grey_(grey)
{
    setName(normal->name());
    setPosition(normal->position());
    for (const Ref<Node>& picture : {normal, select, grey}) {
        if (picture) {
            // The button already stands at the normal picture's position: with that at (100, 50),
            // a select picture at (104, 50) moves to (4, 0).
            picture->moveBy(-x(), -y());
            addChild(picture);
        }
    }
    if (grey_)
        grey_->setVisible(false);
    setSelected(false);
    touched.connect(this, &ToggleButton::handleTouch);
}

void ToggleButton::setSelected(bool selected)
{
    selected_ = selected;
    if (select_) {
        select_->setVisible(selected);
        normal_->setVisible(!selected);
    }
}

void ToggleButton::setEnabled(bool enabled)
{
    enabled_ = enabled;
    setTouchable(enabled);
    // Without a grey picture, the normal one is greyed by a filter and visibility stays as it was.
    if (!enabled && !grey_)
        return normal_->setFilter(Filter::Grey);

    normal_->setFilter(Filter::None);
    normal_->setVisible(enabled);
    if (select_)
        select_->setVisible(false);
    if (grey_)
        grey_->setVisible(!enabled);
}

void ToggleButton::setLocked(bool locked)
{
    locked_ = locked;
    // enabled_ is left alone, so a locked button can look disabled and still take touches.
    setTouchable(true);
}

Node* ToggleButton::hitTest(Point local)
{
    return localBounds().inflated(inflate).contains(local) ? this : nullptr;
}

void ToggleButton::handleTouch(TouchEvent& event)
{
    onTouch(event);
    if (event.ended() && !event.stopped)
        released.emit();
}

} // namespace vaq

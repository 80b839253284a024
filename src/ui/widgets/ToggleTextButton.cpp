/*
 * Lays a text field over the button's pictures, as wide as the normal one and vertically centred
 * on it.
 */
#include "ui/widgets/ToggleTextButton.h"

#include "core/Config.h"

namespace vaq {
namespace {
constexpr double kLabelSize = 30;
} // namespace

ToggleTextButton::ToggleTextButton(const Ref<TextField>& text, const Ref<Node>& normal, const Ref<Node>& select)
    : ToggleButtonEffect(normal, select)
    , textField(text)
{
    text->setTouchable(false);
    text->setWidth(normal->width());
    text->setAlign(HAlign::Center, VAlign::Center);
    text->setFontName(Config::fontName);
    text->setColor(0xFFFFFF);
    text->setFontSize(kLabelSize);
    // A text 40 high on a picture 100 high starts at 30.
    text->setPosition(0, (normal->height() - text->height()) / 2);
    addChild(text);
}

} // namespace vaq

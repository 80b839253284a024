// A button with a centred white label.
#pragma once

#include "display/TextField.h"
#include "ui/widgets/ToggleButtonEffect.h"

namespace vaq {

class ToggleTextButton : public ToggleButtonEffect {
public:
    /// The label's font, size and colour are replaced.
    ToggleTextButton(const Ref<TextField>& text, const Ref<Node>& normal, const Ref<Node>& select = {});

    const Ref<TextField> textField;

    const std::string& text() const { return textField->text(); }
    void setText(std::string text) { textField->setText(std::move(text)); }
};

} // namespace vaq

// The client's one text input, in the game's font. It is drawn on the display list, so it scales with the root.
#pragma once

#include "core/Config.h"
#include "display/TextInput.h"

namespace vaq {

class StageTextInput : public TextInput {
public:
    explicit StageTextInput(const Rect& area, double fontSize = 30, Color color = 0xFFFFFF)
        : TextInput(area.width, area.height)
    {
        setPosition(area.x, area.y);
        setFont(Config::fontName, fontSize, color);
    }
};

} // namespace vaq

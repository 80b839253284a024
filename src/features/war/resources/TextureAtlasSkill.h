// The atlas of a unit, a skill's effect or a caption, with the settings on its description's root element.
#pragma once

#include "display/TextureAtlas.h"

namespace vaq {

class TextureAtlasSkill : public TextureAtlas {
public:
    TextureAtlasSkill(Ref<Texture> texture, const Xml& description);

    /// Of the cast and of the flight, counted from 1; 0 for none.
    int hitFrame = 0;
    int hitFrame_2 = 0;
    /// The scale at which its frames are shown.
    double scaleXY = 1;
    double fontScale = 1;
    int misIsFull = 0;
    int fontPlayType = 0;
    /// A unit's attack poses: "effect index:frame number" pairs joined by commas.
    std::string actionType;
    /// Of its largest regions.
    double maxWidth = 0;
    double maxHeight = 0;
};

} // namespace vaq

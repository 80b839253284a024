// The icon atlas, from which cells take their pictures by name ("coin.png").
#pragma once

#include "display/TextureAtlas.h"

namespace vaq {

class ResourceManager : public Object {
public:
    /// Builds the atlas anew; called at every login.
    void init();

    /// Null for a name that the atlas lacks.
    Ref<Texture> getIconTexture(const std::string& name) const;
    /// What a widget shows while it has no picture.
    const Ref<Texture>& emptyTexture();

private:
    Ref<TextureAtlas> icons_;
    Ref<Texture> empty_;
};

/// The icon, or the empty texture.
Ref<Texture> iconOrEmpty(const std::string& name);

} // namespace vaq

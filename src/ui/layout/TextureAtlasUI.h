// The atlas of one page of a layout file, which also knows each picture's offset and packing scale.
#pragma once

#include "display/TextureAtlas.h"
#include "ui/layout/UIGroup.h"

namespace vaq {

class TextureAtlasUI : public TextureAtlas {
public:
    TextureAtlasUI(const Ref<Texture>& texture, const Xml& atlasXml);

    /// Files every picture under its name, so that the pages of one file can share a table.
    void getAllTextures(UITextures& result) const;

private:
    std::vector<Ref<UITexture>> pictures_;
};

} // namespace vaq

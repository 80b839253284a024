// The pictures of a layout file's atlases, each of which also knows its offset and packing scale. A picture is made
// when first asked for: a file names hundreds, and a screen shows a few of them.
#pragma once

#include "ui/layout/UIGroup.h"

namespace vaq {

class TextureAtlasUI {
public:
    /// Files the pictures of one atlas over its page; a later picture of a name replaces an earlier one. The
    /// description must outlive this.
    void add(const Ref<Texture>& page, const Xml& atlasXml);
    void remove(const std::string& name);
    /// Null for a name that no atlas has.
    Ref<UITexture> get(const std::string& name) const;

private:
    struct Entry {
        const Xml* region;
        Ref<Texture> page;
        double divisor;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    mutable std::map<std::string, Ref<UITexture>, std::less<>> made_;
};

} // namespace vaq

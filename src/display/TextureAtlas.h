// Named regions of one texture.
#pragma once

#include "display/Texture.h"

#include <map>
#include <string_view>
#include <vector>

namespace vaq {

struct Xml;

class TextureAtlas : public Object {
public:
    explicit TextureAtlas(Ref<Texture> texture);
    // Reads the `SubTexture` children of `description`: name, x, y, width, height and the optional trim frame
    // frameX, frameY, frameWidth, frameHeight. Every number is divided by `divisor`.
    TextureAtlas(Ref<Texture> texture, const Xml& description, double divisor = 1);

    void addRegion(const std::string& name, const Rect& area, const std::optional<Rect>& frame = {});
    // The region that one `SubTexture` element describes.
    static Ref<Texture> regionOf(const Texture& texture, const Xml& entry, double divisor = 1);

    // Null for an unknown name.
    Ref<Texture> getTexture(std::string_view name) const;
    // Those whose names begin with `prefix`, in name order.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const;
    const Ref<Texture>& texture() const { return texture_; }

private:
    Ref<Texture> texture_;
    std::map<std::string, Ref<Texture>, std::less<>> regions_;
};

} // namespace vaq

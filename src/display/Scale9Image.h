// A picture that stretches only in its middle, so that its border keeps its look at any size.
#pragma once

#include "display/Node.h"
#include "display/Texture.h"

namespace vaq {

struct Scale9Textures : Object {
    Scale9Textures(Ref<Texture> whole, const Rect& centre)
        : texture(std::move(whole))
        , grid(centre)
    {
    }

    const Ref<Texture> texture;
    const Rect grid; // the stretched middle, in the texture's coordinates
};

class Scale9Image : public Boxed<Node> {
public:
    // Starts at the texture's size.
    explicit Scale9Image(Ref<Scale9Textures> textures);
    Scale9Image(Ref<Scale9Textures> textures, double width, double height);

    const Ref<Scale9Textures>& textures() const { return textures_; }
    void setTextures(Ref<Scale9Textures> textures) { change(textures_, textures); }

protected:
    void draw(Painter& painter) override;

private:
    Ref<Scale9Textures> textures_;
};

} // namespace vaq

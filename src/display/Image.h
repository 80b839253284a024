// Shows a texture.
#pragma once

#include "display/Node.h"
#include "display/Texture.h"

namespace vaq {

class Image : public Node {
public:
    // A null texture shows nothing.
    explicit Image(Ref<Texture> texture = {});

    const Ref<Texture>& texture() const { return texture_; }
    // The image keeps its size and stretches the new texture over it (one without a size yet takes the texture's).
    void setTexture(Ref<Texture> texture);
    // Takes the texture's size; the scale stays.
    void readjustSize();

    // Multiplies the texture's colours.
    Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }
    void setSmoothing(bool smoothing) { change(smoothing_, smoothing); }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.mapRect(area_); }

protected:
    void draw(Painter& painter) override;

private:
    Ref<Texture> texture_;
    Rect area_;
    Color color_ = 0xFFFFFF;
    bool smoothing_ = true;
};

} // namespace vaq

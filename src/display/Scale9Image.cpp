/*
 * Draws a texture as a grid of three by three slices. cut() places the slice edges along one axis,
 * in the texture and in the box, and slice() joins a column and a row of them into a rectangle.
 * The cuts are made anew at each draw, so a new size or texture needs no other update.
 */
#include "display/Scale9Image.h"

#include "display/Painter.h"

#include <algorithm>

namespace vaq {
namespace {

// The four edges of the three slices along one axis, in the texture and in the box.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

// Texture 30, middle 10 to 20, box 15: the borders need 20, so shrink is 0.75 and the target edges
// are 0, 7.5, 7.5 and 15, which leaves the middle no length.
Cuts cut(double textureLength, double middleStart, double middleEnd, double boxLength)
{
    const double tail = textureLength - middleEnd;
    // A box smaller than the two borders shrinks them.
    const double shrink = boxLength < middleStart + tail ? boxLength / (middleStart + tail) : 1;
    return {
        {0, middleStart, middleEnd, textureLength}, {0, middleStart * shrink, boxLength - tail * shrink, boxLength}};
}

Rect slice(const std::array<double, 4>& xs, const std::array<double, 4>& ys, size_t column, size_t row)
{
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

// The textures must not be null here, as their size is read at once; draw() does accept null.
Scale9Image::Scale9Image(Ref<Scale9Textures> textures)
    : Scale9Image(textures, textures->texture->width(), textures->texture->height())
{
}

Scale9Image::Scale9Image(Ref<Scale9Textures> textures, double width, double height)
    : Boxed(width, height)
    , textures_(std::move(textures))
{
}

void Scale9Image::draw(Painter& painter)
{
    if (!textures_ || !textures_->texture)
        return;
    const Texture& texture = *textures_->texture;
    const Rect& grid = textures_->grid;
    const Cuts across = cut(texture.width(), grid.x, grid.right(), box().width);
    const Cuts down = cut(texture.height(), grid.y, grid.bottom(), box().height);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            painter.drawPart(texture, slice(across.source, down.source, column, row),
                slice(across.target, down.target, column, row));
        }
    }
}

} // namespace vaq

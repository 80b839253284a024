/*
 * Draws a texture stretched over an area that is sized from a texture only while it is empty, or
 * on request.
 */
#include "display/Image.h"

#include "display/Painter.h"

namespace vaq {

Image::Image(Ref<Texture> texture)
{
    setTexture(std::move(texture));
}

void Image::setTexture(Ref<Texture> texture)
{
    change(texture_, texture);
    if (area_.isEmpty())
        readjustSize();
}

void Image::readjustSize()
{
    // Without a texture the area becomes empty, so the next one sets the size.
    change(area_, texture_ ? Rect{0, 0, texture_->width(), texture_->height()} : Rect{});
}

void Image::draw(Painter& painter)
{
    if (texture_)
        painter.drawTexture(*texture_, area_, color_, smoothing_);
}

} // namespace vaq

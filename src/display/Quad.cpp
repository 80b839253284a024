/*
 * Fills its box with one colour through the painter; alpha is passed to the base.
 */
#include "display/Quad.h"

#include "display/Painter.h"

namespace vaq {

Quad::Quad(double width, double height, Color color, double alpha)
    : Boxed(width, height)
    , color_(color)
{
    setAlpha(alpha);
}

void Quad::draw(Painter& painter)
{
    painter.fill(box(), color_);
}

} // namespace vaq

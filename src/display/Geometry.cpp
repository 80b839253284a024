/*
 * Combines boxes and affine transforms into new values, with map carrying the translation through
 * the linear part, directly in mapRect and products and by way of shifted in inverses.
 */
#include "display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace vaq {

double Point::length() const
{
    return std::hypot(x, y);
}

Rect Rect::united(const Rect& other) const
{
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// Boxes that don't meet give a zero width or height, not a negative one, so isEmpty holds for the
// result.
Rect Rect::intersected(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::max(std::min(right(), other.right()) - left, 0.0),
        std::max(std::min(bottom(), other.bottom()) - top, 0.0)};
}

Rect Matrix::mapRect(const Rect& rect) const
{
    // Only the negative parts of the two sides pull the corner left or up. With a 0, b 1, c -1, d
    // 0, a 10 by 4 box at the origin has sides (0, 10) and (-4, 0), so the result starts at (-4,
    // 0), 4 wide and 10 high.
    const Point corner = map({rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
        corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
        std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const
{
    const Point origin = map({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d, b * inner.c + d * inner.d,
        origin.x, origin.y};
}

Matrix Matrix::shifted(Point offset) const
{
    const Point origin = map(offset);
    return {a, b, c, d, origin.x, origin.y};
}

Matrix Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, NAN, NAN};
    // The move back by tx and ty comes first, then the inverse linear part.
    return Matrix{d / determinant, -b / determinant, -c / determinant, a / determinant}.shifted({-tx, -ty});
}

} // namespace vaq

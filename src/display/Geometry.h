// Points, rectangles, affine transforms and colours. The y axis points down; angles are radians, clockwise.
#pragma once

#include <cstdint>

namespace vaq {

// 0xRRGGBB
using Color = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    double length() const;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    // The left and top edges are inside, the right and bottom edges are not.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect inflated(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// The top left of the cell at `index` of a grid filled row by row, `columns` wide, with cells `pitch` apart.
constexpr Point gridCell(int index, int columns, Point pitch)
{
    const int row = index / columns;
    const int column = index % columns;
    return {column * pitch.x, row * pitch.y};
}

// x' = a x + c y + tx, y' = b x + d y + ty
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the mapped rectangle.
    Rect mapRect(const Rect& rect) const;
    // `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    // This, after a move by `offset`.
    Matrix shifted(Point offset) const;
    // Of a transform that flattens everything: one that maps every point to NaN, which no rectangle contains.
    Matrix inverted() const;
};

} // namespace vaq

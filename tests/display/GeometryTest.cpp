/*
 * Checks that gridCell wraps after four columns: index 9 is column 1 of row 2, hence (1 * 150, 2 *
 * 165).
 */
#include "display/Geometry.h"

#include <gtest/gtest.h>

namespace vaq::test {

TEST(GeometryTest, GridCellsFillRowByRow)
{
    constexpr Point kPitch{150, 165};
    const struct {
        int index;
        Point cell;
    } cases[] = {{0, {0, 0}}, {3, {450, 0}}, {4, {0, 165}}, {9, {150, 330}}};
    for (const auto& [index, cell] : cases)
        EXPECT_EQ(gridCell(index, 4, kPitch), cell) << index;
}

} // namespace vaq::test

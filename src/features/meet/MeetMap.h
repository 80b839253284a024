// The squares of one board, drawn from square 1 along every road; and one square.
#pragma once

#include "data/manager/ManagerMeet.h"
#include "display/Image.h"
#include "display/Sprite.h"

#include <set>

namespace vaq {

class GridItem : public Sprite {
public:
    GridItem();
    /// A terrain whose picture the atlas lacks leaves the picture as it was.
    void show(const Ref<TerrainTemplate>& terrain);

private:
    Ref<Image> picture_;
};

class MeetMap : public Sprite {
public:
    static constexpr double GAP = 85;
    /// Eleven squares each way.
    static constexpr double kSide = 11 * GAP;

    /// Square position id to square, of one board.
    void showMap(const RecordTable<MapDataTemplate>& map);
    /// Writes the column and row of the square into `point`; leaves it for a square that the board lacks.
    void getPoint(int position, Point& point) const;

    /// The centre of column x, row y.
    static Point centreOf(Point square) { return {GAP / 2 + GAP * (square.x - 1), GAP / 2 + GAP * (square.y - 1)}; }

private:
    void draw(int position);

    RecordTable<MapDataTemplate> map_;
    std::vector<Ref<GridItem>> cells_;
    std::vector<Ref<GridItem>> pool_;
    std::set<int> drawn_;
};

} // namespace vaq

/*
 * Draws a board by following each square's next ids from square 1, so a square that no road
 * reaches is not drawn. showMap returns the old cells to a pool, and draw takes cells from there
 * before making new ones. The map is kept for getPoint, which answers in columns and rows, not in
 * pixels.
 */
#include "features/meet/MeetMap.h"

#include "base/Text.h"
#include "core/Global.h"
#include "ui/layout/ResourceManager.h"

namespace vaq {

GridItem::GridItem()
    : picture_(add<Image>())
{
    picture_->setSize(MeetMap::GAP, MeetMap::GAP);
}

void GridItem::show(const Ref<TerrainTemplate>& terrain)
{
    if (!terrain)
        return;
    if (const auto texture = Global::resourceManager->getIconTexture(terrain->resources)) {
        picture_->setTexture(texture);
        // Set again with the texture, so that every picture fills its square whatever its own
        // size.
        picture_->setSize(MeetMap::GAP, MeetMap::GAP);
    }
}

void MeetMap::showMap(const RecordTable<MapDataTemplate>& map)
{
    for (const Ref<GridItem>& cell : cells_) {
        cell->removeFromParent();
        pool_.push_back(cell);
    }
    cells_.clear();
    drawn_.clear();
    map_ = map;
    draw(1);
}

// Depth first, so that each road is drawn to its end before the next road of a fork.
void MeetMap::draw(int position)
{
    const auto square = map_.at(position);
    // Stops at an id without a square and at one already drawn; without the second test a circular
    // road would recurse for ever.
    if (!square || !drawn_.insert(position).second)
        return;
    Ref<GridItem> cell;
    if (pool_.empty()) {
        cell = make<GridItem>();
    } else {
        cell = pool_.back();
        pool_.pop_back();
    }
    addChild(cell);
    cells_.push_back(cell);
    // Columns and rows count from 1: column 3, row 2 lies at (170, 85).
    cell->setPosition(GAP * (square->x - 1), GAP * (square->y - 1));
    cell->show(ManagerMeet::meetTerrain.at(square->terrainId));
    if (square->nextPositionId.empty())
        return;
    for (const std::string& next : split(square->nextPositionId, ","))
        draw(toInt(next));
}

void MeetMap::getPoint(int position, Point& point) const
{
    if (const auto square = map_.at(position))
        point = {static_cast<double>(square->x), static_cast<double>(square->y)};
}

} // namespace vaq

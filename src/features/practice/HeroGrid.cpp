/*
 * Lays pooled hero cells out in a grid and resets them before they go back to the pool. A cell's
 * place follows from the number of cells already there, so clear has to empty the grid before it
 * is filled anew.
 */
#include "features/practice/HeroGrid.h"

#include "data/player/HeroData.h"
#include "ui/cells/CellArt.h"

namespace vaq {
namespace {
constexpr double kWidth = 600;
constexpr int kColumns = 4;
constexpr Point kOrigin{16, 16}; // room for the marks that overhang a cell
constexpr Point kPitch{150, 160};
} // namespace

GridHeroNeed::GridHeroNeed()
    : needMark_(addLayer(libraryTexture("a-28"), {}, false))
{
}

void GridHeroNeed::showHeroData(const Ref<HeroData>& heroData)
{
    GridHero::showHeroData(heroData);
    setNeedPractice(heroData->checkExpFull() && !heroData->isPracticing());
}

HeroGrid::HeroGrid(double height)
    : Scroller(kWidth, height)
{
    setName("heroes");
}

void HeroGrid::clear()
{
    for (const Ref<Node>& cell : children()) {
        // The pool may hand the cell to another screen, which must not inherit its dimming or its
        // old tap handler.
        cell->setFilter(Filter::None);
        cell->setAlpha(1);
        cell->tapped.disconnect(this);
        ObjectPool::SaveObject(cell);
    }
    removeChildren();
    setScrollY(0);
}

void HeroGrid::place(const Ref<GridHero>& cell, Callback onTap)
{
    // Runs before addChild, so numChildren() is the new cell's own index: index 5 falls in the
    // second column and row, at 166, 176.
    cell->setPosition(kOrigin + gridCell(numChildren(), kColumns, kPitch));
    cell->setSelected(false);
    cell->tapped.connect(this, std::move(onTap));
    addChild(cell);
}

} // namespace vaq

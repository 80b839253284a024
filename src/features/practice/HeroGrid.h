// The scrolling grid of hero cells that the hero list and the practice rooms show, four to a row.
#pragma once

#include "core/ObjectPool.h"
#include "display/Scroller.h"
#include "ui/cells/GridHero.h"

namespace vaq {

/// A hero cell that is marked while its hero is ready to practise.
class GridHeroNeed : public GridHero {
public:
    GridHeroNeed();

    bool isNeedPractice() const { return needMark_->visible(); }
    void setNeedPractice(bool isNeedPractice) { needMark_->setVisible(isNeedPractice); }
    void showHeroData(const Ref<HeroData>& heroData) override;

private:
    Ref<Image> needMark_;
};

class HeroGrid : public Scroller {
public:
    explicit HeroGrid(double height);

    /// Gives the cells back to the pool.
    void clear();

    /// Appends a cell from the pool, unselected.
    template <class Cell>
    Ref<Cell> addCell(Callback onTap)
    {
        auto cell = ObjectPool::GetObject<Cell>();
        place(cell, std::move(onTap));
        return cell;
    }

private:
    void place(const Ref<GridHero>& cell, Callback onTap);
};

} // namespace vaq

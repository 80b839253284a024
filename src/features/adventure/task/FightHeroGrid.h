// A slot of the campaign's line-ups: open, locked, or holding a fighter whom the story may require.
#pragma once

#include "data/player/HeroData.h"
#include "ui/cells/CellArt.h"
#include "ui/cells/HeroItem.h"

namespace vaq {

class FightHeroGrid : public HeroItem {
public:
    FightHeroGrid()
        : plusMark_(addMark("b-8_1", {8, 8}))
        , lockMark_(addMark("b-9_1", {6, 16}))
        , requiredMark_(addMark("a-26_0", {}))
    {
    }

    /// An open slot holds an empty record, not none.
    void showData(const Ref<HeroData>& heroData) override
    {
        const Ref<HeroData> hero = heroData;
        HeroItem::showData(hero);
        data_ = hero;
        plusMark_->setVisible(hero->championId == 0);
        requiredMark_->setVisible(hero->isFightNeed);
        setLock(false);
    }

    bool isFightNeed() const { return requiredMark_->visible(); }
    bool isLock() const { return lockMark_->visible(); }
    void setLock(bool isLock) { lockMark_->setVisible(isLock); }
    bool isPlus() const { return plusMark_->visible(); }
    bool isEmpty() const { return !isLock() && (!data_ || isPlus()); }

private:
    Ref<Image> addMark(const char* texture, Point place)
    {
        const auto mark = add<Image>(embedTexture(texture));
        mark->setPosition(place);
        mark->setVisible(false);
        return mark;
    }

    Ref<Image> plusMark_;
    Ref<Image> lockMark_;
    Ref<Image> requiredMark_;
};

} // namespace vaq

// A cell of the slot picker.
#pragma once

#include "data/player/HeroData.h"
#include "ui/cells/CellArt.h"
#include "ui/cells/HeroItem.h"

namespace vaq {

class SelectItem : public HeroItem {
public:
    static constexpr int kOutside = -1;

    SelectItem()
        : fightMark_(add<Image>(libraryTexture("i-12")))
    {
    }

    /// The slot of a member of the line-up.
    int memberOf = kOutside;
    // From the hero's row.
    int sortId = 0;
    int quality = 0;

    void showData(const Ref<HeroData>& heroData) override
    {
        HeroItem::showData(heroData);
        data_ = heroData; // also the blank record of an open slot
        const auto row = heroData->isPlayer() ? nullptr : heroData->getTemplate();
        sortId = row ? row->sortId : 0;
        quality = row ? row->quality : 0;
        hiddenFightImg();
    }
    void showFightImg() { fightMark_->setVisible(true); }
    void hiddenFightImg() { fightMark_->setVisible(false); }

private:
    Ref<Image> fightMark_;
};

} // namespace vaq

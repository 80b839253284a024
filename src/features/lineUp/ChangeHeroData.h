// What a screen with a line-up hands to the slot picker, and gets back with the player's choice.
// An opener keeps one record. It is shown again with that record after a confirm, and with nothing after back.
#pragma once

#include "core/Screen.h"
#include "data/player/HeroData.h"
#include "ui/cells/HeroItem.h"

namespace vaq {

struct ChangeHeroData : Object {
    // Written by the picker.
    int position = 0; ///< the slot, 0 to 3, that receives `heroData`
    int positionReset = -1; ///< a slot that is to be emptied
    Ref<HeroData> heroData;

    // Written by the opener.
    Ref<HeroItem> heroItem; ///< the tapped cell; its `spaceIndex` is its slot
    std::vector<Ref<HeroItem>> heros; ///< the four cells in slot order
    Screen view = Screen::None;

    /// Fills the opener's part and shows the picker.
    void openPicker(Screen opener, const Ref<HeroItem>& tapped, std::vector<Ref<HeroItem>> cells);

    /// The chosen hero as requests name it: its id, or "player".
    std::string unitName() const;
    /// Redraws the cells once the server has agreed; an emptied one shows `emptySlot`.
    void applyToCells(const Ref<HeroData>& emptySlot = {}) const;
};

} // namespace vaq

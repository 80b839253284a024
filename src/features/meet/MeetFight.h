// The fight of a square: the player's four slots against up to four foes, with the slot picker between them.
#pragma once

#include "ui/cells/GridLife.h"
#include "ui/cells/HeroItem.h"
#include "ui/layout/UI.h"

#include <array>

namespace vaq {

struct ChangeHeroData;

class MeetFight : public Sprite {
public:
    static constexpr int kSlots = 4;
    // The fights whose title picture the panel has.
    static constexpr int kAmbush = 1800003;
    static constexpr int kMaster = 1800004;
    static constexpr int kThief = 1800005;

    void setView(const Ref<UI>& view);
    /// A new fight event.
    void show();
    /// Back from the slot picker with a choice.
    void show(const Ref<ChangeHeroData>& record);
    void close();

    /// Up to four: the base ids of the event's `param` before its ";", each plus the player's level.
    static std::vector<int> foesOf(const std::string& param, int playerLevel);

private:
    void refreshLineUp();
    void showTitles();
    void onSlotChanged(const std::string& text);
    void fight();

    Ref<UI> view_;
    std::array<Ref<HeroItem>, kSlots> own_;
    std::array<Ref<GridLife>, kSlots> foes_;
    Ref<ChangeHeroData> change_;
};

} // namespace vaq

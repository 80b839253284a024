// The practice rooms: three slots with the heroes who practise, and under them all heroes or one of those in detail.
#pragma once

#include "display/Picture.h"
#include "features/growth/ComponentExp.h"
#include "features/practice/HeroGrid.h"
#include "features/practice/PracticeControl.h"
#include "ui/SkinView.h"

#include <array>

namespace vaq {

/// A room: a hero cell that may be locked.
class GridHeroLock : public GridHero {
public:
    GridHeroLock();

    bool isLock() const { return lock_->visible(); }
    void setLock(bool isLock) { lock_->setVisible(isLock); }

private:
    Ref<Image> lock_;
};

class RoomPractice : public SkinView {
public:
    static constexpr int kSlotCount = 3;

    /// The first room is free, the second is bought and the third comes with a VIP level.
    static std::array<bool, kSlotCount> openSlots(int rooms, int vipLevel);

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onClose() override { practice_->stateBar.stopCount(); }
    void onResize(double width, double height) override;

    void buyRoom();

private:
    void rebuild();
    void fillSlots(const std::vector<Ref<HeroData>>& heroes);
    void choose(int index);
    void showMode(bool isDetail);
    void showDetail(const Ref<HeroData>& hero);
    void onSlot(int slot);
    void offerRoom();
    void onRoomReply(const std::string& reply);

    std::array<Ref<GridHeroLock>, kSlotCount> slots_;
    Ref<HeroGrid> grid_;
    std::vector<Ref<GridHeroNeed>> cells_;
    Ref<UI> detail_;
    Ref<Picture> portrait_;
    Ref<ComponentExp> exp_;
    Ref<PracticeControl> practice_;
};

} // namespace vaq

// The two ways in which the ki tab draws a hole: as a point of the meridian picture, and as a row beside it.
#pragma once

#include "ui/cells/GridStuffQuality.h"
#include "ui/layout/UI.h"

namespace vaq {

/// What a hole holds when it is not a ki's row id.
constexpr int kHoleLocked = -1;
constexpr int kHoleEmpty = 0;

class KiHole : public Sprite {
public:
    /// Takes the picture's place and name.
    explicit KiHole(const Ref<Node>& picture);

    void showState(int state);

private:
    Ref<Image> color_;
};

class GridKiLock : public GridStuffQuality {
public:
    GridKiLock();

    bool isLock() const { return lock_->visible(); }
    void setLock(bool isLock) { lock_->setVisible(isLock); }

private:
    Ref<Image> lock_;
};

class HeroKiItem : public Sprite {
public:
    explicit HeroKiItem(const Ref<UI>& layout);

    void showHole(int hole, int state, int unlockLevel);
    void setSelected(bool isSelected) { view_->child("choose")->setVisible(isSelected); }
    Ref<Node> getGuidePatch() const { return view_->child("img_blue"); }

private:
    Ref<UI> view_;
    Ref<GridKiLock> cell_;
};

} // namespace vaq

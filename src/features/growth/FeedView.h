// The frame of a pop-up in which spare items are fed to one item until it may try for its next level: the item's cell,
// its experience bar, the coins and four buttons. Its layout is made with <growth.feeding>.
// A subclass adds the list of spares at the mark "list", and its LvUpBox on the group "lvUpBox".
#pragma once

#include "ui/SkinView.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/ToggleTextButton.h"

namespace vaq {

class LvUpBox;

class FeedView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;

protected:
    virtual void onFeed() = 0;
    virtual void onLevelUp() = 0;
    virtual void onReset() = 0;
    virtual void onBack() = 0;

    /// Builds the box on its group and lays it, hidden, over the pop-up.
    void addLvUpBox(const Ref<LvUpBox>& box);
    /// Puts the list of spares in its place.
    void addList(const Ref<Node>& list);

    void showExp(int exp, int need);
    /// What the chosen spares will cost, and the player's coins.
    void showCoins(int64_t needed);

    Ref<GridStuffQuality> baseCell_;
    Ref<TextField> needCoin_;
    Ref<ToggleTextButton> addExpBtn_;
    Ref<ToggleTextButton> levelUpBtn_;

private:
    void showOwnCoins();
    Ref<Progress> bar_;
    Ref<UI> boxGroup_;
};

} // namespace vaq

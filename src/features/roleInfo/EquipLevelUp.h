// The refining pop-up: spare items of its type are fed to an item of the equipment tab for experience, and the
// level-up box tries for its next level. Shown with the tab's slot cell, which it keeps up to date.
#pragma once

#include "features/growth/FeedView.h"
#include "features/roleInfo/EquipItem.h"

namespace vaq {

class EquipLvUpBox;

class EquipLevelUp : public FeedView {
public:
    /// Two rows that are never offered as spares.
    static constexpr int kUnfedIds[] = {1620000, 1620002};

    /// Called after the back button, once the equipment list is fresh.
    static void setCloseCallback(Callback callback) { closeCallback_ = std::move(callback); }

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    HelpPoints getHelpPoints() override;

    /// The player's items in the bag that may be fed to the base, ordered for the list.
    static EquipRecords sparesFor(int64_t baseTid, int type);
    /// What the spares add, at the VIP multiplier: truncated after each.
    static int expWith(int exp, const EquipRecords& spares, double multiplier);

private:
    void draw(const Ref<EquipItem>& item);
    void pick(const Ref<EquipData>& spare);
    void showPreview();
    void colourNeededCoins();
    void onFeed() override;
    void onFed(const std::string& reply);
    void onLevelUp() override;
    void onReset() override { draw(base_); }
    void onBack() override;

    static inline Callback closeCallback_;

    Ref<EquipTiles> list_;
    Ref<EquipLvUpBox> lvUpBox_;
    Ref<EquipItem> base_;
    EquipRecords selected_; // in the order of the taps
    int64_t neededCoins_ = 0;
};

} // namespace vaq

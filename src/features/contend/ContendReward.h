// The tournament's reward list, in three tabs: the fighters' rewards, and those of right bets in gold and in coins.
#pragma once

#include "base/Value.h"
#include "ui/SkinView.h"

namespace vaq {

class GridStuff;
class Scroller;
class ToggleButton;

class ContendRewardItem : public Sprite {
public:
    explicit ContendRewardItem(const Ref<UI>& pattern);
    void showRow(const Value& row, int tab);

private:
    Ref<UI> view_;
    Ref<GridStuff> cell_;
    std::string reward_;
};

class ContendReward : public SkinView {
public:
    static constexpr double kRowStep = 160;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override {}

    /// Whether a row of the table belongs in a tab.
    static bool isListed(const Value& row, int tab);

private:
    void selectTab(int tab);

    int tab_ = -1;
    Ref<UI> pattern_;
    Ref<Scroller> list_;
    std::vector<Ref<ContendRewardItem>> rows_;
    std::vector<Ref<ToggleButton>> tabs_;
};

} // namespace vaq

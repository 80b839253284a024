// The running tournament: five group tabs, the bracket of the chosen group and the panel of the stage (betting, the
// player's bet and its outcome, or the winner). It asks again shortly after each stage's time runs out.
#pragma once

#include "base/Value.h"
#include "ui/SkinView.h"

namespace vaq {

class ContendTreeView;
class CountDownWithDay;
class ToggleButton;
class Tween;

class ContendGroupView : public SkinView {
public:
    static constexpr int64_t kRefetchMs = 4000;

    static inline ContendGroupView* instice = nullptr;

    ContendGroupView() { instice = this; }

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override { showTabBar(currKey); }
    void onResize(double, double) override;

    void inFirstGroup();
    /// An accepted bet: the 3404 record.
    void refBet(const Value& bet);

    int currKey = 1;

private:
    void showTabBar(int group);
    void request();
    void onGroup(const std::string& text);
    void onStageEnded();
    void showPanel(const Value& winner);
    void showBetPanel();
    void showResultPanel();
    void stopAll();

    Ref<ContendTreeView> tree_;
    Ref<CountDownWithDay> stageCount_;
    Ref<CountDownWithDay> betCount_;
    Ref<Tween> refetch_;
    std::vector<Ref<ToggleButton>> tabs_;
    Value winner_;
};

} // namespace vaq

// The open part of a round's row: its four difficulties, what the selected one gives, and the way in.
#pragma once

#include "data/reply/AdventureData.h"
#include "ui/layout/UI.h"

namespace vaq {

class GridStuffQuality;
class ObtainGrid;

/// One difficulty of a round.
class HardIcon : public Object {
public:
    HardIcon(const Ref<UI>& view, int hard);

    const Ref<UI> view;
    const int hard;

    /// Below 0 it is locked.
    void setProgress(int progress);
    bool isLock() const { return view->child("mc_lock")->visible(); }
    void setSelected(bool isSelected) { view->child("bg_select")->setVisible(isSelected); }
};

class AdvRoundBody : public Object {
public:
    explicit AdvRoundBody(const Ref<UI>& view);

    const Ref<UI> view;

    void setInfo(const std::string& info) { view->text("txt_info")->setText(info); }
    /// Selects the difficulty that was played last.
    void setData(const Ref<AdvRoundData>& playerData);
    /// 0 to 3, locked or not.
    void selectHardByIndex(int index);
    /// The run's difficulty, when the run is in this round.
    void selectHard(const Ref<AdvProgressData>& run);
    /// Lays the round's record again.
    void refresh()
    {
        if (round_)
            setData(round_);
    }

    // What the guide to the difficulties points at.
    Ref<Node> getHardPatch() const { return icons_.front()->view; }
    Ref<Node> getLevelPatch() const { return view->child("child_26"); }

private:
    void tapIcon(int index);
    void showDifficulty(const AdvDifficultyData& difficulty);
    void showDrops(const std::string& itemIds);
    void enter();

    Ref<AdvRoundData> round_;
    std::vector<Ref<HardIcon>> icons_;
    Ref<ObtainGrid> perfectReward_;
    std::vector<Ref<GridStuffQuality>> drops_;
    int selectedHard_ = 0;
};

} // namespace vaq

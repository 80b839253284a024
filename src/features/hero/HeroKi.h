// The hero screen's ki tab: eight holes in two channels, the even ones left and the odd ones right.
// Hole i takes ki of colour i + 1, and each channel is filled from its lowest hole upwards.
#pragma once

#include "data/KiManager.h"
#include "features/hero/HeroTab.h"

#include <array>

namespace vaq {

class HeroKiItem;
class KiHole;
class KiItem;
class ToggleButton;
struct KiData;

class HeroKi : public HeroTab {
public:
    /// The player is back from feeding a ki, and the tab is to be shown again.
    Signal<> changed;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;
    void onClose() override { comment_->setVisible(false); }

private:
    static constexpr int kChannels = 2;
    static constexpr int kRows = KiManager::kHoleCount / kChannels;

    void buildRows();
    void buildPanel();

    /// A ki's row id, kHoleEmpty or kHoleLocked.
    int stateOf(int hole) const;
    void redraw();
    void showChannel(int channel);
    void onRow(int row);
    void handleHole(int hole);
    void showPanel(int kiId);
    void openPicker();
    void equip(const Ref<KiData>& ki);
    void strengthen();

    std::array<Ref<KiHole>, KiManager::kHoleCount> holes_;
    std::array<Ref<HeroKiItem>, kRows> rows_;
    std::array<Ref<ToggleButton>, kChannels> channelButtons_;
    Ref<UI> operate_;
    Ref<KiItem> chosenCell_;
    Ref<ToggleButton> btnStrong_;
    Ref<Node> comment_;
    int channel_ = 0;
    int currentHole_ = 0;
};

} // namespace vaq

// The pop-up in which spare ki of its colour are fed to one ki. Shown with a StrengthData, which it keeps up to date.
#pragma once

#include "features/growth/FeedView.h"
#include "features/ki/KiItem.h"

namespace vaq {

class KiLvUpBox;
struct StrengthData;

class KiStrengThen : public FeedView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override { selected_.clear(); }

private:
    void onFeed() override;
    void onLevelUp() override;
    void onReset() override { fill(); }
    void onBack() override;

    void fill();
    void pick(const Ref<KiData>& ki);
    void showPreview();
    void onFed(const std::string& reply);

    Ref<KiList> list_;
    Ref<KiLvUpBox> lvUpBox_;
    Ref<StrengthData> base_;
    std::vector<Ref<KiData>> selected_; // in the order of the taps
};

} // namespace vaq

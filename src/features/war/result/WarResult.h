// The result of a fight against another player. It is shown with the fight's WarData; the scene takes it away.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class GridStuffQuality;
class WarData;

class WarResult : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void showReward(const std::string& rewardText);
    void endFight(int code);

    Ref<WarData> warData_;
    Ref<GridStuffQuality> gridStuffItem_;
};

} // namespace vaq

// The pop-ups that list rewards: GetView those just received, ShowGetView those on offer.
//
//   Global::viewManager->addPopUp(Screen::GetView, RewardList{dropsOf(rewardText), then(&View::refresh)});
#pragma once

#include "data/Income.h"
#include "ui/SkinView.h"

namespace vaq {

class GridStuffQualityWithObj;
class Scroller;
class ToggleTextButton;

struct RewardList {
    /// A list of objects with `url`, `name`, `quality` and `num`.
    Value drops;
    /// Runs when the player confirms.
    Callback callback;
    /// In place of the layout's, for this showing.
    std::string title;
    std::string label;
};

/// Rewards in the form that these pop-ups and ViewManager::dropAlertEx take.
Value dropsOf(const std::vector<ItemInfo>& items);
Value dropsOf(std::string_view rewardText);

class GetView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    /// Anything but a RewardList changes nothing.
    void show(const ViewData& data) override;
    void showDetail(const Value& drops, const std::string& title = "", const std::string& label = "");

private:
    void updateArrows();
    void confirm();

    Ref<Node> btnLeft_;
    Ref<Node> btnRight_;
    Ref<ToggleTextButton> btnConfirm_;
    Ref<TextField> title_;
    Ref<Scroller> container_;
    std::vector<Ref<GridStuffQualityWithObj>> gridPool_;
    std::string defaultTitle_;
    std::string defaultLabel_;
    Callback callback_;
    int showings_ = 0;
};

class ShowGetView : public GetView {};

} // namespace vaq

// The lottery wheel, shown with an ErnieViewData: a light runs around eight prizes to the one that the server drew.
#pragma once

#include "data/handover/ErnieViewData.h"
#include "features/ernie/ErnieItem.h"
#include "features/ernie/MuiltSound.h"
#include "ui/SkinView.h"

namespace vaq {

class ToggleButtonEffect;

class ErnieView : public SkinView {
public:
    static constexpr int kSlots = 8;

    /// Shows the record on the wheel that is up already.
    static void RefData(const Ref<ErnieViewData>& record);

    void showUI(const Ref<UI>& group) override;
    /// Without data, the record of the showing before.
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;
    /// The gold that the server took for the draw on the wheel and that the player's record gives up only when the
    /// prize is shown.
    int untakenPrice() const { return record_ ? record_->paid : 0; }

private:
    Ref<ToggleButtonEffect> makeWheelButton(const char* groupName, const char* label);
    void clear(bool withCells);
    void onPrizeList(const std::string& text);
    void setButtons();
    void enableSpinning(bool enabled);
    void takeDraw(const Value& reply);
    void spin();
    void onSpun(const std::string& text, bool couldLeave);
    std::optional<int> slotOfPrize() const;
    void startRun(int target);
    void step();
    void endRun();
    void tapCell(const Ref<ErnieItem>& cell);
    void onChosen(const std::string& text);
    void leave();

    Ref<ErnieViewData> record_;
    std::array<Ref<ErnieItem>, kSlots> cells_;
    Ref<ToggleButtonEffect> startButton_;
    Ref<ToggleButtonEffect> againButton_;
    Ref<ToggleButtonEffect> leaveButton_;
    Ref<UI> costGroup_;
    Ref<Node> blocker_;

    Value prizes_;
    int order_ = 0;
    bool isGuarded_ = false;

    Ref<ErnieItem> lit_;
    Ref<ErnieItem> tapped_;
    MuiltSound ticks_;
    double stepSeconds_ = 0.05;
    int nextSlot_ = 0;
    int stepsLeft_ = 0;
};

} // namespace vaq

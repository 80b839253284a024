// The treasure page: one offer at a time, bought once, or paid away for a new one with coins a few times a day;
// a countdown to the server's own renewal and one to the event's end.
#pragma once

#include "features/activity/ActivityBody.h"
#include "features/activity/TreasureData.h"
#include "ui/widgets/CountDown.h"

namespace vaq {

class ObtainGrid;
class ToggleTextButton;

class ActTreasure : public ActivityBody {
public:
    ActTreasure(const Ref<UI>& view, const std::string& page);

    void show() override { refreshStatus(0); }
    void onClose() override;
    void onResize(double width, double height) override;
    void refreshStatus(int isManual = 0);

    const TreasureStatusData& statusData() const { return statusData_; }

private:
    void onStatus(const std::string& reply);
    void redraw();
    void drawEnd();
    void onRenewalDue();
    void refreshTapped();
    void buyTapped();
    void onBought(const std::string& reply);

    Ref<ObtainGrid> grid_;
    Ref<ToggleTextButton> refreshButton_;
    Ref<ToggleTextButton> buyButton_;
    CountDown refreshCountDown_;
    CountDownWithDay activityCountDown_;
    bool isManualRefresh_ = false;
    /// Whether the renewal countdown ran from a time left: one that began at 0 asks nothing.
    bool isRenewalPending_ = false;
    TreasureStatusData statusData_;
};

} // namespace vaq

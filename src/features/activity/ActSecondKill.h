// The flash sale: three limited offers under one countdown of the sale window, fetched at every showing and after
// every purchase attempt.
#pragma once

#include "features/activity/ActivityBody.h"
#include "features/activity/SecondKillItem.h"
#include "ui/widgets/CountDown.h"

namespace vaq {

class ActSecondKill : public ActivityBody {
public:
    static constexpr int kOfferCount = 3;
    /// The page built last; its offer cells reach it here.
    static inline Ref<ActSecondKill> instance;

    ActSecondKill(const Ref<UI>& view, const std::string& page);

    void show() override;
    void onResize(double width, double height) override;
    void refreshStatus();

    bool isActExpire() const { return isActExpire_; }
    void setIsActExpire(bool expired);
    const Ref<SecondKillItem>& cell(int index) const { return cells_.at(index); }

private:
    void onInfo(const std::string& reply);

    std::array<Ref<SecondKillItem>, kOfferCount> cells_;
    std::vector<Ref<SecondKillData>> offers_;
    double time_ = 0;
    bool isActExpire_ = false;
    CountDown countDown_;
};

} // namespace vaq

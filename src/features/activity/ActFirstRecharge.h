// The first recharge: the prizes that the player's first recharge brings, and the way to the recharge screen.
#pragma once

#include "features/activity/ActivityBody.h"

namespace vaq {

class Scroller;

class ActFirstRecharge : public ActivityBody {
public:
    ActFirstRecharge(const Ref<UI>& view, const std::string& page);

    void show() override;
    void onResize(double width, double height) override;

    const Ref<Scroller>& prizes() const { return prizes_; }

private:
    void onDetail(const std::string& reply);

    Ref<Scroller> prizes_;
};

} // namespace vaq

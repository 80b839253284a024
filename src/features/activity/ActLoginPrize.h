// The login prizes: seven days of prizes, the days logged in, and today's claim.
#pragma once

#include "features/activity/ActivityBody.h"

namespace vaq {

class LoginPrizeItem;
class Scroller;

class ActLoginPrize : public ActivityBody {
public:
    static constexpr int kDays = 7;
    static constexpr double kRowPitch = 216;

    ActLoginPrize(const Ref<UI>& view, const std::string& page);

    void show() override;
    void onResize(double width, double height) override;

    const std::vector<Ref<LoginPrizeItem>>& rows() const { return rows_; }
    const Ref<Scroller>& list() const { return list_; }

private:
    void onList(const std::string& text);

    Ref<UI> bottom_;
    Ref<Scroller> list_;
    std::vector<Ref<LoginPrizeItem>> rows_;
};

} // namespace vaq

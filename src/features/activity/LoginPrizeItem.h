// A day of the login prizes: its number, its prizes and one of four buttons; today's claims the prize.
#pragma once

#include "data/Income.h"
#include "ui/layout/UI.h"

#include <optional>

namespace vaq {

class ToggleTextButton;

class LoginPrizeItem : public Sprite {
public:
    static constexpr int kClaimable = 0;
    static constexpr int kReceived = 1;
    static constexpr int kExpired = 2;
    static constexpr int kNotYet = 3;

    LoginPrizeItem(const Ref<UI>& pattern, int dayIndex);

    const int dayIndex;

    void setStatus(int status);
    int status() const { return status_; }
    void setRewards(const std::vector<ItemInfo>& rewards);
    int prizeCount() const { return prizes_->numChildren(); }
    /// From the server's flag for this day and the days logged in so far.
    void setReceive(int receive, int loginDays);

private:
    void claim();
    void onClaimed(const std::string& text);

    Ref<UI> view_;
    Ref<Sprite> prizes_;
    std::optional<std::vector<ItemInfo>> shownRewards_;
    std::vector<std::pair<int, Ref<ToggleTextButton>>> buttons_;
    int status_ = kNotYet;
};

} // namespace vaq

// The bar with the three speeds and the skip button, which a tap on the battlefield opens and closes.
#pragma once

#include "display/Sprite.h"

namespace vaq {

class VelocityBtn : public Sprite {
public:
    /// The VIP level from which a campaign fight may be skipped.
    static constexpr int kSkipVipLevel = 3;
    static constexpr bool isAutoSelect = false;

    explicit VelocityBtn(Callback skipCall);

    /// Whether the player has what this VIP level opens on the bar.
    static bool hasPrivilege(int vipLevel);

    void onResize(double width, double height);
    /// Sets the buttons by the player's VIP level, and hides the bar.
    void initEnabled(bool isSkip);
    /// Opens or closes it.
    void playAn();

private:
    enum Look { kDisabled, kEnabled, kSelected };

    void setLook(int button, Look look);
    void onButton(int button);

    Callback skipCall_;
    std::vector<Ref<Sprite>> buttons_;
    std::vector<Look> looks_;
    bool isSliding_ = false;
};

} // namespace vaq

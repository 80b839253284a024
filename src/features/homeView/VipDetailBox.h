// Stamina and energy with the time to their next point, over the VIP bar. Shown with a Callback for when it closes.
#pragma once

#include "base/Durations.h"
#include "platform/Timer.h"
#include "ui/SkinView.h"

namespace vaq {

class Progress;
class VipComponent;

class VipDetailBox : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override;

private:
    struct Meter {
        Ref<Progress> bar;
        Ref<TextField> text;
        std::string suffix;
        const char* fullKey = nullptr;

        void show(int amount, int most, int64_t nextPointAt) const;
    };

    Meter makeMeter(const char* fill, const char* text, const char* fullKey) const;
    void refresh();

    Meter stamina_;
    Meter energy_;
    Ref<VipComponent> vipBar_;
    Timer timer_{kSecondMs};
    Callback closed_;
};

} // namespace vaq

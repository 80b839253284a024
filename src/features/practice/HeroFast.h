// The pop-up in which the player chooses how to shorten a practice. Shown with a SpeedUpChoice; its opener sends it.
#pragma once

#include "ui/SkinView.h"
#include "ui/widgets/CountDown.h"
#include "ui/widgets/ToggleTextButton.h"

#include <array>

namespace vaq {

struct SpeedUpChoice {
    int64_t remainingMs = 0;
    /// Receives one of HeroService's ways to speed up.
    std::function<void(int type)> callback;
};

class HeroFast : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override { countDown_.stopCount(); }

private:
    enum Row { kFinishAll, kOneHour, kTwoHours, kFree, kRowCount };

    Ref<UI> row(int index) const;
    void onTick();

    std::array<Ref<ToggleTextButton>, kRowCount> buttons_;
    CountDownWithHandler countDown_;
    std::function<void(int)> callback_;
};

} // namespace vaq

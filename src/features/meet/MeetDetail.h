// The time until the next dice, counted down.
#pragma once

#include "ui/SkinView.h"
#include "ui/widgets/CountDown.h"

namespace vaq {

class MeetDetail : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    /// In milliseconds.
    void show(const ViewData& data) override;

private:
    CountDown countDown_;
};

} // namespace vaq

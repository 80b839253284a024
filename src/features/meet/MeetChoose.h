// The two-way choice of an event: each button answers with its number. Its texts are its layout's own.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class MeetChoose : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    /// Handed the event's row, which it does not read.
    void show(const ViewData&) override {}

private:
    void choose(int choice);
};

} // namespace vaq

// Asks whether a failed request is to be sent again. Shown on the top layer with a RetryChoice.
#pragma once

#include "core/IOManager.h"
#include "ui/SkinView.h"

namespace vaq {

class RetryPanel : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override { choice_ = data.get<RetryChoice>(); }

private:
    void answer(const Callback& function);

    RetryChoice choice_;
};

} // namespace vaq

// Asks whether to leave the game, and points out idle job places first. Shown on the top layer with the Callback
// that quits; it is never removed, only hidden.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class ExitBox : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double, double) override;

private:
    void ask(const Value& freeJob);

    Callback quit_;
};

} // namespace vaq

// The choice between an ordinary attempt and a superior one that costs gold. Shown with a RateChoice.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class ToggleTextButton;

struct RateChoice {
    int cost = 0;
    double ordinaryRate = 0; ///< 0.5 is 50 %
    double superiorRate = 0;
    std::function<void(bool isSuperior)> callback;
};

class RateCost : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override { realShow(data.get<RateChoice>()); }
    void realShow(const RateChoice& choice);
    void close() { removePopUp(); }

private:
    void choose(bool isSuperior);

    Ref<ToggleTextButton> btnSup_;
    std::function<void(bool)> confirmHandler_;
};

} // namespace vaq

// The forced guide's overlay, shown with a GuideStep: bubbles, rings around the hole, and a way to skip the series.
#pragma once

#include "platform/Timer.h"
#include "ui/SkinView.h"
#include "ui/guide/GuideSteps.h"
#include "ui/guide/GuideVisuals.h"

namespace vaq {

class HardGuideView : public SkinView {
public:
    HardGuideView();

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double, double) override;
    void onClose() override;
    void clear() { container_->clear(); }

    /// The hole, on the stage; empty for a step without one.
    Rect hole() const { return patch_->isActive ? patch_->stageBounds() : Rect{}; }

    Node* hitTest(Point local) override;

private:
    void showBubbles(int stepID);
    void placeHole(const GuideStep& step);
    void followTarget();
    void hideSkip();
    void slideSkipIn();
    static double skipButtonTop();

    Ref<BubbleLayer> container_;
    Ref<Patch> patch_;
    Ref<Image> btnSkipGuide_;
    Ref<WaveAnim> waveAnim_;
    Ref<TextField> debugLabel_;
    Timer skipInterval_;
    std::optional<GuideStep> step_;
    Rect targetBounds_; ///< where the hole's control stood when the step was drawn
};

} // namespace vaq

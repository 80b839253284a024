// The short pop-ups that announce how an attempt went. They take no data and no touches, and close themselves.
// A screen is one of the two kinds under its own name: its layout group gives it its word.
#pragma once

#include "ui/SkinView.h"
#include "ui/motion/Timeline.h"

namespace vaq {

class OutcomeAnimation : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onClose() override { timeline_.stop(); }

protected:
    virtual void addTracks() = 0;
    /// A track for a part that scales about its middle.
    void addCentered(const char* part, std::vector<Frame> frames);

    Timeline timeline_;
};

/// A burst of light, from which the word rises.
class SuccessAnimation : public OutcomeAnimation {
    void addTracks() override;
};

/// The word drops in, and its second half topples.
class FailedAnimation : public OutcomeAnimation {
    void addTracks() override;
};

class JinjieAnimation : public SuccessAnimation {};
class KiSuccessAnimation : public SuccessAnimation {};
class KiFailedAnimation : public FailedAnimation {};
class LianhuaSuccessAnimation : public SuccessAnimation {};
class LianhuaFailedAnimation : public FailedAnimation {};

} // namespace vaq

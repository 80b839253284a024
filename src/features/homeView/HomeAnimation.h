// The home screen's looping decoration: a flying figure, six petals and a strip that slides in from the left.
#pragma once

#include "ui/SkinView.h"
#include "ui/motion/Timeline.h"

namespace vaq {

class HomeAnimation : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    /// Starts all three from their beginning.
    void show(const ViewData&) override;
    void stop();

private:
    void addPetals();
    void addTitle();

    Timeline figure_;
    Timeline petals_;
    Timeline title_;
};

} // namespace vaq

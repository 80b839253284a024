// A percentage bar that glides to each new value. It is not capped at 100.
#pragma once

#include "display/TextField.h"
#include "display/Tween.h"

namespace vaq {

// Works on a bar and a text that belong to a view, and remembers the last value set.
class HardProgress : public Object {
public:
    HardProgress(Ref<Node> bar, Ref<TextField> text, double fullWidth = 320)
        : bar_(std::move(bar))
        , text_(std::move(text))
        , fullWidth_(fullWidth)
    {
    }

    int progress() const { return progress_; }
    void setProgress(int progress)
    {
        constexpr double kGlideSeconds = 1;
        // Negative values count as 0, which also hides the bar.
        progress_ = std::max(progress, 0);
        bar_->setVisible(progress_ > 0);
        text_->setText(std::to_string(progress_) + "%");
        // Ends a glide still under way, or two tweens would drive the same width.
        removeTweens(bar_);
        // At a full width of 320, 50 glides to 160 and 120 to 384.
        tween(bar_, kGlideSeconds, Ease::InOut)->to(Property::Width, progress_ / 100.0 * fullWidth_);
    }

private:
    Ref<Node> bar_;
    Ref<TextField> text_;
    double fullWidth_;
    int progress_ = 0;
};

} // namespace vaq

// The burst that opens the prize box: shown with a callback, it plays its clip once and calls back.
#pragma once

#include "display/MovieClip.h"
#include "ui/SkinView.h"
#include "ui/layout/Parts.h"

namespace vaq {

class ErnieAnimation : public SkinView {
public:
    void showUI(const Ref<UI>& group) override
    {
        constexpr double kClipScale = 4;
        SkinView::showUI(group);
        setTouchable(false);
        clip_ = skin->child<MovieClip>("mc");
        clip_->setScale(kClipScale);
        clip_->completed.connect(this, [this] {
            clip_->stop();
            call(std::exchange(callback_, {}));
        });
    }

    void onResize(double, double) override { centreInViewHeight(skin); }

    void show(const ViewData& data) override
    {
        callback_ = data.get<Callback>();
        clip_->stop();
        clip_->play();
    }

private:
    Ref<MovieClip> clip_;
    Callback callback_;
};

} // namespace vaq

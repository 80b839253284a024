// The tournament's entry: the last champion, the time until the start, help, the rewards and the way in.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class CountDownWithDay;
class Picture;

class ContendFirstView : public SkinView {
public:
    ContendFirstView();

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onResize(double, double) override;

private:
    void onInfo(const std::string& text);
    void showStarted(bool isStarted);
    void enter();

    Ref<CountDownWithDay> countDown_;
    Ref<Picture> portrait_;
};

} // namespace vaq

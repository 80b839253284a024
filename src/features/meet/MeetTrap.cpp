#include "features/meet/MeetTrap.h"

#include "display/Quad.h"
#include "ui/ViewBase.h"

namespace vaq {
namespace {
constexpr double kMenuWidth = 114;
} // namespace

void MeetTrap::setView(const Ref<UI>& view)
{
    view_ = view;
    // Clear, but it takes every touch meant for the board beneath: dice, exit and top bar.
    cover_ = add<Quad>(Global::viewManager->viewWidth - kMenuWidth, Global::viewManager->viewHeight, 0x000000);
    cover_->setAlpha(0);
    cover_->setPosition(kMenuWidth, 0);
    cover_->touched.connect(this, [](TouchEvent&) {});
    addChild(view_);
    countDown_.setText(view_->text("txt"));
    countDown_.complete.connect(this, [this] { setVisible(false); });
    setVisible(false);
}

void MeetTrap::show(int64_t seconds)
{
    setVisible(true);
    countDown_.startCount(seconds);
}

void MeetTrap::addHeight(double hOff)
{
    const auto ground = view_->child("child_1");
    ground->setHeight(ground->height() + hOff);
    view_->child("img_bitmap")->moveBy(0, hOff / 2);
    view_->child("txt")->moveBy(0, hOff / 2);
    view_->child("txt_note")->moveBy(0, hOff / 2);
    cover_->setHeight(cover_->height() + hOff);
}

} // namespace vaq

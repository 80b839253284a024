/*
 * Lays a clear sheet over the board and the trap's own panel above it, and hides both together
 * when the count completes. setView has to run first, because show and addHeight use the view and
 * the cover that it stores.
 */
#include "features/meet/MeetTrap.h"

#include "display/Quad.h"
#include "ui/ViewBase.h"
#include "ui/layout/Parts.h"

namespace vaq {
namespace {
constexpr double kMenuWidth = 114;
} // namespace

void MeetTrap::setView(const Ref<UI>& view)
{
    view_ = view;
    // Clear, but it takes every touch meant for the board beneath: dice, exit and top bar.
    cover_ = add<Quad>(Global::viewManager->viewWidth - kMenuWidth, Global::viewManager->viewHeight, 0x000000);
    coverView();
    cover_->setAlpha(0);
    cover_->setPosition(kMenuWidth, 0);
    cover_->touched.connect(this, [](TouchEvent&) {});
    // Added after the cover, so the panel is drawn above the sheet.
    addChild(view_);
    countDown_.setText(view_->text("txt"));
    countDown_.complete.connect(this, [this] { setVisible(false); });
    setVisible(false);
}

void MeetTrap::show(int64_t seconds)
{
    // Shown before the count starts, so the hiding on completion always comes after it.
    setVisible(true);
    countDown_.startCount(seconds);
}

void MeetTrap::addHeight(double hOff)
{
    const auto ground = view_->child("child_1");
    lengthen(ground, hOff);
    moveDown(view_->child("img_bitmap"), hOff / 2);
    moveDown(view_->child("txt"), hOff / 2);
    moveDown(view_->child("txt_note"), hOff / 2);
    coverView();
}

void MeetTrap::coverView()
{
    const ViewManager& view = *Global::viewManager;
    cover_->setSize(view.viewWidth - kMenuWidth, view.viewHeight + view.bottomMargin());
}

} // namespace vaq

/*
 * Keeps one busy indicator on the stage for as long as at least one show has not been matched by a
 * close. One timer turns the spinner, and another, which fires once, makes it visible after a
 * delay.
 */
#include "ui/boxes/Loading.h"

#include "ui/ViewBase.h"
#include "ui/layout/SkinManager.h"

namespace vaq {
namespace {
constexpr int kTurnIntervalMs = 40;
// At 25 ticks a second this makes 12.5 radians, or about two turns.
constexpr double kTurnRadians = 0.5;
constexpr int kRevealDelayMs = 1500;
} // namespace

Loading& Loading::Instance()
{
    static Loading instance;
    return instance;
}

Loading::Loading()
    : turnTimer_(kTurnIntervalMs)
    , revealTimer_(kRevealDelayMs, 1)
{
    setName("Loading");
    const Ref<UI> view = Global::skinManager->getEmbedUI("loading");
    view->text("txt")->setText("");
    spinner_ = view->child("img_load");
    spinner_->centerPivot();
    addChild(view);
    // Over the whole stage: on a tall screen, buttons lie below the design area too.
    addChild(makeDimmer(0));

    turnTimer_.ticked.connect(this, [this] { spinner_->setRotation(spinner_->rotation() + kTurnRadians); });
    revealTimer_.ticked.connect(this, [this] { spinner_->setAlpha(1); });
}

void Loading::show(const Ref<Sprite>& container)
{
    // Just the step from 0 to 1 opens it; further calls raise the count, and their container is
    // not used.
    if (showCount_++ > 0)
        return;
    container->addChild(this);
    spinner_->setAlpha(0);
    turnTimer_.start();
    revealTimer_.restart();
}

void Loading::close()
{
    // A surplus close stops at 0, so it cannot upset the count of later showings.
    showCount_ = std::max(showCount_ - 1, 0);
    if (showCount_ > 0)
        return;
    removeFromParent();
    turnTimer_.stop();
    // Stopped here, the reveal cannot fire after a short wait is over.
    revealTimer_.stop();
}

} // namespace vaq

/*
 * Shows the grown tree as a pop-up that sways and drops coins on taps. Taps on the tree go to
 * onTreeTouch(), which opens the page's shake window or adds to the page's clickCount; taps on the
 * page reach dropCash() directly. A CashItemControl loops the fall of one coin until asked to
 * stop, and stopTimer_ makes that request after the taps cease. onClose() halts the motion but
 * leaves the page's window running.
 */
#include "features/activity/moneyTree/TreeAnimation.h"

#include "display/Image.h"
#include "display/MovieClip.h"
#include "display/TextField.h"
#include "display/Tween.h"
#include "features/activity/ActivityView.h"
#include "features/activity/moneyTree/MoneyTreePage.h"
#include "platform/Random.h"

namespace vaq {
namespace {
constexpr Point kPlace{200, 320};
constexpr double kPivotAboveBottom = 50;
constexpr double kSway = 0.015; // radians of skew either way
constexpr double kShineFps = 12;
constexpr double kFallDistance = 250;
constexpr double kFadeDistance = 270;
constexpr double kFigureSeconds = 2;
constexpr double kDieSeconds = 5;
constexpr double kFigureWidth = 200;
constexpr double kFigureHeight = 50;
constexpr double kFigureSize = 40;
constexpr Color kFigureColor = 0xFF0000;
} // namespace

CashItemControl::CashItemControl(const Ref<UI>& view)
    : cash_(view->child("cash"))
    , shine_(view->child<MovieClip>("mc"))
    , fall_(make<Timeline>())
{
    // The coin that stays on the branch while its twin falls.
    if (const auto picture = cash_.as<Image>()) {
        const auto staying = make<Image>(picture->texture());
        staying->setPosition(cash_->position());
        staying->setScale(cash_->scaleX(), cash_->scaleY());
        staying->setTouchable(false);
        // Inserted at the falling coin's index, so the staying copy lies just beneath it.
        view->addChildAt(staying, view->childIndex(cash_));
    }
    cash_->setTouchable(false);
    shine_->setFps(kShineFps);
    shine_->setTouchable(false);
    const double top = cash_->y();
    // Starts from the place read at construction, so replays do not drift. With top 40 the coin
    // fades in on its way to 290, fades out by 310 and stays unseen for the last step.
    fall_->addTween(0, cash_,
        {{.t = 0, .y = top, .alpha = 0}, {.t = 12, .y = top + kFallDistance, .alpha = 1},
            {.t = 15, .y = top + kFadeDistance, .alpha = 0}, {.t = 16, .y = top + kFadeDistance, .alpha = 0}});
    fall_->over.connect(this, &CashItemControl::onFallOver);
    fall_->driveBy(cash_.get());
    cash_->setAlpha(0);
    startShine();
}

// A stop request is honoured here, at the end of a fall, so the coin does not vanish in mid-air.
void CashItemControl::onFallOver()
{
    if (isStopRequested_)
        fall_->stop();
    else
        fall_->replay();
}

void CashItemControl::startCash()
{
    isStopRequested_ = false;
    // Disconnected first so that repeated taps do not leave the timeline driven twice per frame.
    cash_->enterFrame.disconnect(fall_.get());
    fall_->driveBy(cash_.get());
    // A fall under way is left to finish, so quick taps do not throw the coin back to the branch.
    // It loops on, since the stop request has been cleared.
    if (!hasFallen_ || !fall_->isPlaying()) {
        hasFallen_ = true;
        fall_->replay();
    }
}

void CashItemControl::stopCash()
{
    isStopRequested_ = true;
}

void CashItemControl::startShine()
{
    shine_->setLoop(true);
    shine_->play();
}

void CashItemControl::stopShine()
{
    shine_->stop();
}

// Stops at once, unlike stopCash(), and detaches the timeline from the frame event; startCash()
// attaches it again.
void CashItemControl::reset()
{
    isStopRequested_ = true;
    fall_->stop();
    hasFallen_ = false;
    cash_->enterFrame.disconnect(fall_.get());
    stopShine();
}

void TreeAnimation::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    group->setPosition(kPlace);
    bg_ = group;
    // The tree sways about a point 50 above its bottom edge. At a height of 400 the pivot is 350,
    // and moving the group down by 350 makes up for the shift that the pivot causes.
    const double pivot = bg_->localBounds().height - kPivotAboveBottom;
    bg_->setPivot(bg_->pivotX(), pivot);
    bg_->moveBy(0, pivot);
    hint_ = group->child("child_0");
    hint_->setTouchable(false);
    for (int i = 1; i <= kCoins; ++i)
        coins_.push_back(make<CashItemControl>(group->group("cash" + std::to_string(i))));
    stopTimer_.ticked.connect(this, [this] {
        for (const auto& coin : coins_)
            coin->stopCash();
    });
}

void TreeAnimation::show(const ViewData&)
{
    // The sway is built on the first showing and kept for later ones.
    if (!sway_) {
        sway_ = make<Timeline>();
        sway_->addTween(0, bg_, {{.t = 0, .skewX = 0}, {.t = 1, .skewX = -kSway}, {.t = 2, .skewX = kSway}});
        sway_->over.connect(sway_.get(), &Timeline::stop);
    }
    bg_->enterFrame.disconnect(sway_.get());
    sway_->driveBy(bg_.get());
    // Without this, a second show() would connect the handler twice and one tap would count
    // double.
    bg_->touched.disconnect(this);
    bg_->touched.connect(this, &TreeAnimation::onTreeTouch);
    sway_->replay();
    startShine();
}

void TreeAnimation::onClose()
{
    if (sway_) {
        sway_->stop();
        bg_->enterFrame.disconnect(sway_.get());
    }
    stopTimer_.stop();
    for (const auto& coin : coins_)
        coin->reset();
}

// The counterpart of MoneyTreePage::countTap() for touches on the tree: the first opens the window
// uncounted, later ones add to the page's count.
void TreeAnimation::onTreeTouch(TouchEvent& event)
{
    ShakeFlags& shake = flags();
    if (!event.ended() || !shake.isAbleDrop)
        return;
    const auto tree = page();
    if (!tree)
        return;
    if (!shake.isClickStart) {
        shake.isClickStart = true;
        showClick(false);
        tree->triggerMoney();
        return;
    }
    ++tree->clickCount;
    dropCash();
}

void TreeAnimation::dropCash()
{
    if (!bg_)
        return;
    if (sway_)
        sway_->replay();
    for (const auto& coin : coins_)
        coin->startCash();
    // Restarted on each tap, so the coins keep falling until the taps pause for the timer's full
    // interval.
    stopTimer_.reset();
    stopTimer_.start();

    const auto figure = skin->add<TextField>(
        kFigureWidth, kFigureHeight, "+" + std::to_string(flags().dropCoins), "", kFigureSize, kFigureColor, true);
    figure->setName("figure");
    figure->setTouchable(false);
    // Keeps the figure inside the skin: a width of 640 with an offset of 0 leaves 440 for the
    // random x. A skin too narrow gives 0 rather than a negative range.
    const double room = std::max(0.0, skin->width() - figure->width() - figureOffset());
    figure->setPosition(chance().next() * room, skin->height() / 2);
    // Each tap has its own figure, which rises from half to a quarter of the height and then
    // removes itself.
    tween(figure, kFigureSeconds, Ease::InOut)->y(skin->height() / 4).alpha(0).onComplete([figure] {
        figure->removeFromParent();
    });
}

void TreeAnimation::startShine()
{
    for (const auto& coin : coins_)
        coin->startShine();
}

void TreeAnimation::showClick(bool value)
{
    if (hint_)
        hint_->setVisible(value);
}

// Fades the tree and then calls back; without a tree it calls back at once, so the page's cycle
// goes on.
void TreeAnimation::onDie(Callback callBack)
{
    if (!bg_)
        return call(callBack);
    bg_->setAlpha(1);
    removeTweens(bg_);
    // The captured reference keeps the tree alive through the fade. Its alpha is restored after
    // the callback, so the group is opaque if shown again.
    tween(bg_, kDieSeconds, Ease::InOut)->alpha(0).onComplete([tree = bg_, callBack] {
        call(callBack);
        tree->setAlpha(1);
    });
}

Ref<CoinAnimation> CoinAnimation::instance()
{
    return viewOf<CoinAnimation>(Screen::CoinAnimation);
}

// onTreeTouch() reaches the page through this override, so each pop-up counts on its own tree.
Ref<MoneyTreePage> CoinAnimation::page() const
{
    return ActivityView::instance()->pageOf(ActivityView::ACTIVITY_COIN_TREE).as<MoneyTreePage>();
}

Ref<CashAnimation> CashAnimation::instance()
{
    return viewOf<CashAnimation>(Screen::CashAnimation);
}

Ref<MoneyTreePage> CashAnimation::page() const
{
    return ActivityView::instance()->pageOf(ActivityView::ACTIVITY_CASH_TREE).as<MoneyTreePage>();
}

Ref<VipCashAnimation> VipCashAnimation::instance()
{
    return viewOf<VipCashAnimation>(Screen::VipCashAnimation);
}

Ref<MoneyTreePage> VipCashAnimation::page() const
{
    return ActivityView::instance()->pageOf(ActivityView::ACTIVITY_VIP_TREE).as<MoneyTreePage>();
}

} // namespace vaq

/*
 * Asks with a single box that is built at the first call and refilled at each later one. Both
 * buttons lead to answer, which runs the stored function and then closes the box, unless that
 * function has asked the next question with it.
 */
#include "ui/boxes/AlertCost.h"

#include "base/Faults.h"
#include "ui/ViewBase.h"
#include "ui/layout/SkinManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

AlertCost::AlertCost()
    : view_(Global::skinManager->getLibraryUI("alertCost"))
{
    setName("AlertCost");
    addChild(makeDimmer());
    addChild(view_);
    // Measured once, before any text is filled in, so the centring does not depend on the message.
    size_ = {view_->width(), view_->height()};
    makeTextButton(view_, "child_5", "child_3")->released.connect(this, [this] { answer(confirm_); });
    makeTextButton(view_, "child_6", "child_4")->released.connect(this, [this] { answer(cancel_); });
}

Ref<AlertCost> AlertCost::show(const Ref<Sprite>& container, const std::string& detail, int type, int cost,
    Callback confirmCallback, Callback cancelCallback)
{
    static const auto box = make<AlertCost>();
    const UI& view = *box->view_;
    // Exactly one icon shows for the three known types, and none for another value.
    view.child("hero")->setVisible(type == TYPE_HERO);
    view.child("chip")->setVisible(type == TYPE_CHIP);
    view.child("coin")->setVisible(type == TYPE_COIN);
    view.text("txt")->setText(detail);
    view.text("child_7")->setText(std::to_string(cost));
    box->confirm_ = std::move(confirmCallback);
    box->cancel_ = std::move(cancelCallback);
    ++box->showings_;
    box->fit(Global::viewManager->viewWidth, Global::viewManager->viewHeight);
    if (container)
        container->addChild(box);
    return box;
}

void AlertCost::onResize(double, double height)
{
    view_->setPosition(Global::viewManager->centeredX(size_.x, true), (height - size_.y) / 2);
}

void AlertCost::answer(const Callback& function)
{
    // If this is the fourth showing and the function calls show, showings_ becomes 5 while
    // answered is 4, so the new question stays up.
    const int answered = showings_;
    Faults::guard(name(), [&] { call(function); });
    if (showings_ == answered) // the function may have shown this one box anew
        close();
}

} // namespace vaq

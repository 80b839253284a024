/*
 * Takes a message box from a pool, or builds one when the pool is empty, then fits it, fills it
 * and puts it on the given layer. A button runs the stored function and then calls close, which
 * resets the box and returns it to the pool. A reused box keeps whatever reset and showDetail do
 * not set, so state added to one message must be undone in one of them.
 */
#include "ui/boxes/Alert.h"

#include "base/Faults.h"
#include "core/Lang.h"
#include "ui/ViewBase.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/SkinManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kConfirmXOfTwo = 51;
constexpr double kCancelX = 288;
constexpr double kConfirmXAlone = 160;
} // namespace

// The layout is cloned because several of these boxes can be up at once, each with its own texts
// and buttons.
Alert::Alert()
    : view(Global::skinManager->getLibraryUI("alert")->clone())
    , textField(view->text("txt"))
    , btnConfirm(makeTextButton(view, "child_3", "child_1"))
    , btnCancel(makeTextButton(view, "child_4", "child_2"))
    , borderBG(view->child("bg"))
    , divideLine(view->child("child_5"))
    , boxHeight(view->height())
{
    setName("Alert");
    addChild(makeDimmer());
    addChild(view);
    textField->setText("");
    textField->setAlign(HAlign::Center, VAlign::Center);
    // The callback is read at the press, not here, so this one connection serves every later
    // message.
    btnConfirm->released.connect(this, [this] { answer(enterFunc_); });
    btnCancel->released.connect(this, [this] { answer(cancelFunc_); });
}

Ref<Alert> Alert::show(const Ref<Sprite>& container, const std::string& detail, bool isCancelShow, Callback enterFunc,
    Callback cancelFunc, bool isConfirmShow)
{
    if (pool_.empty())
        pool_.push_back(make<Alert>());
    const Ref<Alert> box = pool_.front();
    pool_.pop_front();
    // A pooled box is on no layer, so onViewResized passes it over; it is fitted here to the view
    // as it is now.
    box->fit(Global::viewManager->viewWidth, Global::viewManager->viewHeight);
    box->showDetail(detail, isCancelShow, std::move(enterFunc), std::move(cancelFunc), isConfirmShow);
    container->addChild(box);
    return box;
}

void Alert::onResize(double, double height)
{
    // A view 800 high and a box of 300 give 250. The place across is set in showDetail.
    view->setY((height - boxHeight) / 2);
}

void Alert::reset()
{
    textField->setText("");
    enterFunc_ = cancelFunc_ = nullptr;
    // showDetail leaves this label alone, so one set by setOKLabel would otherwise turn up on the
    // next message.
    btnConfirm->setText(getLang("common.Alert_2"));
}

void Alert::close()
{
    // A second close finds no parent and stops here; pooling the box twice would let two later
    // messages share it.
    if (!parent())
        return;
    reset();
    // The pool takes its reference before the layer drops its own, which may be the last.
    pool_.emplace_back(this);
    removeFromParent();
}

void Alert::showDetail(
    const std::string& detail, bool isCancelShow, Callback enterFunc, Callback cancelFunc, bool isConfirmShow)
{
    view->setX(Global::viewManager->centeredX(borderBG->width(), Global::viewManager->getHasLeftNav()));
    textField->setText(detail);
    enterFunc_ = std::move(enterFunc);
    cancelFunc_ = std::move(cancelFunc);
    // The confirm button stands at 51 beside a cancel button at 288, or at 160 without one.
    btnConfirm->setX(isCancelShow ? kConfirmXOfTwo : kConfirmXAlone);
    btnConfirm->setVisible(isConfirmShow);
    btnCancel->setX(kCancelX);
    btnCancel->setVisible(isCancelShow);
}

void Alert::registerHardGuide(int stepID, int bubbleID, bool resetOKLabel)
{
    HardGuideManager::registerDisplayObject(stepID, bubbleID, btnConfirm->getGuidePatch());
    if (resetOKLabel)
        btnConfirm->setText(getLang("common.Alert_1"));
}

void Alert::setOKLabel(const std::string& label)
{
    btnConfirm->setText(label.empty() ? getLang("common.Alert_0") : label);
}

// The box closes even when the function fails, or it would cover the screen for good.
void Alert::answer(const Callback& function)
{
    Faults::guard("Alert", [&] { call(function); });
    close();
}

} // namespace vaq

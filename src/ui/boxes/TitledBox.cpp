/*
 * Provides the frame of a box with a title, a text and one button over a dimmer. open stores the
 * function, fits the box and puts it into a container; the button runs the function and then
 * closes the box, which can be opened again.
 */
#include "ui/boxes/TitledBox.h"

#include "base/Faults.h"
#include "ui/ViewBase.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/layout/SkinManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

// The parts are looked up in view_, which is declared before them and so is ready first.
TitledBox::TitledBox(const std::string& groupName)
    : view_(Global::skinManager->getLibraryUI(groupName)->clone())
    , content_(view_->text("txt_content"))
    , okButton_(makeTextButton(view_, "child_11", "child_9"))
    , title_(view_->text("txt_title"))
{
    // Added before the view, so that it lies beneath it.
    addChild(makeDimmer());
    addChild(view_);
    for (const auto& text : {title_, content_}) {
        text->setText("");
        text->setAlign(HAlign::Center, VAlign::Center);
    }
    okButton_->released.connect(this, &TitledBox::onOk);
}

void TitledBox::registerHardGuide(int stepID, int bubbleID)
{
    HardGuideManager::registerDisplayObject(stepID, bubbleID, okButton_->getGuidePatch());
}

void TitledBox::close()
{
    // Lets go of the function, and with it of whatever it holds, while the box waits for its next
    // showing.
    okFunc_ = nullptr;
    title_->setText("");
    content_->setText("");
    removeFromParent();
}

void TitledBox::onResize(double, double)
{
    centreInViewHeight(view_);
}

void TitledBox::open(const Ref<Sprite>& container, const std::string& title, Callback okFunc)
{
    ++showings_;
    title_->setText(title);
    okFunc_ = std::move(okFunc);
    fit(Global::viewManager->viewWidth, Global::viewManager->viewHeight);
    container->addChild(this);
}

void TitledBox::onOk()
{
    // Each open raises the count. If the function opens this box again, the numbers differ, and
    // closing now would take the new showing away.
    const int answered = showings_;
    Faults::guard(name(), [this] { call(okFunc_); });
    if (showings_ == answered) // the function may have shown this one box anew
        close();
}

} // namespace vaq

/*
 * Gives the account panels inputs with placeholders and a switch that can be flipped. HintedInput
 * keeps the placeholder apart from real text through showsHint_, and changes of text, mask and
 * opacity go through present(). AccountPanel places two such inputs and tells its subclass when
 * the switch has changed.
 */
#include "features/login/AccountPanel.h"

#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kName{180, 266, 338, 58};
constexpr Rect kPassword{180, 366, 338, 58};
constexpr double kHintAlpha = 0.5;
} // namespace

HintedInput::HintedInput(const Rect& area, std::string hint)
    : StageTextInput(area)
    , hint_(std::move(hint))
{
    present(true, hint_);
    // value() is empty while the placeholder shows, so focus clears the placeholder but keeps
    // typed text.
    focusIn.connect(this, [this] { present(false, value()); });
    focusOut.connect(this, [this] {
        if (text().empty())
            present(true, hint_);
    });
}

void HintedInput::setValue(const std::string& value)
{
    // An input that has focus stays blank instead, or the player would be typing into the
    // placeholder.
    const bool showsHint = value.empty() && !hasFocus();
    present(showsHint, showsHint ? hint_ : value);
}

void HintedInput::setSecret(bool isSecret)
{
    isSecret_ = isSecret;
    setMasked(isSecret && !showsHint_);
}

void HintedInput::present(bool showsHint, std::string text)
{
    // Set before setSecret(), which reads it to decide on the mask.
    showsHint_ = showsHint;
    setSecret(isSecret_);
    setText(std::move(text));
    setAlpha(showsHint ? kHintAlpha : 1);
}

AccountPanel::AccountPanel(const Ref<UI>& group, const std::string& nameHint, const std::string& passwordHint)
    : view(group)
    , name_(view->add<HintedInput>(kName, nameHint))
    , password_(view->add<HintedInput>(kPassword, passwordHint))
    , parent_(view->parent())
{
    name_->setName("name");
    password_->setName("password");
    name_->submitted.connect(this, [this] { password_->setFocus(); });
    view->child("check")->setTouchable(false);
    onTouchEnd(view->child("child_3"), this, &AccountPanel::flipSwitch);
}

void AccountPanel::setVisible(bool visible)
{
    // parent_ was kept at construction because a detached view no longer knows its parent.
    if (visible)
        parent_->addChild(view);
    else
        view->removeFromParent();
}

void AccountPanel::clear()
{
    name_->setValue("");
    password_->setValue("");
}

void AccountPanel::flipSwitch()
{
    // The tick changes first, so isChecked() gives the new state in onSwitched().
    view->child("check")->setVisible(!isChecked());
    onSwitched();
}

} // namespace vaq

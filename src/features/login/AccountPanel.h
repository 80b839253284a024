// What the login and registration panels share: a name, a password and a switch with a tick.
#pragma once

#include "ui/layout/UI.h"
#include "ui/widgets/StageTextInput.h"

namespace vaq {

/// An input that shows a placeholder while it is empty and has no focus.
class HintedInput : public StageTextInput {
public:
    HintedInput(const Rect& area, std::string hint);

    /// Empty while the placeholder shows.
    std::string value() const { return showsHint_ ? "" : text(); }
    void setValue(const std::string& value);
    /// The placeholder is never masked.
    void setSecret(bool isSecret);

private:
    void present(bool showsHint, std::string text);

    std::string hint_;
    bool showsHint_ = true;
    bool isSecret_ = false;
};

class AccountPanel : public Object {
public:
    const Ref<UI> view;

    bool visible() const { return view->parent() != nullptr; }
    /// Attaches the panel to its screen, or takes it off.
    void setVisible(bool visible);
    void clear();

protected:
    AccountPanel(const Ref<UI>& group, const std::string& nameHint, const std::string& passwordHint);

    bool isChecked() const { return view->child("check")->visible(); }
    virtual void onSwitched() = 0;

    Ref<HintedInput> name_;
    Ref<HintedInput> password_;

private:
    void flipSwitch();

    Ref<Sprite> parent_;
};

} // namespace vaq

// What AlertEx and DropAlertEx share: a title, one button, and a place given by the layout.
#pragma once

#include "ui/layout/Fitting.h"
#include "ui/layout/UI.h"
#include "ui/widgets/ToggleTextButton.h"

namespace vaq {

class TitledBox : public Sprite, public Fitted {
public:
    /// Makes the button a target of the forced guide.
    void registerHardGuide(int stepID, int bubbleID);
    void close();
    /// Halfway down the room that a tall view adds.
    void onResize(double, double) override;

protected:
    explicit TitledBox(const std::string& groupName);

    /// A box that is up already gets the new title and function, and comes to the front.
    void open(const Ref<Sprite>& container, const std::string& title, Callback okFunc);

    Ref<UI> view_;
    Ref<TextField> content_;
    Ref<ToggleTextButton> okButton_;

private:
    void onOk();

    Ref<TextField> title_;
    Callback okFunc_;
    int showings_ = 0;
};

} // namespace vaq

// The standard message box. Boxes stack on their layer; a closed one waits in a pool for reuse.
#pragma once

#include "ui/layout/Fitting.h"
#include "ui/layout/UI.h"
#include "ui/widgets/ToggleTextButton.h"

#include <deque>

namespace vaq {

class Alert : public Sprite, public Fitted {
public:
    Alert();

    /// A button runs its function first and then closes the box. Without either button the box stays for good.
    static Ref<Alert> show(const Ref<Sprite>& container, const std::string& detail, bool isCancelShow = false,
        Callback enterFunc = {}, Callback cancelFunc = {}, bool isConfirmShow = true);

    virtual void reset();
    virtual void close();
    virtual void showDetail(const std::string& detail, bool isCancelShow, Callback enterFunc, Callback cancelFunc = {},
        bool isConfirmShow = true);
    /// Centres the box in the view's height.
    void onResize(double, double height) override;

    /// Makes the confirm button a target of the forced guide.
    void registerHardGuide(int stepID, int bubbleID, bool resetOKLabel = true);
    /// Until the box closes; "next" when none is given.
    void setOKLabel(const std::string& label = "");

protected:
    Ref<UI> view;
    Ref<TextField> textField;
    Ref<ToggleTextButton> btnConfirm;
    Ref<ToggleTextButton> btnCancel;
    Ref<Node> borderBG;
    Ref<Node> divideLine;
    /// The height that it is centred by: that of the box as built, whatever its cells load later.
    double boxHeight;

private:
    void answer(const Callback& function);

    static inline std::deque<Ref<Alert>> pool_;
    Callback enterFunc_;
    Callback cancelFunc_;
};

} // namespace vaq

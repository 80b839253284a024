// The form for paying with a prepaid card. Shown with the text "channel|money".
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class TextInput;

class PayCardBox : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override { clearInputs(); }

private:
    void selectValue(int value);
    void clearInputs();
    void pay() const;

    Ref<TextInput> cardNumber_;
    Ref<TextInput> cardPassword_;
    int channel_ = 0;
    int value_ = 0; // 0 while none is selected
};

} // namespace vaq

/*
 * Collects a card's face value, number and password and hands them to the platform controller with
 * the channel it was shown with. show reads channel and money from the text, preselects a face
 * value and empties the inputs; tapping a radio replaces that choice.
 */
#include "features/vip/PayCardBox.h"

#include "base/Text.h"
#include "data/Entries.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/StageTextInput.h"

namespace vaq {
namespace {
struct FaceValue {
    int value;
    double preselectedFrom;
    const char* radio;
    const char* highlight;
};
// Must stay in ascending order, as valueNearest keeps the last row whose threshold is reached. The
// later thresholds lie midway between neighbouring values, such as 40 between 30 and 50.
constexpr FaceValue kFaceValues[] = {
    {20, 0, "child_13", "child_14"},
    {30, 25, "child_17", "child_18"},
    {50, 40, "child_20", "child_21"},
    {100, 75, "child_23", "child_24"},
};

constexpr Rect kNumberInput{333, 431, 270, 45};
constexpr Rect kPasswordInput{333, 479, 270, 45};
constexpr double kInputSize = 30;

// For 45 the thresholds 0, 25 and 40 are reached, so the result is 50; anything from 75 up gives
// 100. Zero or a negative amount gives 0, which selects nothing.
int valueNearest(double money)
{
    int nearest = 0;
    for (const FaceValue& face : kFaceValues) {
        if (money > 0 && money >= face.preselectedFrom)
            nearest = face.value;
    }
    return nearest;
}
} // namespace

void PayCardBox::showUI(const Ref<UI>& group)
{
    // The layout is in the screen's coordinates, as the inputs are.
    SkinView::showUI(group);
    Global::viewManager->popupAddBg(this);
    for (const FaceValue& face : kFaceValues) {
        skin->child(face.highlight)->setTouchable(false);
        skin->child(face.radio)->tapped.connect(this, [this, value = face.value] { selectValue(value); });
    }
    cardNumber_ = skin->add<StageTextInput>(kNumberInput, kInputSize, 0x000000);
    cardPassword_ = skin->add<StageTextInput>(kPasswordInput, kInputSize, 0x000000);
    cardPassword_->setMasked(true);
    cardNumber_->setName("cardNumber");
    cardPassword_->setName("cardPassword");
    makeTextButton(skin, "child_9", "child_10")->tapped.connect(this, &PayCardBox::pay);
    makeTextButton(skin, "child_15", "child_0")->tapped.connect(this, &PayCardBox::removePopUp);
}

void PayCardBox::show(const ViewData& data)
{
    const Entry order(data.value().toText(), "|");
    channel_ = order.number(0);
    selectValue(valueNearest(toNumber(order.text(1))));
    clearInputs();
}

void PayCardBox::selectValue(int value)
{
    value_ = value;
    for (const FaceValue& face : kFaceValues)
        skin->child(face.highlight)->setVisible(face.value == value);
}

void PayCardBox::clearInputs()
{
    cardNumber_->setText("");
    cardPassword_->setText("");
}

// Sends the selected face value, not the price of the offer, and does nothing while no value is
// selected.
void PayCardBox::pay() const
{
    if (value_ > 0)
        Config::controller->tuvikPayment(value_, cardNumber_->text(), cardPassword_->text(), channel_);
}

} // namespace vaq

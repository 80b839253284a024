/*
 * Sends a typed gift code to the server and reports the outcome in an alert. The constructor adds
 * the input field and wires the button to submit; onAnswer reads the reply and passes any income
 * on to IncomeManager.
 */
#include "features/homeView/ExchangeCode.h"

#include "base/Text.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/GiftCode.h"
#include "data/IncomeManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/StageTextInput.h"

namespace vaq {
namespace {
constexpr Rect kInput{116, 430, 368, 56};
// These are taken by position, so their order must follow the fields of Refusals.
constexpr GiftCode::Refusals kRefusals{"functions.homeView.ExchangeCode_4", "functions.homeView.ExchangeCode_3",
    "functions.homeView.ExchangeCode_2", "functions.homeView.ExchangeCode_1", "functions.homeView.ExchangeCode_0"};

// Uses nothing of the page, so the answer can still be handled after the page is gone.
void onAnswer(const std::string& text)
{
    const Value reply = Parser::parse(text);
    const int code = reply["msg"].toInt();
    if (code == GiftCode::kRedeemed) {
        const std::string income = reply["income"].toText();
        Global::viewManager->alert(getLang("functions.homeView.ExchangeCode_5") + IncomeManager::convert(income));
        IncomeManager::sendIncome(income);
    }
    // A code without a refusal text gives null and raises no alert here.
    if (const char* key = GiftCode::refusal(code, kRefusals))
        Global::viewManager->alert(getLang(key));
}
} // namespace

ExchangeCode::ExchangeCode(const Ref<UI>& group)
    : view(group)
    , input_(view->add<StageTextInput>(kInput))
{
    input_->focusIn.connect(input_, &StageTextInput::moveCaretToEnd);
    makeButton(view, "child_0")->released.connect(this, &ExchangeCode::submit);
}

void ExchangeCode::submit()
{
    // A code below the shortest length is not sent, and the player gets no message.
    if (textLength(input_->text()) >= GiftCode::kShortest)
        Service::Instance().cdkey_enter(&onAnswer, input_->text());
}

} // namespace vaq

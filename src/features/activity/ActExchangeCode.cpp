/*
 * Takes a typed code, checks its length and sends it to the server. The constructor sets up the
 * input with its prompt text and the claim button; claim sends the code, and onAnswer either pays
 * out the income and shows it, or tells why the code was refused.
 */
#include "features/activity/ActExchangeCode.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/GiftCode.h"
#include "data/IncomeManager.h"
#include "features/activity/ActivityView.h"
#include "ui/boxes/GetView.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"
#include "ui/widgets/StageTextInput.h"

namespace vaq {
namespace {
const ActivityPage<ActExchangeCode> kPage(ActivityView::ACTIVITY_EXCHANGE_CODE, "child_2");

constexpr double kInputInset = 10;
constexpr double kFontSize = 30;
constexpr Color kInk = 0x000000;

// The keys are matched to the refusals by position, so swapping two of them would swap the
// messages.
constexpr GiftCode::Refusals kRefusals{"functions.activity.ActExchangeCode_4", "functions.activity.ActExchangeCode_3",
    "functions.activity.ActExchangeCode_2", "functions.activity.ActExchangeCode_1",
    "functions.activity.ActExchangeCode_0"};
} // namespace

ActExchangeCode::ActExchangeCode(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page, "child_1", "child_0")
{
    const Rect field = view->child("bg_input")->bounds();
    // The inset applies to the left side only: a field at x 100 with width 400 gives an input at
    // 110 with width 390, and both end at 500.
    input_ = view->add<StageTextInput>(
        Rect{field.x + kInputInset, field.y, field.width - kInputInset, field.height}, kFontSize, kInk);
    input_->setName("input");
    input_->setText(defaultText_);
    // The prompt is ordinary text in the input, so it is told from a typed code by comparison. It
    // is taken out when the input gains focus and put back when the input is left empty.
    input_->focusIn.connect(this, [this] {
        if (input_->text() == defaultText_)
            input_->setText("");
        input_->moveCaretToEnd();
    });
    input_->focusOut.connect(this, [this] {
        if (input_->text().empty())
            input_->setText(defaultText_);
    });
    // A swipe that starts in the input edits it; it never switches pages.
    input_->touched.connect(this, [](TouchEvent& event) { event.stopBubbling(); });
    const auto button = makeTextButton(view, "btn_text", "btn_bg");
    button->setName("btn_claim");
    onClick(button, this, &ActExchangeCode::claim);
}

void ActExchangeCode::onResize(double width, double height)
{
    // The background node grows: its frame, and the clip of its picture with it.
    ActivityBody::onResize(width, height);
    lengthen(bgImage, height - Config::GameHeight);
}

void ActExchangeCode::claim()
{
    const std::string code = input_->text();
    // A code that is too short is turned down without a request; one of exactly kShortest
    // characters is sent.
    if (textLength(code) < GiftCode::kShortest) {
        Global::viewManager->floatTip(getLang("functions.activity.ActExchangeCode_7"));
        return;
    }
    Service::Instance().cdkey_enter(then(&ActExchangeCode::onAnswer), code);
}

void ActExchangeCode::onAnswer(const std::string& text)
{
    const Value reply = Parser::parse(text);
    const int code = reply["msg"].toInt();
    if (code == GiftCode::kRedeemed) {
        // The same income string is booked and shown, so the box lists what was handed to
        // IncomeManager.
        const std::string income = reply["income"].toText();
        IncomeManager::sendIncome(income);
        Global::viewManager->dropAlertEx(getLang("functions.activity.ActExchangeCode_5"), dropsOf(income), {},
            getLang("functions.activity.ActExchangeCode_6"));
        ActivityView::instance()->refreshHeadTag();
        return;
    }
    // refusal gives null for an answer it has no text for, and then nothing is shown.
    if (const char* key = GiftCode::refusal(code, kRefusals))
        Global::viewManager->alert(getLang(key));
}

} // namespace vaq

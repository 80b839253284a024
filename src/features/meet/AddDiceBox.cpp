/*
 * Connects eight buttons to eight offers and books the result of a purchase. The callback given to
 * show() is kept until buy(), which passes a copy on to the reply, because the box is closed by
 * then.
 */
#include "features/meet/AddDiceBox.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Reply.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "features/meet/MeetManager.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
// The order matters: the index plus kFirstOffer is the offer sent, so child_23 buys offer 9 and
// child_31 offer 16.
constexpr std::pair<const char*, const char*> kOffers[] = {{"child_23", "child_7"}, {"child_24", "child_8"},
    {"child_25", "child_9"}, {"child_26", "child_10"}, {"child_27", "child_11"}, {"child_28", "child_12"},
    {"child_30", "child_13"}, {"child_31", "child_14"}};
} // namespace

void AddDiceBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    for (int k = 0; k < std::ssize(kOffers); ++k) {
        const auto button = makeTextButton(skin, kOffers[k].first, kOffers[k].second);
        button->released.connect(this, [this, k] { buy(kFirstOffer + k); });
    }
    for (int price = 35; price <= 42; ++price)
        skin->text("child_" + std::to_string(price));
    makeTextButton(skin, "child_34", "child_4")->released.connect(this, [this] { removePopUp(); });
}

void AddDiceBox::show(const ViewData& data)
{
    // An opening without a callback must not call the last one's.
    const auto* callback = data.find<Callback>();
    callback_ = callback ? *callback : Callback{};
}

void AddDiceBox::buy(int offer)
{
    removePopUp();
    Service::Instance().quickbuy_buyOther(
        [callback = callback_](const std::string& text) {
            const Value reply = Parser::parse(text);
            const int code = reply["msg"].toInt();
            // Too little gold leads to the quick purchase of chips instead, and the callback does
            // not run.
            if (code == Msg::kNotEnoughGold || ShopMsg::lacksGold(code))
                return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
            // Any other answer ends here without a change to dice or balance.
            if (code != ShopMsg::kOfferBought)
                return;
            Global::player->takeBalance(reply); // the dice's price
            // The reply holds the new totals, so they replace the old counts and are not added to
            // them.
            MeetManager::action = reply["info"]["dice"].toInt();
            MeetManager::superAction = reply["info"]["reddice"].toInt();
            Global::viewManager->floatTip(getLang("functions.meet.AddDiceBox_0"));
            // Runs last, so that it already finds the new dice and balance.
            call(callback);
        },
        offer);
}

} // namespace vaq

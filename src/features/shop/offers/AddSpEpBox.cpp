/*
 * Lays out eight offers as buttons, sends the tapped one to the server and writes the amounts from
 * the reply into the player. The table of offers drives the layout and the requests alike. show
 * decides on each opening whether the two fill offers can be tapped, and onReply hides the box
 * whatever the answer was.
 */
#include "features/shop/offers/AddSpEpBox.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "data/template/RoleTemplates.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kBought = 1901;

struct Offer {
    const char* label;
    int shownPrice; // the server decides what it costs
    const char* type; // 1 stamina or 2 energy, then 1 to fill it or 2 to add the value
    int value;
};
// The order counts: an offer's index names and places its cell, and kFillStamina and kFillEnergy
// point at the two "+MAX" entries. Inserting an entry before them means changing those constants.
constexpr Offer kOffers[] = {
    {"+10", 20, "12", 10}, {"+20", 40, "12", 20}, {"+50", 100, "12", 50}, {"+MAX", 200, "11", 0}, //
    {"+1", 10, "22", 1}, {"+2", 20, "22", 2}, {"+5", 50, "22", 5}, {"+MAX", 100, "21", 0}, //
};
constexpr int kFillStamina = 3;
constexpr int kFillEnergy = 7;
constexpr int kColumns = 4;
constexpr Point kPitch{142, 176};
} // namespace

void AddSpEpBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    const auto model = skin->group("item");
    model->setVisible(false);
    for (int i = 0; i < std::ssize(kOffers); ++i) {
        const auto item = model->clone();
        item->setName("item" + std::to_string(i));
        item->setPosition(model->position() + gridCell(i, kColumns, kPitch));
        item->text("child_23")->setHAlign(HAlign::Center);
        item->text("child_23")->setText(kOffers[i].label);
        item->text("child_35")->setText(std::to_string(kOffers[i].shownPrice));
        // Buttons are stored in the order of the offers, which lets show find the fill buttons by
        // index.
        items_.emplace_back(skin->add<ToggleButtonEffect>(item))->tapped.connect(this, [this, i] {
            // The second cell sends "12" and 20, to add 20 stamina; the shown price is not sent.
            Service::Instance().quickbuy_buy(then(&AddSpEpBox::onReply), kOffers[i].type, kOffers[i].value);
        });
    }
    makeTextButton(skin, "child_34", "child_4")->tapped.connect(this, [this] { setVisible(false); });
}

void AddSpEpBox::show(const ViewData& data)
{
    // Replaced on each opening, so a show without a function drops the one from an earlier opener.
    callback_ = data.find<Callback>() ? data.get<Callback>() : nullptr;
    const Player& player = *Global::player;
    if (const auto caps = player.getCurrentLevel()) {
        // Filling needs room: at 100 of 100 the button is disabled, at 99 it works. The fixed
        // amounts are not limited here.
        items_[kFillStamina]->setEnabled(player.sp < caps->sp);
        items_[kFillEnergy]->setEnabled(player.ep < caps->ep);
    }
    setVisible(true);
}

void AddSpEpBox::onReply(const std::string& reply)
{
    const Value record = Parser::parse(reply);
    if (record["msg"].toInt() == kBought) {
        Player& player = *Global::player;
        // The reply holds totals, so they replace the player's amounts and aren't added. The
        // callback runs afterwards and sees the new ones.
        player.sp = record["info"]["sp"].toInt();
        player.ep = record["info"]["ep"].toInt();
        player.cash = record["info"]["cash"].toInt64();
        call(callback_);
    } else if (record["msg"].toInt() == ShopMsg::kOfferNoGold) {
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
    } else {
        Global::viewManager->alert(getLang("functions.homeView.AddSpEpBox_0"));
    }
    setVisible(false);
}

} // namespace vaq

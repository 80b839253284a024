/*
 * Sends a level-up attempt for one item to the server and applies the answer. show stores the item
 * and hands its rates and price to the base class, attempt sends the request, and onReply writes
 * the new id and experience into the shared item before finish hides the box and passes the item
 * to the callback. Item and cash are updated for success and failure alike; other answers lead to
 * a message, a purchase offer or just the closing.
 */
#include "features/roleInfo/EquipLvUpBox.h"

#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Reply.h"
#include "core/Service.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "features/roleInfo/EquipItem.h"
#include "ui/guide/HardGuideManager.h"

namespace vaq {
namespace {
constexpr const char* kOrdinaryEvent = "铜钱消费_炼化";
constexpr const char* kPaidEvent = "元宝消费_高级炼化";
constexpr const char* kItemParam = "装备ID";
constexpr int kBoxStep = 3017;
constexpr int kOrdinaryStep = 3018;
// The analytics price of a paid attempt, whatever it cost.
constexpr int kReportedPrice = 288;

void reportSuccess(bool wasPaid)
{
    Config::controller->onEventSuccess(wasPaid ? kPaidEvent : kOrdinaryEvent, true);
    if (wasPaid)
        Config::controller->onGaBuy("90009", "EquipLevelUpWithCash", kReportedPrice);
}
} // namespace

void EquipLvUpBox::showUI(const Ref<UI>& group)
{
    LvUpBox::showUI(group);
    HardGuideManager::registerTarget(kBoxStep, defLvUpBtn_->getGuidePatch());
}

void EquipLvUpBox::show(const Ref<EquipItem>& item)
{
    item_ = item;
    if (const auto row = ManagerProp::getEquipModel(item->equipId))
        offer(row->lvUpRate, row->superLvUpRateAdt, row->superLvUpNeed);
}

void EquipLvUpBox::attempt(bool isPaid)
{
    Service::Instance().equip_levelUp(then(&EquipLvUpBox::onReply), item_->tid, isPaid);
    if (isPaid) {
        Config::controller->onEvent(kPaidEvent, Value::object({{kItemParam, item_->tid}, {"花费元宝", cost_}}));
    } else {
        HardGuideManager::startGuideStep(kOrdinaryStep);
        Config::controller->onEvent(kOrdinaryEvent, Value::object({{kItemParam, item_->tid}}));
    }
}

void EquipLvUpBox::onReply(const std::string& text)
{
    ViewManager& views = *Global::viewManager;
    const Value reply = Parser::parse(text);
    const int msg = reply["msg"].toInt();
    if (msg == EquipMsg::kLevelledUp || msg == EquipMsg::kFailed) {
        item_->equipId = reply["nowId"].toInt();
        item_->exp = reply["nowExp"].toInt();
        // Whether gold was spent is read from the drop in cash, so this has to run before the
        // balance is overwritten: 500 held and 450 in the reply means a paid attempt, 500 and 500
        // an ordinary one.
        if (msg == EquipMsg::kLevelledUp)
            reportSuccess(reply["nowCash"].toInt64() < Global::player->cash);
        Global::player->cash = reply["nowCash"].toInt64();
        views.addPopUp(msg == EquipMsg::kLevelledUp ? Screen::LianhuaSuccessAnimation : Screen::LianhuaFailedAnimation);
        return finish();
    }
    switch (msg) {
    case EquipMsg::kNoSuchItem: views.alert(getLang("functions.roleInfo.EquipLvUpBox_4")); break;
    case EquipMsg::kAtTop: views.alert(getLang("functions.roleInfo.EquipLvUpBox_2")); break;
    case EquipMsg::kExpShort: views.alert(getLang("functions.roleInfo.EquipLvUpBox_0")); break;
    case EquipMsg::kAboveRoleLimit:
        // The box waits for the message to be read.
        views.alert(getLang("functions.roleInfo.EquipLvUpBox_1"), false, then([this] { finish(); }));
        // finish runs from the alert's callback; falling through would close the box at once and
        // report the item twice.
        return;
    case Msg::kNotEnoughGold: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP); break;
    case Msg::kNotEnoughCoins: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN); break;
    default: break;
    }
    finish();
}

void EquipLvUpBox::finish()
{
    // Hidden before the callback, which redraws the refining pop-up with the item's new state.
    setVisible(false);
    call(callback_, item_);
}

} // namespace vaq

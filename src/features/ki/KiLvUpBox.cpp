/*
 * Sends an ordinary or a paid attempt to raise a ki's level and writes the outcome into the
 * StrengthData it shares with the feeding pop-up. show has to run first, because it sets the
 * record that the request and the reply both use. Whatever the reply says, the box then hides and
 * hands the record to the callback, through which the feeding pop-up draws itself again.
 */
#include "features/ki/KiLvUpBox.h"

#include "core/Config.h"
#include "core/Lang.h"
#include "core/Service.h"
#include "data/handover/StrengthData.h"
#include "data/manager/ManagerProp.h"
#include "data/player/HeroData.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/guide/HardGuideManager.h"

namespace vaq {
namespace {
constexpr const char* kOrdinaryEvent = "铜钱消费_升元";
constexpr const char* kPaidEvent = "元宝消费_高级升元";

void reportSuccess(bool wasPaid)
{
    Config::controller->onEventSuccess(wasPaid ? kPaidEvent : kOrdinaryEvent, true);
    if (wasPaid)
        Config::controller->onGaBuy("90008", "kiLevelUpWithCash", 288);
}
} // namespace

void KiLvUpBox::showUI(const Ref<UI>& group)
{
    LvUpBox::showUI(group);
    HardGuideManager::registerTarget(2017, defLvUpBtn_->getGuidePatch());
}

void KiLvUpBox::show(const ViewData& data)
{
    record_ = data.record<StrengthData>();
    // Without a row there are no rates to offer, and the box keeps what it showed before.
    if (const auto row = ManagerProp::getKiById(record_->kiId))
        offer(row->successRate, row->superStrengThenRateAdt, row->superStrengThenNeed);
}

void KiLvUpBox::attempt(bool isPaid)
{
    Service::Instance().ki_levelUp(then(&KiLvUpBox::onReply), record_->tid, isPaid ? 1 : 0);
    if (isPaid) {
        Config::controller->onEvent(kPaidEvent, Value::object({{"真元ID", record_->tid}, {"花费元宝", cost_}}));
    } else {
        HardGuideManager::startGuideStep(2018);
        Config::controller->onEvent(kOrdinaryEvent, Value::object({{"真元ID", record_->tid}}));
    }
}

void KiLvUpBox::onReply(const std::string& text)
{
    ViewManager& views = *Global::viewManager;
    const Value reply = Parser::parse(text);
    switch (reply["msg"].toInt()) {
    case KiMsg::kLevelledUp:
        views.addPopUp(Screen::KiSuccessAnimation);
        // Has to come before takeOutcome, which overwrites the player's cash. A drop from 500 to
        // 400 counts as paid; afterwards both numbers would be equal and a paid success would be
        // reported as ordinary.
        reportSuccess(reply["nowCash"].toInt64() < Global::player->cash);
        takeOutcome(reply);
        break;
    case KiMsg::kFailed:
        views.addPopUp(Screen::KiFailedAnimation);
        // A failed attempt brings new values for id, exp and cash too, so they are taken over as
        // after a success.
        takeOutcome(reply);
        break;
    case KiMsg::kNoSuchKi: views.floatTip(getLang("functions.hero.KiLvUpBox_2")); break;
    case KiMsg::kUnfit: views.floatTip(getLang("functions.hero.KiLvUpBox_1")); break;
    case KiMsg::kExpShort: views.floatTip(getLang("functions.hero.KiLvUpBox_0")); break;
    case KiMsg::kLacksCoins: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN); break;
    case KiMsg::kLacksGold: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP); break;
    // An unknown code shows no message, but the box still closes and the callback still runs.
    default: break;
    }
    setVisible(false);
    call(callback_, record_);
}

void KiLvUpBox::takeOutcome(const Value& reply)
{
    // The hero's own ki text changes only if the record names a hero and the reply carries the
    // text.
    if (record_->heroData && reply["championKi"].isText())
        record_->heroData->ki = reply["championKi"].toText();
    // Each level is a row of its own, so a raised ki gets another kiId while its tid stays the
    // same.
    record_->kiId = reply["nowId"].toInt();
    record_->exp = reply["nowExp"].toInt();
    Global::player->cash = reply["nowCash"].toInt64();
}

} // namespace vaq

/*
 * Shows one recruitment offer and recruits on a tap. setData fills the texts and lets the offer's
 * status pick which of three groups is visible; a waiting offer also starts a countdown, whose end
 * shows the shop again to fetch new offers. A tap checks the gold unless the offer is free, and
 * recruit sends the request. Its reply starts the reveal, a chain of pop-ups in which each carries
 * the step to the next hero, and refreshes the shop.
 */
#include "features/shop/recruit/HeroRecruitItem.h"

#include "base/Durations.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Parser.h"
#include "data/Entries.h"
#include "data/handover/HeroReveal.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "features/shop/ShopView.h"
#include "features/shop/recruit/HeroQualityConfig.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

namespace vaq {
namespace {
constexpr int kRecruited = 1509;
constexpr int kQualityTexts = 3;
constexpr int kAdvancedOffer = 3;
constexpr int kNewHeroStep = 1004;

/// Reveals the heroes of a recruitment one after the other, from that one on, and then tells the cards gained in all.
void revealFrom(const Value& result, size_t position)
{
    // The end of the chain, reached at once for an empty list. A total of 0 cards is passed over
    // in silence.
    if (position >= result["list"].items().size()) {
        if (const int total = result["cardInc"].toInt(); total > 0) {
            Global::viewManager->dropAlert(getLang("functions.shop.recruit.HeroRecruitItem_0"), "card.png",
                getLang("functions.shop.recruit.HeroRecruitItem_1"), total);
        }
        return;
    }

    const int heroId = result["list"][position]["champId"].toInt();
    const int cards = result["list"][position]["cardInc"].toInt();
    // Captures by value, because the pop-ups run it after this call has returned and `result` is
    // only a reference to the caller's data.
    const Callback next = [=] { revealFrom(result, position + 1); };
    // An entry without a hero is skipped: ids 7, 0, 9 reveal 7 and then 9.
    if (heroId <= 0)
        return next();

    const auto showPanel = [=] {
        const RevealedHero revealed{ManagerHero::getChampion_one(heroId), cards, next};
        // An entry with cards gets the card panel and nothing more; the guide step and the refresh
        // of the hero data belong to entries without cards.
        if (cards > 0)
            return Global::viewManager->addPopUp(Screen::HeroCardPanel, revealed);
        Global::viewManager->addPopUp(Screen::HeroPanel, revealed);
        HardGuideManager::startGuideStep(kNewHeroStep);
        ManagerHero::refreshHeroData({}, true);
    };
    HardGuideManager::stopGuide();
    Global::viewManager->addPopUp(Screen::ComposeAnimation, make<ComposeData>(heroId, showPanel));
}

std::string eventOf(const GoodsTemplate& goods)
{
    // Gold is tested before coins. Goods sold for neither give an empty name, for which recruit
    // sends no onEvent.
    if (goods.isCashBuy())
        return getLang("functions.shop.recruit.HeroRecruitItem_3");
    return goods.isCoinBuy() ? getLang("functions.shop.recruit.HeroRecruitItem_2") : "";
}
} // namespace

HeroRecruitItem::HeroRecruitItem(const Ref<UI>& view, int slot)
    : index(slot)
    , view_(view)
{
    view_->setPosition(0, 0);
    addChild(view_);
    if (const auto probability = view_->findChild("group_probability"))
        probability->setVisible(false);
    view_->text("group_counts/txt_count")->setHAlign(HAlign::Right);
    countDown_.setText(view_->text("group_countDown/txt_time"));
    btn_recruit = makeTextButton(view_, "txt_employ", "bg_employ");
    onClick(btn_recruit, this, &HeroRecruitItem::onRecruitTapped);
    showStatus();
}

void HeroRecruitItem::setShaded(bool isShaded)
{
    // The mask is moved, not hidden: as the last child it covers the others, as the first it lies
    // beneath them.
    view_->addChildAt(view_->child("bg_mask"), isShaded ? view_->numChildren() : 0);
}

void HeroRecruitItem::setData(const Ref<GoodsTemplate>& goods)
{
    // Stored even when null, which makes onRecruitTapped do nothing; the texts then stay as they
    // were.
    goods_ = goods;
    if (!goods || !goods->heroRecruitData)
        return;

    const HeroRecruitData& offer = *goods->heroRecruitData;
    if (const auto probability = view_->findChild<TextField>("group_probability/txt_prob"))
        probability->setText(formatNumber(offer.probability) + "%");
    showQualities(offer.qualities);
    // Both groups carry the price, since either may be the one that the status shows.
    for (const char* price : {"group_countDown/txt_price", "group_freeEnd/txt_price"})
        view_->text(price)->setText(std::to_string(offer.price));
    view_->text("group_counts/txt_count")
        ->setText(std::to_string(offer.freeCounts) + "/" + std::to_string(offer.totalCounts));
    if (offer.id == kAdvancedOffer)
        view_->text("group_counts/txt_countWords")->setText(getLang("functions.shop.recruit.HeroRecruitItem_5"));

    status_ = offer.status;
    showStatus();
    // An earlier wait must not run on under the new data, or its end would show the shop again for
    // an offer that no longer waits.
    countDown_.stopCount();
    // Starts only with time left, as a wait already over could end at once and ask for the goods
    // again with each reply. The time is turned from milliseconds into seconds: 90000 gives 90.
    if (status_ == HeroRecruitData::kWaiting && goods->remainTime() > 0)
        countDown_.startCount(toInt64(goods->remainTime() / kSecondMs), [] { ShopView::instance->show({}); });
}

void HeroRecruitItem::showQualities(const std::string& qualities)
{
    const Entry ids(qualities, "-");
    for (int i = 0; i < kQualityTexts; ++i) {
        // For "3-4-5" the first text gets the word and colour of quality 3, the second those of 4.
        // An id that find doesn't know leaves its text unchanged.
        if (const auto quality = HeroQualityConfig::find(ids.number(i))) {
            const auto text = view_->text("group_qualities/txt_quality_" + std::to_string(i + 1));
            text->setText(quality->words);
            text->setColor(quality->color);
        }
    }
}

void HeroRecruitItem::showStatus()
{
    view_->child("group_counts")->setVisible(status_ == HeroRecruitData::kFree);
    view_->child("group_countDown")->setVisible(status_ == HeroRecruitData::kWaiting);
    view_->child("group_freeEnd")->setVisible(status_ == HeroRecruitData::kNoFreeLeft);
}

void HeroRecruitItem::onRecruitTapped()
{
    if (!goods_)
        return;
    // A free offer skips the gold check; a waiting one can still be taken at once by paying.
    if (status_ != HeroRecruitData::kFree && Global::player->cash < goods_->cash)
        QuickBuyManager::offerRecharge(getLang("functions.shop.recruit.HeroRecruitItem_4"));
    else
        recruit();
}

void HeroRecruitItem::recruit()
{
    const std::string event = eventOf(*goods_);
    // Holds the goods and not this item, which may have been given other goods before the reply
    // comes.
    const auto onReply = [goods = goods_, event](const std::string& reply) {
        const MsgTable records = Parser::parseMsg(reply);
        if (!records.containsKey(kRecruited))
            return;
        // Returns once the first pop-up is open, so the reports and the refresh below don't wait
        // for the reveal to finish.
        revealFrom(records.at(kRecruited), 0);
        Config::controller->onEventSuccess(event, true);
        Config::controller->onGaBuy(std::to_string(goods->id), goods->name, goods->cash);
        // Fetches the offers anew, which brings the status and free count that follow from this
        // recruitment.
        ShopView::instance->show({});
    };
    ManagerShop::recruitHero(onReply, goods_->id, goods_->buyType);
    if (!event.empty())
        Config::controller->onEvent(event, Value::object({{"购买物品", goods_->name}, {"购买数量", 1}}));
}

} // namespace vaq

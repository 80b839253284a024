/*
 * Ties the two bars to the requests behind their buttons. showOffer and showState both hide the
 * bars first, then wire one of them to the hero: an offer leads to start or offerFill, a busy hero
 * to offerSpeedUp, offerBreak or complete. The reply handlers act on the msg code and write the
 * outcome into the shared HeroData. The changed signal then tells the screen to draw itself from
 * that data.
 */
#include "features/practice/PracticeControl.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/Entries.h"
#include "data/PracticePrices.h"
#include "data/manager/ManagerHero.h"
#include "data/player/Player.h"
#include "features/heroService/HeroService.h"
#include "features/practice/HeroFast.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/boxes/AlertCost.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr int kExpShort = 406;
constexpr int kStarted = 407;
constexpr int kNoFreeRoom = 408;
constexpr int kExpFilled = 414;
constexpr int kHeroBusy = 607;

constexpr const char* kPracticeEvent = "英雄闭关";
constexpr const char* kFillEvent = "快速补满经验";

// Null at the top level and also where the table has no next row; callers take both to mean that
// there is nothing to offer.
Ref<ChampionTemplate> nextRowOf(const HeroData& hero)
{
    return hero.checkLevelMax() ? nullptr : ManagerHero::getChampion(hero.championId, satAdd(hero.level, 1));
}
} // namespace

PracticeControl::PracticeControl(
    Place place, const Texts& texts, const Ref<UI>& practiceGroup, const Ref<UI>& stateGroup)
    : practiceBar(practiceGroup)
    , stateBar(stateGroup)
    , place_(place)
    , texts_(texts)
{
    hideBars();
}

void PracticeControl::hideBars()
{
    practiceBar.setVisible(false);
    stateBar.setVisible(false);
    // A hidden bar would go on counting and could still complete the practice of a hero no longer
    // shown.
    stateBar.stopCount();
}

void PracticeControl::showOffer(const Ref<HeroData>& hero)
{
    hideBars();
    const auto next = nextRowOf(*hero);
    if (!next)
        return;
    practiceBar.setVisible(true);
    // The row holds milliseconds and the bar takes seconds: 3600000 becomes 3600. While
    // checkExpFull() is false, the button leads to offerFill instead of start.
    practiceBar.showPractice(true, next->needCoin, toInt64(next->needTime / 1000), hero->checkExpFull(),
        then([=, this] { start(hero); }), then([=, this] { offerFill(hero); }));
    // The guide points at the speed-up button as soon as the practice is asked for, before that bar shows.
    stateBar.registerGuideTarget();
}

void PracticeControl::showState(const Ref<HeroData>& hero)
{
    hideBars();
    stateBar.setVisible(true);
    // Comes last, because with no time left it runs complete() inside this call, which changes the
    // hero and emits changed.
    stateBar.showData(hero, then([=, this] { offerSpeedUp(hero); }), then([=, this] { offerBreak(hero); }),
        then([=, this] { complete(hero); }));
}

void PracticeControl::start(const Ref<HeroData>& hero)
{
    // Only the event needs the next row; the request below goes out without one too.
    if (const auto next = nextRowOf(*hero)) {
        Config::controller->onEvent(
            kPracticeEvent, Value::object({{"消耗铜钱", next->needCoin}, {"当前级别", hero->level}}));
    }
    const auto onReply = [=, this](const std::string& reply) { onStartReply(hero, Parser::parse(reply)); };
    Service::Instance().champion_practice(then(onReply), hero->championId, Const::STATE_PRACTICE, 0);
}

void PracticeControl::onStartReply(const Ref<HeroData>& hero, const Value& reply)
{
    ViewManager& views = *Global::viewManager;
    switch (const int code = reply["msg"].toInt()) {
    case kStarted:
        Config::controller->onEventSuccess(kPracticeEvent, true);
        ManagerHero::isActiveDataDirty = true;
        Global::player->takeBalance(reply);
        views.floatTip(getLang(texts_.started));
        // State and end time are both written before changed is emitted, so the redraw finds the
        // hero already practising.
        hero->state = Const::STATE_PRACTICE;
        hero->setStateEndTime(reply["time"].numberOr());
        changed.emit();
        break;
    case Msg::kRefused: views.alert(getLang(texts_.refused)); break;
    case kHeroBusy: views.alert(getLang(texts_.heroBusy)); break;
    case kExpShort: views.floatTip(getLang(texts_.expShort)); break;
    case Msg::kNotEnoughCoins: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN); break;
    case kNoFreeRoom:
        // The rooms only need a tip; from the hero screen an alert offers the way to the rooms.
        if (place_ == Place::Rooms)
            views.floatTip(getLang(texts_.noFreeRoom));
        else
            views.alert(getLang(texts_.noFreeRoom), true, [] { Global::viewManager->show(Screen::RoomPractice); });
        break;
    default:
        // Codes without a case of their own are shown with their number.
        if (const std::string text = getLang(texts_.otherCode) + std::to_string(code); place_ == Place::Rooms)
            views.floatTip(text);
        else
            views.alert(text);
    }
}

void PracticeControl::offerFill(const Ref<HeroData>& hero)
{
    const auto next = nextRowOf(*hero);
    if (!next)
        return;
    // With 1000 needed and 350 gained, 650 are missing, and the price follows from that. The
    // subtraction saturates instead of overflowing.
    const int missing = satSub(next->needExp, hero->exp);
    const int gold = PracticePrices::fillExp(missing);
    const auto onReply = [=, this](const std::string& reply) { onFillReply(hero, Parser::parse(reply)); };
    // Nothing is sent until the player accepts the price. The event then reports the amounts
    // worked out when the offer was made.
    Global::viewManager->alertCost(getLang(texts_.fillOffer), AlertCost::TYPE_CHIP, gold, then([=, this] {
        Config::controller->onEvent(kFillEvent, Value::object({{"所缺经验", missing}, {"消耗元宝", gold}}));
        Service::Instance().champion_fullExp(then(onReply), hero->championId);
    }));
}

void PracticeControl::onFillReply(const Ref<HeroData>& hero, const Value& reply)
{
    const int code = reply["msg"].toInt();
    if (code == Msg::kNotEnoughGold)
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
    // Any code but kExpFilled ends here, before the balance or the hero is touched.
    if (code != kExpFilled)
        return;

    Config::controller->onEventSuccess(kFillEvent, true);
    Config::controller->onGaBuy("90004", "FullExp", 1);
    Global::player->takeBalance(reply);
    // Brings the filled experience into the hero before showOffer reads it; otherwise the bar
    // would offer to fill it again.
    HeroService::importIfHero(*hero, reply["info"]);
    // The rooms would choose another hero if they drew themselves again.
    if (place_ == Place::Rooms)
        showOffer(hero);
    else
        changed.emit();
    Global::viewManager->floatTip(getLang(texts_.filled));
    // Filling goes straight on to the practice, without a second tap.
    start(hero);
}

void PracticeControl::offerSpeedUp(const Ref<HeroData>& hero)
{
    const auto onChosen = [=, this](int type) {
        HeroService::practice_faster(hero, type, redraw(), then([=, this] { complete(hero); }));
    };
    // stateEndTime() serves as the milliseconds still left, which the pop-up counts down by
    // itself.
    Global::viewManager->addPopUp(Screen::HeroFast, SpeedUpChoice{toInt64(hero->stateEndTime()), then(onChosen)});
}

void PracticeControl::offerBreak(const Ref<HeroData>& hero)
{
    Global::viewManager->alert(
        getLang(texts_.breakQuestion), true, then([=, this] { HeroService::practice_break(hero, redraw()); }));
}

// No request is sent: the server ends the practice by its own clock.
void PracticeControl::complete(const Ref<HeroData>& hero)
{
    // Asked before the state is reset below, since afterwards the hero no longer counts as
    // practising a skill.
    const bool gainsLevel = !hero->isPracticSkill();
    stateBar.stopCount();
    hero->state = Const::STATE_NORMAL;
    hero->setStateEndTime(0);
    // The speed-up choice may still be open when the count runs out, and its offers would then be
    // for a practice that is over.
    Global::viewManager->removePopUp(Screen::HeroFast);
    if (gainsLevel) {
        hero->level = satAdd(hero->level, 1);
        hero->exp = 0;
        // Needs the raised level, because it opens the holes for all levels up to the hero's own.
        openKiHoles(*hero);
        HeroService::addLevelUpHero(hero->championId);
        Global::viewManager->addPopUp(Screen::HeroUpgrade, hero);
    }
    // Emitted last, so that listeners see the hero with its final state, level and experience.
    changed.emit();
}

Callback PracticeControl::redraw()
{
    return then([this] { changed.emit(); });
}

void openKiHoles(HeroData& hero)
{
    const auto row = hero.getTemplate();
    if (!row)
        return;
    const auto holeByLevel = row->unlockKiLevel();
    const auto open = std::ranges::count_if(holeByLevel.keys(), [&hero](int level) { return level <= hero.level; });
    // If holes open at levels 10, 20 and 30, a hero of level 20 should have two: "5,1" becomes
    // "5,1;0,0". Existing entries stay as they are, and a text that already has enough is left
    // alone.
    for (auto holes = std::ssize(entriesOf(hero.ki)); holes < open; ++holes)
        hero.ki += hero.ki.empty() ? "0,0" : ";0,0";
}

} // namespace vaq

/*
 * Shows one login day with its prizes and exactly one button for its status, and claims the day's
 * prize. The page feeds it rewards and the receive flag; a tap on the claim button sends the day
 * number, and the reply's record codes decide which pop-up follows and whether the day turns to
 * received. The status is changed by the reply, not by the tap, so a failed request leaves the
 * button as it was.
 */
#include "features/activity/LoginPrizeItem.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/handover/HeroReveal.h"
#include "data/handover/IconData.h"
#include "data/manager/ManagerHero.h"
#include "data/player/Player.h"
#include "features/activity/ActivityView.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/CornerManager.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

namespace vaq {
namespace {
constexpr double kPrizePitch = 150;

constexpr int kHeroCards = 1104;
constexpr int kClaimed = 2002;
constexpr int kClaimedBefore = 2003;
constexpr int kNotDue = 2004;
} // namespace

LoginPrizeItem::LoginPrizeItem(const Ref<UI>& pattern, int dayIndex)
    : dayIndex(dayIndex)
    , view_(addCopy(this, pattern))
{
    setName("day_" + std::to_string(dayIndex));
    prizes_ = view_->add<Sprite>();
    prizes_->setName("prizes");
    prizes_->setPosition(view_->child("prizePlace")->position());
    struct Kind {
        int status;
        const char* button;
        const char* label;
    };
    // The claimable entry has to stay first, because buttons_.front() is the one connected to
    // claim().
    const Kind kinds[] = {{kClaimable, "btn_get", "lbl_get"}, {kReceived, "btn_gotten", "lbl_gotten"},
        {kExpired, "btn_expire", "lbl_expire"}, {kNotYet, "btn_not", "lbl_not"}};
    for (const Kind& kind : kinds) {
        buttons_.emplace_back(kind.status, makeTextButton(view_, kind.label, kind.button));
        buttons_.back().second->setName(kind.button);
    }
    onClick(buttons_.front().second, this, &LoginPrizeItem::claim);
    view_->text("txt_day")->setText(std::to_string(dayIndex));
    // Makes one button visible from the start; until this call the status filter has not been
    // applied to them.
    setStatus(kNotYet);
}

void LoginPrizeItem::setStatus(int status)
{
    status_ = status;
    for (const auto& [shows, button] : buttons_)
        button->setVisible(shows == status);
}

void LoginPrizeItem::setRewards(const std::vector<ItemInfo>& rewards)
{
    // The page asks again each time it is shown, and mostly hears the same: the cells shown stay.
    if (shownRewards_ == rewards)
        return;
    shownRewards_ = rewards;
    prizes_->removeChildren();
    for (const ItemInfo& item : rewards) {
        const auto cell = prizes_->add<GridStuffQuality>();
        // The new cell is already among the children, hence the - 1: the first stands at 0, the
        // third at 300.
        cell->setX(kPrizePitch * (prizes_->numChildren() - 1));
        cell->iconData = make<IconData>(item.toValue());
        // A quality below 1 is drawn as 1.
        cell->showStuffQuality(item.url, item.name, CornerManager::num(item.num), std::max(item.quality, 1));
        // The cell owns this listener, so it holds the cell by a plain pointer: a Ref would keep it alive for ever.
        onClick(cell, cell.get(),
            [shown = cell.get()] { Global::viewManager->addPopUp(Screen::IconDetail, shown->iconData); });
    }
}

void LoginPrizeItem::setReceive(int receive, int loginDays)
{
    // With 5 days logged in, day 6 is not yet due and day 4 is expired for flag 0, else received.
    // Day 5 takes the flag itself as its status, which works because kClaimable is 0 and kReceived
    // is 1.
    if (dayIndex > loginDays)
        setStatus(kNotYet);
    else if (dayIndex == loginDays)
        setStatus(receive);
    else
        setStatus(receive == 0 ? kExpired : kReceived);
}

void LoginPrizeItem::claim()
{
    Service::Instance().login_receive(then(&LoginPrizeItem::onClaimed), dayIndex);
}

void LoginPrizeItem::onClaimed(const std::string& text)
{
    const MsgTable records = Parser::parseMsg(text);
    // Runs ahead of the branches below, since the hero branch returns early and the balance would
    // otherwise be missed.
    if (records.containsKey(kClaimed))
        Global::player->takeBalance(records.at(kClaimed)); // what the day's prize brought
    if (records.containsKey(kHeroCards)) {
        const Value& hero = records.at(kHeroCards)["list"][0];
        const int heroId = hero["champId"].toInt();
        const int cards = hero["cardInc"].toInt();
        // A hero record without new cards falls through to the ordinary reward branch.
        if (cards > 0) {
            // Captures the two numbers and not `this`, so the second pop-up doesn't need this item
            // to be alive.
            const auto showCards = [heroId, cards] {
                Global::viewManager->addPopUp(
                    Screen::HeroCardPanel, RevealedHero{ManagerHero::getChampion_one(heroId), cards});
            };
            Global::viewManager->addPopUp(Screen::ComposeAnimation, make<ComposeData>(heroId, showCards));
            setStatus(kReceived);
            return;
        }
    }
    if (records.containsKey(kClaimed)) {
        ActivityView::instance()->refreshHeadTag();
        Global::viewManager->addPopUp(Screen::GetView, RewardList{dropsOf(records.at(kClaimed)["income"].toText())});
        setStatus(kReceived);
    } else if (records.containsKey(kClaimedBefore)) {
        Global::viewManager->alert(getLang("functions.activity.e.LoginPrizeItem_1"));
        setStatus(kReceived);
    } else if (records.containsKey(kNotDue)) {
        // The status stays unchanged here, so the claim button remains for another try; a reply
        // with none of these codes does the same silently.
        Global::viewManager->alert(getLang("functions.activity.e.LoginPrizeItem_0"));
    }
}

} // namespace vaq

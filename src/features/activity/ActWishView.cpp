/*
 * Keeps the player's wish hero on show with up to four prizes drawn from it, and sends the wish to
 * the server. Bringing the page up loads the hero list if it is empty, then asks for the current
 * hero. That reply and the reply to a new choice both end in showHero followed by refreshPreview,
 * which reads the hero that showHero stored. Each reply is parsed into records by number, and the
 * handlers tell the outcome by which numbers are present.
 */
#include "features/activity/ActWishView.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/handover/IconData.h"
#include "data/manager/ManagerActivity.h"
#include "data/manager/ManagerHero.h"
#include "data/player/HeroData.h"
#include "data/template/ChampionTemplate.h"
#include "features/activity/ActivityView.h"
#include "features/activity/WishSelectHero.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/GridHero.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/cells/HeroItem.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
const ActivityPage<ActWishView> kPage(ActivityView::ACTIVITY_WISH, "child_10");

constexpr double kPrizePitch = 150;
constexpr double kLoaderDrop = 12;
constexpr double kLoaderScale = 2;

constexpr int kWishState = 2901;
constexpr int kChosen = 2902;
constexpr int kGranted = 2903;
constexpr int kRefused = 2905;
constexpr int kRefusedToday = 2906;

/// A touch that ends near where it began, with no guard against repeats.
template <class F>
void onTouchTap(const Ref<Node>& node, Object* owner, F action)
{
    // The handler keeps its own copy of the action; mutable allows an action whose call operator
    // is not const.
    node->touched.connect(owner, [action](TouchEvent& event) mutable {
        if (event.isTap())
            action();
    });
}
} // namespace

ActWishView::ActWishView(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page, "child_4", "child_0")
{
    // The base makes no loader when the layout lacks the background node, hence the check here and
    // in onResize.
    if (bgLoader)
        bgLoader->moveBy(0, kLoaderDrop);
    heroIcon_ = view->add<GridHero>();
    heroIcon_->setName("hero");
    heroIcon_->setPosition(view->child("heroPlace")->position());
    // selectView_ is made only at the end of this constructor. The handler captures `this` and
    // reads the member at the tap, so the order does no harm.
    onTouchTap(
        heroIcon_, this, [this] { selectView_->show([this](const Ref<HeroItem>& icon) { choose(icon->data()); }); });

    const Point prizePlace = view->child("prizePlace")->position();
    for (int i = 0; i < kPrizeCells; ++i) {
        const auto cell = view->add<GridStuffQuality>();
        cell->setName("prize_" + std::to_string(i));
        // The cells stand in a row to the right of the place node, at offsets 0, 150, 300 and 450.
        cell->setPosition(prizePlace.x + kPrizePitch * i, prizePlace.y);
        cell->setNumShow(false);
        // The cell is captured by value because the loop variable is gone by the time of a tap.
        // Its iconData is read at the tap, so the pop-up follows the latest preview, and an
        // emptied cell opens nothing.
        onTouchTap(cell, this, [cell] {
            if (cell->iconData && !cell->iconData->name.empty())
                Global::viewManager->addPopUp(Screen::IconDetail, cell->iconData);
        });
        prizes_.push_back(cell);
    }
    wishBtn_ = makeTextButton(view, "child_2", "child_1");
    wishBtn_->setName("btn_wish");
    onTouchTap(wishBtn_, this, [this] { wish(); });
    view->text("child_7")->setHAlign(HAlign::Center);

    selectView_ = add<WishSelectHero>();
    selectView_->showUI(view->group("child_0"));
}

void ActWishView::show()
{
    showBg();
    // onInfo looks the wish hero up in playerHero by id, so the list has to be filled before the
    // request goes out.
    if (ManagerHero::playerHero.size() == 0)
        ManagerHero::refreshHeroData(then([this] { realShow(); }));
    else
        realShow();
}

void ActWishView::onResize(double, double)
{
    // This replaces the base's fitting and does not call it: the picture gets an even scale of 2
    // instead of 2 by 2.5, and the clip keeps its designed height.
    if (bgLoader)
        bgLoader->setScale(kLoaderScale, kLoaderScale);
}

void ActWishView::realShow()
{
    Service::Instance().activ_wish_getInfo(then(&ActWishView::onInfo));
}

void ActWishView::onInfo(const std::string& text)
{
    const MsgTable records = Parser::parseMsg(text);
    if (!records.containsKey(kWishState))
        return;
    const int heroId = records.at(kWishState)["champion"].toInt();
    heroIcon_->clear();
    // Id 0 means that no hero has been named; it clears the icon without a lookup.
    showHero(heroId != 0 ? ManagerHero::playerHero.at(heroId) : nullptr);
    refreshPreview();
}

void ActWishView::showHero(const Ref<HeroData>& hero)
{
    nowHero_ = hero;
    if (hero)
        heroIcon_->showHeroData(hero);
    else
        heroIcon_->clear();
}

void ActWishView::refreshPreview()
{
    if (!nowHero_)
        return;
    const auto row = ManagerHero::getChampion(nowHero_->id, nowHero_->level);
    // The wish table is keyed by quality and element joined with an underscore: quality 4 and
    // element 2 read row "4_2".
    const auto wishRow = row
        ? ManagerActivity::wishTable.at(std::to_string(row->quality) + "_" + std::to_string(row->fiveElem))
        : nullptr;
    // A hero without a row or a wish row shows no prizes.
    const std::vector<std::string> ids = wishRow ? split(wishRow->showIcon, ",") : std::vector<std::string>();
    // Every cell is visited, so none keeps a prize of the former hero. With showIcon "101,0,205",
    // cells 0 and 2 are filled, cell 1 is emptied for its id 0 and cell 3 because the list has
    // ended.
    for (int i = 0; i < kPrizeCells; ++i) {
        const auto& cell = prizes_[i];
        cell->clear();
        if (i < static_cast<int>(ids.size()) && toInt(ids[i]) > 0) {
            const ItemInfo item = IncomeManager::getInfoById(toInt(ids[i]));
            cell->iconData = make<IconData>(item.toValue());
            cell->showStuffQuality(item.url, item.name, "", item.quality);
            cell->setNumShow(false);
        } else {
            cell->iconData = nullptr;
            cell->clearQuality();
        }
    }
}

void ActWishView::choose(const Ref<HeroData>& hero)
{
    // Nothing on the page changes yet; the new hero appears only when onChosen gets the server's
    // answer.
    if (hero)
        Service::Instance().activ_wish_toggleActiveChampion(then(&ActWishView::onChosen), hero->championId);
}

void ActWishView::onChosen(const std::string& text)
{
    const MsgTable records = Parser::parseMsg(text);
    if (!records.containsKey(kChosen)) {
        Global::viewManager->floatTip(getLang("functions.activity.ActWishView_3"));
        return;
    }
    const auto hero = ManagerHero::playerHero.at(records.at(kChosen)["champion"].toInt());
    // An id that is not among the player's heroes gives a tip, and the former hero and prizes
    // stay.
    if (!hero) {
        Global::viewManager->floatTip(getLang("functions.activity.ActWishView_4"));
        return;
    }
    showHero(hero);
    refreshPreview();
}

void ActWishView::wish()
{
    if (!nowHero_) {
        Global::viewManager->floatTip(getLang("functions.activity.ActWishView_2"));
        return;
    }
    Service::Instance().activ_wish_getPrize(then(&ActWishView::onWish));
    ActivityView::instance()->refreshHeadTag();
}

void ActWishView::onWish(const std::string& text)
{
    const MsgTable records = Parser::parseMsg(text);
    // The first match wins: a reply with both refusals shows only this tip, and a reward is opened
    // only when neither is present. A reply with none of the three shows nothing.
    if (records.containsKey(kRefusedToday))
        Global::viewManager->floatTip(getLang("functions.activity.ActWishView_1"));
    else if (records.containsKey(kRefused))
        Global::viewManager->floatTip(getLang("functions.activity.ActWishView_0"));
    else if (records.containsKey(kGranted))
        Global::viewManager->addPopUp(Screen::GetView,
            RewardList{dropsOf(IncomeManager::getIncomeArray(records.at(kGranted)["reward"].toText()))});
}

} // namespace vaq

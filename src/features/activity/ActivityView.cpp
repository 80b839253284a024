#include "features/activity/ActivityView.h"

#include "base/Text.h"
#include "core/Global.h"
#include "data/manager/ManagerActivity.h"
#include "data/player/Player.h"
#include "display/Tween.h"
#include "features/activity/ActivityHead.h"
#include "features/activity/moneyTree/MoneyTreePage.h"
#include "features/lobby/Lobby.h"

namespace vaq {
namespace {
constexpr double kFadeSeconds = 0.6;

Ref<ActivityView>& theHall()
{
    static Ref<ActivityView> hall;
    return hall;
}
} // namespace

Ref<ActivityView> ActivityView::instance()
{
    if (!theHall())
        theHall() = make<ActivityView>();
    return theHall();
}

void ActivityView::showUI(const Ref<UI>& group)
{
    // The layout's root stays off the screen: the strip and the pages take their nodes out of it.
    skin = group;
    isNeedSkin = false;
    head_ = add<ActivityHead>(group->group("child_0"), [this](const std::string& page) { gotoPage(page); });
    pageContainer_ = add<Sprite>();
    pageContainer_->setName("pages");
    swipe_ = make<ScrollControl>(pageContainer_, [this](int step) { onSwipe(step); });
    gotoPage(head_->page());
}

// Building all twenty pages at once held the hall's first frame up; most of them are never looked at in a visit.
Ref<ActivityBody> ActivityView::builtPage(const std::string& page)
{
    if (const auto built = pageOf(page))
        return built;
    const auto& entries = activityPages();
    const auto entry = std::ranges::find(entries, page, &ActivityPageEntry::page);
    if (entry == entries.end())
        return nullptr;
    const auto built = entry->make(skin->group(entry->node), entry->page);
    built->setName("page_" + entry->page);
    built->setVisible(false);
    pages_[entry->page] = built;
    pageContainer_->addChild(built);
    if (size_)
        built->fit(size_->width, size_->height);
    return built;
}

void ActivityView::show(const ViewData& data)
{
    const std::string requested = data.value().isText() ? data.value().toText() : std::string();
    ManagerActivity::refreshActivityList(then([this, requested] {
        // The list may come after the hall has been left: then it brings no page up, since a page's show() starts its
        // timers and requests again, and a money tree's would open its pop-up over another screen.
        if (!isOnStage())
            return;
        head_->setData(ManagerActivity::getOpenActivityList());
        std::string page = requested;
        if (page.empty() && !std::exchange(hasOpened_, true))
            page = ACTIVITY_LOGIN_PRIZE; // the run's first visit always greets with the login prizes
        if (page.empty())
            page = ManagerActivity::isActivityOpen(toInt(currentPage)) ? currentPage : head_->page();
        hasOpened_ = true;
        gotoPage(page);
    }));
}

void ActivityView::gotoPage(const std::string& page)
{
    for (const auto& [id, body] : pages_)
        body->setVisible(false);
    closePages({ACTIVITY_LEVEL_RANK, ACTIVITY_GODDESS});
    const auto exchange = pageOf(ACTIVITY_EXCHANGE_CODE);
    if (exchange)
        exchange->removeFromParent();

    head_->selectPage(page);
    currentPage = page;
    hideMoneyTreeAnimation();

    auto shown = builtPage(page);
    if (!shown)
        shown = builtPage(ACTIVITY_LOGIN_PRIZE);
    if (!shown) {
        shown_.clear();
        return;
    }
    if (shown == exchange)
        pageContainer_->addChild(exchange);
    shown_ = shown->pageIndex;
    shown->setVisible(true);
    shown->show();
}

void ActivityView::hideMoneyTreeAnimation()
{
    for (const char* id : {ACTIVITY_COIN_TREE, ACTIVITY_CASH_TREE, ACTIVITY_VIP_TREE}) {
        if (const auto tree = pageOf(id).as<MoneyTreePage>()) {
            tree->showTreeAnimation(false);
            tree->isLeave = true;
        }
    }
}

void ActivityView::refreshHeadTag()
{
    ManagerActivity::isActivityDirty = true;
    ManagerActivity::refreshActivityList(then([this] {
        if (Global::player)
            Global::player->activCount = ManagerActivity::activCount;
        Lobby::instance()->showCorner();
        if (head_)
            head_->refreshHeadTag(ManagerActivity::getOpenActivityList());
    }));
}

void ActivityView::onSwipe(int step)
{
    if (!isAbleSliding) {
        isAbleSliding = true;
        return;
    }
    head_->setIndex(head_->index() + step);
    gotoPage(head_->page());
    removeTweens(pageContainer_);
    pageContainer_->setAlpha(0);
    tween(pageContainer_, kFadeSeconds, Ease::InOut)->alpha(1);
}

void ActivityView::onClose()
{
    hideMoneyTreeAnimation();
    closePages({ACTIVITY_TIGER_MECHINE, ACTIVITY_CASH_COST, ACTIVITY_RECHARGE_REBATE, ACTIVITY_LEVEL_RANK,
        ACTIVITY_GODDESS, ACTIVITY_TASKLIST, ACTIVITY_TASKLIST1});
}

void ActivityView::closePages(std::initializer_list<const char*> pages)
{
    for (const char* id : pages) {
        if (const auto page = pageOf(id))
            page->onClose();
    }
}

void ActivityView::onResize(double width, double height)
{
    // The pages built until then are fitted now, the others when they are built, whether they stand in the
    // container or not.
    size_ = Size{width, height};
    for (const auto& [id, page] : pages_)
        page->fit(width, height);
}

Ref<ActivityBody> ActivityView::pageOf(const std::string& page) const
{
    const auto found = pages_.find(page);
    return found != pages_.end() ? found->second : nullptr;
}

} // namespace vaq

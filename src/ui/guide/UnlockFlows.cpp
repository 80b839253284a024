// The flows of ViewUnlockManager: each announces a feature and opens its series of the forced guide.
#include "ui/guide/ViewUnlockManager.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerActivity.h"
#include "data/manager/ManagerHelp.h"
#include "data/player/Player.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/AlertEx.h"
#include "ui/boxes/DropAlertEx.h"
#include "ui/guide/HardGuideManager.h"

namespace vaq {

// One announcement as data: which feature opens, which guide series follows and what the box says.
// The defaults suit a flow that asks the server, lists rewards and leads on to its second step, so
// a table entry names only what differs.
struct ViewUnlockManager::Flow {
    int level = 0;
    // Null when the flow opens no feature, as with the full-experience one.
    const char* type = nullptr;
    int firstStep = 0;
    const char* titleKey = nullptr;
    const char* contentKey = nullptr; ///< without one the box lists the rewards of the server's reply
    bool asksServerFirst = true;
    // Ends the flow before its box when the reply's record 1702 has isRepeat "1". It needs a
    // reply, so it goes together with asksServerFirst.
    bool endsOnRepeat = false;
    bool startsSecondStep = true; ///< otherwise the home screen does
    bool resetsMenu = true;
};

namespace {
using Manager = ViewUnlockManager;

constexpr int kGuideRecord = 1702;
constexpr int kFullExpStep = 16001;
constexpr int kFillLineUpStep = 17001;
constexpr int kDifficultyStep = 18001;

constexpr std::pair<int, const char*> kPageOfLevel[] = {
    {Manager::ROLE_LEVEL_UNLOCK_ACTIVITY_WINE, Manager::ACTIVITY_PAGE_WINE},
    {Manager::ROLE_LEVEL_UNLOCK_ACTIVITY_COIN_TREE, Manager::ACTIVITY_PAGE_COINT_TREE},
    {Manager::ROLE_LEVEL_UNLOCK_ACTIVITY_GODDESS, Manager::ACTIVITY_PAGE_GODDESS},
    {Manager::ROLE_LEVEL_UNLOCK_ACTIVITY_WISH, Manager::ACTIVITY_PAGE_WISH},
};

// Turns the pending income into the rows of the reward box, coins first and then one row per item.
// Without income the list is empty; a coin amount of 0 gets no row.
Value pendingRewards()
{
    Value drops = Value::array();
    const Ref<Income> income = IncomeManager::popIncome();
    if (!income)
        return drops;
    if (income->coin > 0) {
        drops.push(Value::object(
            {{"url", "coin.png"}, {"name", getLang("manager.ViewUnlockManager_13")}, {"num", income->coin}}));
    }
    for (const Income::Item& item : income->obj) {
        const ItemInfo info = IncomeManager::getInfoById(item.id);
        drops.push(Value::object({{"url", info.url}, {"name", info.name}, {"num", item.num}}));
    }
    return drops;
}
} // namespace

const std::vector<ViewUnlockManager::Flow>& ViewUnlockManager::levelFlows()
{
    static const std::vector<Flow> flows = {
        {.level = ROLE_LEVEL_UNLOCK_MARKET,
            .type = UnlockType::kMarket,
            .firstStep = 1001,
            .titleKey = "manager.ViewUnlockManager_11",
            .contentKey = "manager.ViewUnlockManager_12",
            .asksServerFirst = false},
        {.level = ROLE_LEVEL_UNLOCK_EQUIP,
            .type = UnlockType::kEquipment,
            .firstStep = 3001,
            .titleKey = "manager.ViewUnlockManager_9",
            .resetsMenu = false},
        {.level = ROLE_LEVEL_UNLOCK_EXP,
            .type = UnlockType::kJobs,
            .firstStep = 5001,
            .titleKey = "manager.ViewUnlockManager_5",
            .contentKey = "manager.ViewUnlockManager_6",
            .startsSecondStep = false},
        {.level = ROLE_LEVEL_UNLOCK_PULSE,
            .type = UnlockType::kKi,
            .firstStep = 2001,
            .titleKey = "manager.ViewUnlockManager_10",
            .endsOnRepeat = true},
        {.level = ROLE_LEVEL_UNLOCK_MEET,
            .type = UnlockType::kDiceBoard,
            .firstStep = 4001,
            .titleKey = "manager.ViewUnlockManager_7",
            .contentKey = "manager.ViewUnlockManager_8",
            .startsSecondStep = false},
        {.level = ROLE_LEVEL_UNLOCK_ARENA,
            .type = UnlockType::kArena,
            .firstStep = 19001,
            .titleKey = "manager.ViewUnlockManager_3",
            .contentKey = "manager.ViewUnlockManager_4"},
    };
    return flows;
}

// Uses "at least" where unlockByRoleLevel wants the exact level, so levels passed earlier are
// caught up here without boxes: level 12 opens the types of levels 2, 5, 8 and 12 and the page of
// level 10.
void ViewUnlockManager::unlockUpToLevel(int level)
{
    for (const Flow& flow : levelFlows()) {
        if (level >= flow.level) {
            unlockViewByType(flow.type);
            HardGuideManager::skipGuideSeries(flow.firstStep);
        }
    }
    for (const auto& [pageLevel, page] : kPageOfLevel) {
        if (level >= pageLevel)
            unlockActivity(page);
    }
}

void ViewUnlockManager::unlockByRoleLevel()
{
    bool madeOffer = false;
    // Reading the flag also clears it, so one level-up is handled once even if this is called
    // again.
    if (std::exchange(Global::isRoleLevelUp, false)) {
        const int level = Global::player->level;
        for (const Flow& flow : levelFlows()) {
            if (flow.level == level)
                startFlow(flow);
        }
        for (const auto& [pageLevel, page] : kPageOfLevel) {
            // The offer itself does not mark the page as unlocked; unlockActivity does that.
            if (pageLevel == level && !isActivityUnlock(page)) {
                gotoActivity(page);
                madeOffer = true;
            }
        }
    }
    // The full-experience guide gives way to an offer just made and to a forced guide in progress,
    // including one that a flow above has just begun, since starting a flow sets isHardGuiding.
    if (!madeOffer && !Global::isHardGuiding && Global::isFullExpHuanR)
        startFlow({.firstStep = kFullExpStep, .titleKey = "manager.ViewUnlockManager_2", .endsOnRepeat = true});
}

void ViewUnlockManager::gotoActivity(const std::string& page)
{
    const auto row = ManagerActivity::getActivityByIndex(page);
    // The page is captured by value because the box calls this after gotoActivity has returned.
    const auto open = [page] {
        ManagerActivity::isActivityDirty = true;
        Global::viewManager->show(Screen::ActivityView, page);
    };
    // Without a row for the page, the text is the page's index followed by a general phrase.
    const std::string text = row ? row->showText : page + getLang("manager.ViewUnlockManager_0");
    Global::viewManager->alert(text, true, open)->setOKLabel();
}

void ViewUnlockManager::addHeroToFight()
{
    // There is no box here: once the server has answered, the series is triggered and its first
    // step shown directly.
    openSeries(kFillLineUpStep, [](const std::string&) {
        HardGuideManager::unlockGuideStep(kFillLineUpStep);
        HardGuideManager::startGuideStep(kFillLineUpStep);
    });
}

void ViewUnlockManager::switchAdvDifficulty(Callback callback)
{
    openSeries(kDifficultyStep, [callback](const std::string&) {
        HardGuideManager::unlockGuideStep(kDifficultyStep);
        const auto box = Global::viewManager->alert(getLang("manager.ViewUnlockManager_1"), false, [callback] {
            // The caller's callback runs before step 18002 starts, so that controls it brings up
            // can register as targets first.
            call(callback);
            HardGuideManager::startGuideStep(kDifficultyStep + 1);
        });
        box->registerHardGuide(kDifficultyStep, 0);
        box->registerHardGuide(kDifficultyStep, 1);
        HardGuideManager::startGuideStep(kDifficultyStep);
    });
}

// Asks the server to record the series and leaves the rest to the reply. A series already
// triggered is dropped without a request or a call to whenRecorded.
void ViewUnlockManager::openSeries(int firstStep, const Reply& whenRecorded)
{
    if (HardGuideManager::isGuideStepUnlock(firstStep))
        return;
    // Set before the request goes out, so that, with the forced guide enabled, soft hints are held
    // back while the reply is on its way.
    Global::isHardGuiding = true;
    ManagerHelp::requestHardGuide(whenRecorded, firstStep);
}

void ViewUnlockManager::startFlow(const Flow& flow)
{
    if (flow.asksServerFirst) {
        // The flow is copied into the callback because unlockByRoleLevel passes a temporary, which
        // is gone when the reply arrives.
        openSeries(flow.firstStep, then([this, flow](const std::string& text) {
            IncomeManager::clearOneOffData(); // so that the box lists only what this reply gives
            announce(flow, Parser::parseMsg(text));
        }));
    } else if (!HardGuideManager::isGuideStepUnlock(flow.firstStep)) {
        Global::isHardGuiding = true;
        announce(flow, {});
    }
}

void ViewUnlockManager::announce(const Flow& flow, const MsgTable& reply)
{
    // Comes before the repeat check, so the feature opens even when its guide is not shown again.
    if (flow.type)
        unlockView(flow.type);
    if (flow.endsOnRepeat && reply.at(kGuideRecord)["isRepeat"].toText() == "1")
        return;
    // startGuideStep shows only triggered steps, so this has to precede it.
    HardGuideManager::unlockGuideStep(flow.firstStep);

    ViewManager& views = *Global::viewManager;
    const auto goHome = [flow] {
        // Shown afresh even when it is on show already: it registers the next step's control as it fills.
        Global::viewManager->show(Screen::HomeView, {}, true);
        // For the market, step 1001 is the box and 1002 follows on the home screen. Series 4 and 5
        // leave their second step to that screen.
        if (flow.startsSecondStep)
            HardGuideManager::startGuideStep(flow.firstStep + 1);
    };
    const std::string title = getLang(flow.titleKey);
    const Ref<TitledBox> box = flow.contentKey ? Ref<TitledBox>(views.alertEx(title, getLang(flow.contentKey), goHome))
                                               : views.dropAlertEx(title, pendingRewards(), goHome);
    // The box must be registered before its step starts, because the overlay looks its targets up
    // when it draws; bubble 0, the hole, goes first.
    box->registerHardGuide(flow.firstStep, 0);
    box->registerHardGuide(flow.firstStep, 1);
    HardGuideManager::startGuideStep(flow.firstStep);

    if (flow.resetsMenu) {
        // Set before the signal, whose receivers read it to know where to scroll.
        Global::tabScrollTop = true;
        resetTabRequested.emit();
    }
}

} // namespace vaq

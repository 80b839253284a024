/*
 * Lets the player pick one hero from a horizontal strip and station that hero on the current
 * adventure task, or withdraw a stationed one. Showing the screen clears it, writes the task's
 * texts and asks ManagerHero for hero data; the strip is built in that request's callback. A tap
 * on an idle hero sets chosen_, which station() and withdraw() name to the server, and their reply
 * handlers then update the screen. isDeployed_ decides which of the two buttons shows and whether
 * a tap may still change chosen_. showUI() has to run first, since the other methods use the
 * widgets it makes.
 */
#include "features/adventure/task/AdventureTaskDeploy.h"

#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerHero.h"
#include "data/player/Player.h"
#include "display/Scroller.h"
#include "features/adventure/AdventureView.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/cells/CellArt.h"
#include "ui/cells/HeroItem.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

/// With a mark for a hero who has yet to join.
class DeployHeroGrid : public HeroItem {
public:
    DeployHeroGrid() { setJoin(false); }

    // The mark's visibility is the only record of this state; tapCell() reads it to tell a hero to
    // be recruited from one already owned.
    bool isJoin() const { return joinMark_->visible(); }
    void setJoin(bool isJoin) { joinMark_->setVisible(isJoin); }

private:
    Ref<Image> joinMark_ = add<Image>(embedTexture("a-25_0"));
};

namespace {
constexpr Point kPlace{113, 85};
constexpr Point kLargeCell{260, 407};
constexpr Rect kStrip{50, 582, 540, 180};
constexpr Point kCellInset{10, 17}; // the level plate sticks out on the left
constexpr double kCellPitch = 138;
// Cells start at 10, 148, 286 and 424, so four of them span the 540 wide strip and a shorter list
// is padded with empty ones.
constexpr int kFewestCells = 4;
// How the extra height of a tall screen is shared.
constexpr double kHeadShare = 0.4;
constexpr double kLineInBody = 0.56;
constexpr double kStripInBody = 0.78;

constexpr int kStationed = 707;
constexpr int kWithdrawn = 714;
constexpr int kBuyWithCards = 3;
constexpr int kHeroOwnedAlready = 1507;

constexpr const char* kWithdrawRefused = "functions.adventure.AdventurekDeploy_0";
constexpr const char* kWithdrawDone = "functions.adventure.AdventurekDeploy_1";
constexpr const char* kStationRefused = "functions.adventure.AdventurekDeploy_2";
constexpr const char* kStationDone = "functions.adventure.AdventurekDeploy_3";
constexpr const char* kOnDuty = "functions.adventure.AdventurekDeploy_7";
constexpr const char* kBusyBefore = "functions.adventure.AdventurekDeploy_8";
constexpr const char* kBusyAfter = "functions.adventure.AdventurekDeploy_9";
constexpr const char* kEmptyCell = "functions.adventure.AdventurekDeploy_10";
constexpr const char* kTakenAlready = "functions.adventure.AdventurekDeploy_11";
constexpr const char* kPurchaseRefused = "functions.adventure.AdventurekDeploy_12";
constexpr const char* kOwnedAlready = "functions.adventure.AdventurekDeploy_13";
constexpr const char* kPurchaseDone = "functions.adventure.AdventurekDeploy_14";
constexpr const char* kAskWithdraw = "functions.adventure.AdventurekDeploy_15";
constexpr const char* kNoHeroChosen = "functions.adventure.AdventurekDeploy_16";
constexpr const char* kNoTask = "functions.adventure.AdventurekDeploy_17";

void toast(const std::string& text)
{
    Global::viewManager->floatTip(text);
}

// Filters a local copy, so the manager's table stays as it is. fillStrip() cuts the result at the
// first hero who is not normal, so it depends on the sort by state to keep idle heroes ahead of
// busy ones; championId orders heroes of equal state.
std::vector<Ref<HeroData>> ownedCandidates(const AdvDeployNeed& need)
{
    std::vector<Ref<HeroData>> heroes = ManagerHero::playerSkinHero.values();
    std::erase_if(heroes, [&](const auto& hero) { return !need.isNeededHeroData(hero); });
    std::ranges::stable_sort(heroes, {}, [](const auto& hero) { return std::pair(hero->state, hero->championId); });
    return heroes;
}

std::vector<Ref<ChampionTemplate>> lackingCandidates(const AdvDeployNeed& need)
{
    std::vector<Ref<ChampionTemplate>> rows;
    for (const int skinId : ManagerHero::championSkinIDTable.keys()) {
        // A skin ID may have no champion row, so the row is tested before the filter sees it.
        const auto row = ManagerHero::getChampionBySkinID(skinId);
        if (row && !ManagerHero::hasHeroBySkinID(skinId) && need.isNeededHeroTemplate(row))
            rows.push_back(row);
    }
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->skinId; });
    return rows;
}
} // namespace

void AdventureTaskDeploy::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    setPosition(kPlace);
    largeCell_ = add<HeroItem>();
    largeCell_->setName("chosen");
    largeCell_->setPosition(kLargeCell);
    strip_ = add<Scroller>(kStrip.width, kStrip.height, Axes::Horizontal);
    strip_->setPosition(kStrip.x, kStrip.y);

    okButton_ = makeButton(skin, "btn_ok");
    okButton_->released.connect(this, &AdventureTaskDeploy::station);
    withdrawButton_ = makeButton(skin, "btn_withdraw");
    // Withdrawing needs a confirmation: withdraw() is handed to the alert as its callback and does
    // not run straight from the button.
    withdrawButton_->released.connect(this,
        [this] { Global::viewManager->alert(getLang(kAskWithdraw), true, then(&AdventureTaskDeploy::withdraw)); });
    makeButton(skin, "btn_back")->released.connect([] { AdventureView::gotoView(AdventureView::VIEW_SCENE); });
}

void AdventureTaskDeploy::onResize(double, double)
{
    // With 100 extra, the head takes 40 and the body 60. The line inside the body then moves 33.6
    // and the strip 40 + 46.8 = 86.8.
    const double extra = extraHeight();
    const double head = extra * kHeadShare;
    const double body = extra - head;
    for (const char* part : {"btn_back", "img_bottom"})
        moveDown(skin->child(part), extra + Config::bottomOffsetH);
    moveDown(okButton_, extra);
    moveDown(withdrawButton_, extra);
    lengthen(skin->child("bg_head"), head);
    moveDown(skin->child("body"), head);
    lengthen(skin->child("body/bg"), body);
    moveDown(skin->child("body/line"), body * kLineInBody);
    // Half the line's shift keeps this part midway in the space that grows above the line.
    moveDown(skin->child("body/post"), body * kLineInBody / 2);
    // The large cell and the strip are children of the screen, not of "body", so the head's share
    // has to be added to theirs by hand.
    moveDown(largeCell_, head + body * kLineInBody / 2);
    moveDown(strip_, head + body * kStripInBody);
}

// AdventureView::currentTaskTemplate must be set before this is called, as it is dereferenced at
// once.
void AdventureTaskDeploy::show(const ViewData&)
{
    reset();
    const AdvTaskTemplate& task = *AdventureView::currentTaskTemplate;
    skin->text("txt_title")->setText(task.name);
    skin->text("txt_info")->setText(task.comment);
    skin->text("body/txt_require")->setText(task.taskDescribe);
    skin->text("body/txt_count")->setText(std::to_string(task.needCount));
    // reset() has just dropped the deployed state, so this refresh must also look up who is
    // stationed.
    refreshHeroList(true);
}

void AdventureTaskDeploy::reset()
{
    setDeployed(false);
    // station() leaves the button disabled until its reply arrives, so a new showing turns it on
    // again.
    okButton_->setEnabled(true);
    choose(nullptr);
    strip_->removeChildren();
}

// Keeps the flag, the two buttons and the status text in step; change the state through here
// rather than by setting isDeployed_.
void AdventureTaskDeploy::setDeployed(bool isDeployed)
{
    isDeployed_ = isDeployed;
    okButton_->setVisible(!isDeployed);
    withdrawButton_->setVisible(isDeployed);
    skin->text("body/post/txt_status")->setText(isDeployed ? getLang(kOnDuty) : "");
}

void AdventureTaskDeploy::refreshHeroList(bool needRefreshDeploy)
{
    // The strip is rebuilt each time, but the stationed hero is looked up only on request. The
    // reply handlers leave that out, which preserves the state they have just set.
    const auto onHeroes = [this, needRefreshDeploy] {
        fillStrip();
        if (needRefreshDeploy)
            takeOverStationed();
    };
    ManagerHero::refreshHeroData(then(onHeroes), true);
}

// The idle heroes, then those who could be recruited, then the busy ones.
void AdventureTaskDeploy::fillStrip()
{
    // Dropped together with the cells, or the next tap would unselect a cell that has left the
    // strip.
    selected_ = nullptr;
    strip_->removeChildren();
    const AdvDeployNeed& need = *AdventureView::currentTaskTemplate->advDeployNeed;
    const auto owned = ownedCandidates(need);
    // With no busy hero this is the end of the list, and the last loop adds nothing. Idle A and B,
    // busy C and lacking D come out as A, B, D, C.
    const auto firstBusy = std::ranges::find_if(owned, [](const auto& hero) { return !hero->isNormal(); });
    for (auto hero = owned.begin(); hero != firstBusy; ++hero)
        addCell()->showData(*hero);
    for (const auto& row : lackingCandidates(need)) {
        const auto cell = addCell();
        cell->showTemplate(row);
        cell->setJoin(true);
    }
    for (auto hero = firstBusy; hero != owned.end(); ++hero)
        addCell()->showData(*hero);
    while (strip_->numChildren() < kFewestCells)
        addCell();
    strip_->setScrollX(0);
}

Ref<DeployHeroGrid> AdventureTaskDeploy::addCell()
{
    // Counted before the new cell is added, so the first lands at x 10 and the third at 10 + 2 *
    // 138 = 286.
    const Point place = kCellInset + Point{kCellPitch * strip_->numChildren(), 0};
    const auto cell = strip_->add<DeployHeroGrid>();
    cell->setPosition(place);
    // The handler keeps a raw pointer, not a Ref, so that the cell's own signal does not hold a
    // reference to the cell.
    cell->tapped.connect(this, [this, tapped = cell.get()] { tapCell(tapped); });
    return cell;
}

void AdventureTaskDeploy::takeOverStationed()
{
    const auto run = AdventureView::getCurrentProgress();
    // Without a current progress the ID is 0, which counts as nobody stationed, just like an ID of
    // 0 from the progress itself.
    const int id = run ? run->getDeployHero(AdventureView::currentTaskTemplate->id) : 0;
    setDeployed(id > 0);
    if (id > 0)
        choose(ManagerHero::hasHeroBySkinID(id) ? ManagerHero::getHeroBySkinID(id) : ManagerHero::getHeroByID(id));
}

// Keeps chosen_ and the large cell the same; null clears both, as reset() and onWithdrawn() need.
void AdventureTaskDeploy::choose(const Ref<HeroData>& hero)
{
    chosen_ = hero;
    largeCell_->showData(hero);
}

// The order of the tests matters. A marked cell leads to the shop even while a hero is stationed,
// and the null test must come before hero->isNormal().
void AdventureTaskDeploy::tapCell(const Ref<DeployHeroGrid>& cell)
{
    const Ref<HeroData> hero = cell->data();
    if (cell->isJoin())
        Global::viewManager->show(Screen::ShopView, "tab_employ");
    else if (isDeployed_)
        toast(getLang(kTakenAlready));
    else if (!hero)
        toast(getLang(kEmptyCell));
    else if (!hero->isNormal())
        toast(getLang(kBusyBefore) + hero->getStatusMsg() + getLang(kBusyAfter));
    else
        choose(hero);

    // The highlight follows every tap, refused ones included, so selected_ can point at a
    // different hero from chosen_.
    if (selected_)
        selected_->unSelect();
    selected_ = cell;
    cell->select();
}

void AdventureTaskDeploy::station()
{
    const auto task = AdventureView::currentTaskTemplate;
    if (!task || !chosen_)
        return toast(getLang(task ? kNoHeroChosen : kNoTask));
    // Stays off until onStationed() runs, so a second tap cannot send the request twice.
    okButton_->setEnabled(false);
    Service::Instance().adv_deployTask(then(&AdventureTaskDeploy::onStationed), task->id, chosen_->championId);
    ManagerHero::isActiveDataDirty = true;
}

void AdventureTaskDeploy::onStationed(const std::string& text)
{
    // Comes before the early returns, so that the button works again whatever the reply holds.
    okButton_->setEnabled(true);
    const Value code = Parser::parse(text)["msg"];
    if (code.isNull())
        return;
    // Any code but kStationed puts the screen back to not deployed and is shown to the player as
    // part of the refusal text.
    setDeployed(code.toInt() == kStationed);
    if (!isDeployed_)
        return toast(getLang(kStationRefused) + code.toText());
    Global::viewManager->alert(getLang(kStationDone), false, [] { Global::viewManager->show(Screen::AdventureScene); });
    refreshHeroList();
}

// The hero stays on show until the server has let it go, so that a refused withdrawal can be tried again.
void AdventureTaskDeploy::withdraw()
{
    ManagerHero::isActiveDataDirty = true;
    // The server request names the hero, so without a chosen one there is nothing to send and just
    // the screen's state changes.
    if (chosen_)
        Service::Instance().adv_giveupTask(then(&AdventureTaskDeploy::onWithdrawn), chosen_->championId);
    else
        setDeployed(false);
}

void AdventureTaskDeploy::onWithdrawn(const std::string& text)
{
    const Value code = Parser::parse(text)["msg"];
    if (code.isNull())
        return;
    if (code.toInt() != kWithdrawn)
        return toast(getLang(kWithdrawRefused) + code.toText());
    choose(nullptr);
    setDeployed(false);
    toast(getLang(kWithdrawDone));
    refreshHeroList();
}

void AdventureTaskDeploy::buyHero(int championId)
{
    // Holding exactly the price is enough: at a price of 5, 5 cards buy the hero and 4 open the
    // quick purchase.
    if (Global::player->recruitCard < HeroPrices::getPrice(championId))
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_HERO);
    else
        Service::Instance().shop_buyItem(then(&AdventureTaskDeploy::onHeroBought), championId, kBuyWithCards, 1);
}

void AdventureTaskDeploy::onHeroBought(const std::string& text)
{
    const Value reply = Parser::parse(text);
    switch (reply["msg"].toInt()) {
    case ShopMsg::kNoGold: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_HERO); break;
    case kHeroOwnedAlready: toast(getLang(kOwnedAlready)); break;
    case ShopMsg::kItemBought: {
        const auto hero = ManagerHero::refreshOneHero(reply["cham"]);
        toast(getLang(kPurchaseDone));
        // While a hero is stationed, chosen_ must go on naming that hero, because withdraw() sends
        // its championId.
        if (!isDeployed_)
            choose(hero);
        refreshHeroList();
        break;
    }
    default: toast(reply["msg"].toText() + getLang(kPurchaseRefused));
    }
}

} // namespace vaq

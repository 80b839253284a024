/*
 * Shows one tournament group at a time and keeps it current. Choosing a group sends a request; its
 * reply updates the shared state in ContendDataMgr, then the bracket, then the panel for the
 * stage. When the stage's count-down ends, a delayed request starts the round again, until a reply
 * says that the tournament is over. The panels and the bracket read the stage and the bet from
 * ContendDataMgr, so it has to be set before either is drawn.
 */
#include "features/contend/ContendGroupView.h"

#include "base/Durations.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "display/Tween.h"
#include "features/contend/ContendDataMgr.h"
#include "features/contend/ContendTreeView.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/CountDown.h"

namespace vaq {
namespace {
constexpr int kBattleInfo = 3402;
constexpr int kGroups = 5;
// The panels exclude each other, so callers hide the three of them before they show one.
void hidePanels(const Ref<UI>& skin)
{
    setPartsVisible(skin, {"panel_bet", "panel_result", "panel_winner"}, false);
}
} // namespace

void ContendGroupView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    const Ref<UI> pattern = takeTemplate(skin, "tree");
    tree_ = make<ContendTreeView>();
    tree_->showUI(addCopy(skin, pattern));
    // onResize finds the bracket by this name, so the two must agree.
    tree_->skin->setName("bracket");
    // Groups count from 1 but tabs_ from 0: group 3 is tabs_[2].
    for (int key = 1; key <= kGroups; ++key) {
        const auto tab = makeToggle(skin, "tab_" + std::to_string(key), "tab_" + std::to_string(key) + "_on");
        tab->released.connect(this, [this, key] { showTabBar(key); });
        tabs_.push_back(tab);
    }
    // The group is clamped to 1 to 5, so a step beyond either end asks for the end group again.
    makeButton(skin, "btn_up")->released.connect(this, [this] { showTabBar(std::min(kGroups, currKey + 1)); });
    makeButton(skin, "btn_down")->released.connect(this, [this] { showTabBar(std::max(1, currKey - 1)); });

    stageCount_ = make<CountDownWithDay>();
    stageCount_->setText(skin->group("panel_result")->text("txt_stageCount"));
    betCount_ = make<CountDownWithDay>();
    betCount_->setText(skin->group("panel_bet")->text("txt_betCount"));
    hidePanels(skin);
    setPartsVisible(skin->group("panel_result"), {"img_coin", "img_gold"}, false);
}

void ContendGroupView::onResize(double, double)
{
    const double extra = extraHeight();
    lengthen(skin, {"bg"}, extra);
    moveDown(skin, {"img_bottomA", "img_bottomB", "panel_bet", "panel_result", "panel_winner"}, extra);
    // The bracket and its arrows take half of the extra height and so stay in the middle, while
    // the lower parts above move by all of it.
    moveDown(skin, {"bracket", "btn_up", "btn_down"}, extra / 2);
}

void ContendGroupView::inFirstGroup()
{
    showTabBar(ContendDataMgr::kFinalGroup);
}

// Marks the tab at once, but the bracket changes only when the reply arrives. Choosing the current
// group again is a plain refresh.
void ContendGroupView::showTabBar(int group)
{
    currKey = group;
    for (int index = 0; index < kGroups; ++index)
        tabs_[index]->setSelected(index + 1 == group);
    request();
}

void ContendGroupView::request()
{
    Service::Instance().battle_getBattleInfo(then(&ContendGroupView::onGroup), currKey);
}

void ContendGroupView::stopAll()
{
    // No delayed request exists until a stage has ended for the first time.
    if (refetch_)
        refetch_->cancel();
    stageCount_->stopCount();
    betCount_->stopCount();
}

void ContendGroupView::onGroup(const std::string& text)
{
    const MsgTable reply = Parser::parseMsg(text);
    if (!reply.containsKey(kBattleInfo))
        return;
    const Value& info = reply.at(kBattleInfo);
    skin->child("btn_down")->setVisible(currKey != 1);
    skin->child("btn_up")->setVisible(currKey != kGroups);
    // The shared values are set before the steps below, which read them from ContendDataMgr and
    // not from the reply.
    ContendDataMgr::residueTime = info["time"].toInt64();
    ContendDataMgr::stage = info["stage"].toInt();
    ContendDataMgr::takeBet(info["betInfo"]);

    if (ContendDataMgr::stage == ContendDataMgr::kOver) {
        // The timers stop before the alert, or a waiting request could still be sent while the
        // player is being led back to the entry.
        stopAll();
        Global::viewManager->alert(getLang("functions.contend.ContendGroupView_2"), false,
            [] { Global::viewManager->show(Screen::ContendFirstView); });
        return;
    }
    // The bracket's data is rebuilt first, because the tree takes the records and the winner and
    // loser lists from it.
    ContendDataMgr::fullGroupData(currKey, info["battleInfo"]);
    tree_->show(ContendDataMgr::getGroupData(currKey));
    stageCount_->stopCount();
    const int stage = ContendDataMgr::stage;
    // Stages 0 to 2 have a time to run out. It comes in milliseconds: 90000 counts down from 90.
    if (stage >= ContendDataMgr::kBetting && stage <= ContendDataMgr::kDecided)
        stageCount_->startCount(ContendDataMgr::residueTime / kSecondMs, then(&ContendGroupView::onStageEnded));
    // Betting needs an open stage, a group other than the final one, and no bet so far. This must
    // follow the tree's show, which may turn on replay buttons that showing the bet buttons hides.
    tree_->showBetGroupUI(ContendDataMgr::stage == ContendDataMgr::kBetting && currKey != ContendDataMgr::kFinalGroup
        && ContendDataMgr::betName.empty());
    winner_ = info["winner"];
    showPanel(winner_);
}

void ContendGroupView::onStageEnded()
{
    if (!parent())
        return; // asks again only while it is seen
    if (ContendDataMgr::stage == ContendDataMgr::kOver)
        return stopAll();
    // A request still waiting is dropped, so that at most one is pending.
    if (refetch_)
        refetch_->cancel();
    // The cast keeps the division from losing a part of a second: 4000 gives 4.0, and 2500 would
    // give 2.5, not 2.
    refetch_ = delayedCall(static_cast<double>(kRefetchMs) / kSecondMs, then([this] { request(); }));
}

void ContendGroupView::showPanel(const Value& winner)
{
    const int stage = ContendDataMgr::stage;
    // This test comes before hidePanels, so an unknown stage leaves the present panel standing.
    if (stage < ContendDataMgr::kBetting || stage > ContendDataMgr::kDecided)
        return;
    hidePanels(skin);
    if (stage == ContendDataMgr::kBetting) {
        showBetPanel();
        // This clock runs from the same time as stageCount_ but has no handler; the follow-up
        // request comes from stageCount_ alone.
        betCount_->startCount(ContendDataMgr::residueTime / kSecondMs);
    } else if (stage == ContendDataMgr::kClosed) {
        showResultPanel();
    } else {
        skin->child("panel_winner")->setVisible(true);
        skin->group("panel_winner")->text("txt_winner")->setText(winner["name"].toText());
    }
}

void ContendGroupView::showBetPanel()
{
    const Ref<UI> panel = skin->group("panel_bet");
    panel->setVisible(true);
    // An empty bet name stands for no bet, here and in the other places that test it.
    const bool hasBet = !ContendDataMgr::betName.empty();
    setPartsVisible(panel, {"txt_betLabel", "txt_betName"}, hasBet);
    panel->child("txt_noBet")->setVisible(!hasBet);
    panel->text("txt_betName")->setText(ContendDataMgr::betName);
}

void ContendGroupView::showResultPanel()
{
    const Ref<UI> panel = skin->group("panel_result");
    panel->setVisible(true);
    const bool hasBet = !ContendDataMgr::betName.empty();
    panel->text("txt_resultName")
        ->setText(hasBet ? ContendDataMgr::betName : getLang("functions.contend.ContendGroupView_1"));
    // A result of 1 shows the first picture and 2 the second. Any other value, such as 0, shows
    // neither.
    panel->child("img_through")->setVisible(hasBet && ContendDataMgr::betIsWin == 1);
    panel->child("img_lose")->setVisible(hasBet && ContendDataMgr::betIsWin == 2);
}

// Brings the screen up to date from the accepted bet without another group request. In the betting
// stage it calls showBetPanel and not showPanel, which would start the clock again from
// residueTime, a value that has aged since the reply.
void ContendGroupView::refBet(const Value& bet)
{
    ContendDataMgr::takeBet(bet);
    hidePanels(skin);
    if (ContendDataMgr::stage == ContendDataMgr::kBetting)
        showBetPanel(); // its count-down goes on
    else if (ContendDataMgr::stage == ContendDataMgr::kClosed)
        showResultPanel();
    else if (ContendDataMgr::stage == ContendDataMgr::kDecided)
        showPanel(bet["winner"]);
    tree_->showBetTag(ContendDataMgr::betName);
    tree_->showBetGroupUI(false);
}

} // namespace vaq

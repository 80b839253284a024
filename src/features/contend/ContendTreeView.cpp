/*
 * Draws the bracket of one group: a fighter cell for each slot, lit lines for the winners, replay
 * buttons for decided fights and bet buttons for the first round. showUI builds the parts from
 * markers in the layout, and show refills them from a group's data. A tap asks the server for a
 * fighter or a fight log, and the reply opens a pop-up or the fight scene. show also reads the bet
 * name from ContendDataMgr, which must be current by then.
 */
#include "features/contend/ContendTreeView.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/ColorManager.h"
#include "data/handover/FightViewData.h"
#include "features/contend/ContendDataMgr.h"
#include "features/contend/ContendGroupView.h"
#include "features/war/WarData.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kFighterInfo = 3405;
constexpr int kFightLog = 3406;
constexpr int kRefused = 3407;
constexpr Point kNamePlace{4, 114};
constexpr double kNameWidth = 110;
constexpr double kNameHeight = 35;
constexpr double kNameSize = 24;
constexpr Color kWhite = 0xFFFFFF;

constexpr Point kSilhouettePlace{14, 14};
constexpr Point kBetMarkPlace{-8, -8};
constexpr Point kLoseMarkPlace{9, 30};

// A node can stand in one place only, so each cell gets an image of its own that shares the layout
// picture's texture. It starts hidden until the cell's state calls for it.
Ref<Node> copyOf(const Ref<Node>& picture, Point place)
{
    const auto copy = make<Image>(picture.as<Image>()->texture());
    copy->setPosition(place);
    copy->setVisible(false);
    return copy;
}
} // namespace

ContendGrid::ContendGrid()
    : nameLine_(
        add<TextField>(kNameWidth, kNameHeight, getLang("functions.contend.ContendGrid_0"), "", kNameSize, kWhite))
{
    hideName();
    nameLine_->setName("txt_fighter");
    nameLine_->setPosition(kNamePlace);
    nameLine_->setShadow();
    nameLine_->setWrap(false);
    nameLine_->setAutoScale(true);
    setSelected(false);
}

// Has to run before updateGrid, which uses the pictures made here. It also connects the tap, so it
// should run once for a cell.
void ContendGrid::setBoyImg(const Ref<Node>& silhouette, const Ref<Node>& betMark, const Ref<Node>& loseMark)
{
    silhouette_ = copyOf(silhouette, kSilhouettePlace);
    addChild(silhouette_);
    betMark_ = copyOf(betMark, kBetMarkPlace);
    addChild(betMark_);
    loseMark_ = copyOf(loseMark, kLoseMarkPlace);
    addChild(loseMark_);
    setTouchable(true);
    tapped.connect(this, &ContendGrid::askFighter);
}

void ContendGrid::updateGrid(const Value& record)
{
    loseMark_->setVisible(false);
    keyPlayName = record["name"].toText();
    nameLine_->setText(keyPlayName);
    // Keeps the quality in the range 1 to 6 for the frame and the name colour: 0 becomes 1, and 9
    // becomes 6.
    const int quality = std::clamp(record["quality"].toInt(), 1, 6);
    showHero(record["avatar"].toText(), "", record["level"].toInt(), record["fiveElem"].toInt());
    showQuality(quality);
    nameLine_->setColor(ColorManager::getHeroColor(quality));
    fighterId = record["playerId"].toInt();
    // An empty name marks a slot that nobody has reached. It shows the silhouette, hides the level
    // and ignores taps.
    const bool isEmpty = keyPlayName.empty();
    silhouette_->setVisible(isEmpty);
    setLevelShow(!isEmpty);
    isTappable_ = !isEmpty;
}

void ContendGrid::clear()
{
    GridHero::clear();
    if (nameLine_)
        nameLine_->setText("");
    // The mark does not exist until setBoyImg has run, and clear may come earlier.
    if (loseMark_)
        loseMark_->setVisible(false);
}

void ContendGrid::askFighter()
{
    if (!isTappable_)
        return;
    // The handler captures nothing of the cell, so the reply does not depend on the cell still
    // being there.
    Service::Instance().battle_getFighterInfo(
        [](const std::string& text) { ContendTreeView::openFighter(text, true); }, fighterId);
}

void ContendTreeView::openFighter(const std::string& text, bool mayBet)
{
    const MsgTable reply = Parser::parseMsg(text);
    if (!reply.containsKey(kFighterInfo))
        return;
    const Value& fighter = reply.at(kFighterInfo);
    // With mayBet true, the record's canBet decides: 0 opens the pop-up without betting. With
    // mayBet false, that test is skipped and the betting pop-up opens; the bet buttons ask for
    // this, as they are on show only while bets are open.
    const bool opensBet = !mayBet || fighter["canBet"].toInt() != 0;
    Global::viewManager->addPopUp(opensBet ? Screen::BetView : Screen::BetPlayerView, fighter);
}

void ContendTreeView::showUI(const Ref<UI>& group)
{
    // The bracket lives inside the group view's skin, so it takes the given group as its own.
    skin = group;
    isNeedSkin = false;
    const Ref<Node> silhouette = group->child("img_silhouette");
    const Ref<Node> betMark = group->child("img_betMark");
    const Ref<Node> loseMark = group->child("img_loseMark");
    // The three originals serve only as sources for the cells' copies and stay hidden.
    setPartsVisible(group, {"img_silhouette", "img_betMark", "img_loseMark"}, false);
    for (int slot = 1; slot <= kCells; ++slot) {
        const Ref<Node> mark = group->child("mark_" + std::to_string(slot));
        const auto cell = group->add<ContendGrid>();
        cell->setName("cell_" + std::to_string(slot));
        // Markers in the layout give the places. Cell 1 is added first and so lies lowest of the
        // cells, which litLines relies on.
        cell->setPosition(mark->position());
        cell->setBoyImg(silhouette, betMark, loseMark);
        cells_[slot] = cell;
    }
    for (const auto& [first, second, fed] : ContendGroupData::kFights) {
        const auto button = makeButton(group, "btn_replay_" + std::to_string(fed));
        // The two slots are copied into the handler. The button for slot 5, for example, replays
        // slots 1 and 2.
        button->released.connect(this, [this, first = first, second = second] { replay(first, second); });
        replayButtons_[fed] = button;
    }
    const Ref<UI> bets = group->group("bets");
    for (int slot = 1; slot <= 4; ++slot) {
        onTouchEnd(bets->child("btn_bet_" + std::to_string(slot)), this, [this, slot] {
            // No group is set until show has run. The player id is looked up at the tap, so it
            // belongs to the group shown at that moment.
            if (!group_)
                return;
            Service::Instance().battle_getFighterInfo(
                [](const std::string& text) { openFighter(text, false); }, group_->getPlayId(slot));
        });
    }
    onTouchEnd(group->child("img_title"), this, [] { ContendGroupView::instice->inFirstGroup(); });
    // No slot has won yet, so this puts the lines into their plain state.
    litLines();
}

void ContendTreeView::show(const ViewData& data)
{
    group_ = data.record<ContendGroupData>();
    const bool isFinal = group_->groupIndex == ContendDataMgr::kFinalGroup;
    skin->child("img_title")->setVisible(!isFinal);
    skin->child("img_titleFinal")->setVisible(isFinal);
    for (const auto& [fed, button] : replayButtons_)
        button->setVisible(false);
    for (const auto& [slot, cell] : cells_) {
        // Clearing first takes off what the last group left in the cell.
        cell->clear();
        cell->updateGrid(group_->GridList.at(slot));
    }
    // Losers are tagged after the cells are filled, because updateGrid hides the lose mark.
    for (const int slot : group_->loseArr) {
        if (cells_.contains(slot))
            cells_[slot]->updateLoseTag(2);
    }
    litSlots_ = group_->winArr;
    litLines();
    // winArr holds one slot for each decided fight. One decided fight shows no replay button, two
    // show both of the first round, and three add the one for slot 7.
    const size_t decided = litSlots_.size();
    replayButtons_[5]->setVisible(decided >= 2);
    replayButtons_[6]->setVisible(decided >= 2);
    replayButtons_[7]->setVisible(decided >= 3);
    showBetTag(ContendDataMgr::betName);
}

void ContendTreeView::litLines()
{
    for (int slot = 1; slot <= kCells; ++slot) {
        const bool isLit = std::ranges::count(litSlots_, slot) > 0;
        const Ref<Node> plain = skin->child("line_" + std::to_string(slot));
        const Ref<Node> lit = skin->child("line_" + std::to_string(slot) + "_lit");
        plain->setVisible(!isLit);
        lit->setVisible(isLit);
        if (isLit)
            skin->addChildAt(lit, skin->childIndex(cells_[1])); // above the other lines, under the cells
    }
}

void ContendTreeView::showBetTag(const std::string& betName)
{
    for (const auto& [slot, cell] : cells_)
        cell->updateBetTag(betName);
}

// The bet buttons and the replay buttons are not shown together. Hiding the bet buttons does not
// bring the replays back; the next show does.
void ContendTreeView::showBetGroupUI(bool isShown)
{
    skin->child("bets")->setVisible(isShown);
    if (isShown) {
        for (const auto& [fed, button] : replayButtons_)
            button->setVisible(false);
    }
}

void ContendTreeView::replay(int first, int second)
{
    const int a = group_ ? group_->getPlayId(first) : 0;
    const int b = group_ ? group_->getPlayId(second) : 0;
    // An id of 0 means no group or an undecided slot. There is no fight to ask for then, so the
    // player gets a tip and no request is sent.
    if (a == 0 || b == 0)
        return Global::viewManager->floatTip(getLang("functions.contend.ContendTreeView_1"));
    Service::Instance().battle_getFightLog(
        [](const std::string& text) {
            const MsgTable reply = Parser::parseMsg(text);
            // A refusal gets its own tip, while a reply with neither code is dropped without a
            // word.
            if (reply.containsKey(kRefused))
                return Global::viewManager->floatTip(getLang("functions.contend.ContendTreeView_0"));
            if (!reply.containsKey(kFightLog))
                return;
            const auto fight = Global::viewManager->fighViewData();
            fight->overView = Screen::WarResult;
            fight->backView = Screen::ContendGroupView;
            fight->fightData = make<WarData>();
            // The log is loaded before the pop-up opens, since the scene gets its fight through
            // this record.
            fight->fightData->initWarData(reply.at(kFightLog), WarData::kTournament);
            Global::viewManager->addPopUp(Screen::WarScene, fight);
        },
        a, b);
}

} // namespace vaq

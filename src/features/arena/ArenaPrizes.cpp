/*
 * Runs the two arena tabs that ask for their own data each time they are shown. A reply empties
 * the scroller and lays its rows out from the top, taking rows made earlier before it makes new
 * ones. From then on each row acts alone: a prize row buys its prize and has the arena ask for the
 * new score, and a history row fetches its fight's record and replays it. The tabs differ only in
 * their area, their request and the way they fill a row.
 */
#include "features/arena/ArenaPrizes.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/handover/FightViewData.h"
#include "data/handover/IconData.h"
#include "data/player/Player.h"
#include "features/arena/ArenaItem.h"
#include "features/arena/ArenaView.h"
#include "features/war/WarData.h"
#include "platform/Clock.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/GridStuff.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kRowGap = 5;
constexpr Point kHistoryIndent{2, 5};
constexpr int kAttack = 1;

// Gives the row for an index, making it only when the index is one past the end. Callers must
// therefore count up from 0 without gaps. After a reply of 3 entries, one of 5 reuses three rows
// and makes two, while one of 2 leaves the third row in the vector but out of the container.
template <class Row>
Ref<Row> rowFor(std::vector<Ref<Row>>& rows, size_t index, const Ref<UI>& pattern, const Ref<Scroller>& container)
{
    if (index == rows.size())
        rows.push_back(make<Row>(pattern));
    container->addChild(rows[index]);
    return rows[index];
}
} // namespace

ExchangeItem::ExchangeItem(const Ref<UI>& pattern)
    : view_(addCopy(this, pattern))
{
    const Ref<Node> place = view_->child("cell");
    cell_ = view_->add<GridStuff>();
    cell_->setPosition(place->x(), place->y());
    // Just the first reward can be looked at, even if the prize holds several. The list is read
    // from items_ at the tap, so a reused row shows its present prize.
    cell_->tapped.connect(this, [this] {
        const auto rewards = IncomeManager::getIncomeArray(items_);
        if (!rewards.empty())
            Global::viewManager->addPopUp(Screen::IconDetail, make<IconData>(rewards.front()));
    });
    makeTextButton(view_, "txt_receive", "btn_receive")->released.connect(this, &ExchangeItem::receive);
}

// items_ and sortId_ are kept for later taps: the first tells what to show as received, the second
// tells the server which prize is meant. The corner number is that of the first reward, and blank
// when the prize has none.
void ExchangeItem::showPrize(const Value& prize)
{
    items_ = prize["items"].toText();
    const auto rewards = IncomeManager::getIncomeArray(items_);
    cell_->showStuff(prize["icon"].toText(), "", rewards.empty() ? "" : CornerManager::num(rewards.front().num));
    cell_->cornerAutoShow();
    view_->text("txt_name")->setText(prize["name"].toText());
    sortId_ = prize["sortId"].toInt();
    view_->text("txt_score")->setText(std::to_string(prize["needMaxScore"].toInt64()));
}

// The exchange counts as done only if the reply is an object whose state is present and not "0". A
// missing or "0" state gives a tip, and a reply that is no object ends silently.
void ExchangeItem::receive()
{
    Service::Instance().newarena_receivePrize(then([this](const std::string& text) {
        const std::optional<Value> reply = Value::parse(text);
        Parser::parse(text); // the listeners take the balance
        if (!reply || !reply->isObject())
            return;
        if ((*reply)["state"].toText() == "0" || (*reply)["state"].isMissing())
            return Global::viewManager->floatTip(getLang("functions.arena.newArena.ExchangeItem_1"));
        Global::viewManager->addPopUp(
            Screen::GetView, RewardList{dropsOf(items_), {}, getLang("functions.arena.newArena.ExchangeItem_0")});
        // The new score is asked from the server rather than worked out here from the price.
        ArenaView::refScore();
    }),
        sortId_);
}

HistoryItem::HistoryItem(const Ref<UI>& pattern)
    : view_(addCopy(this, pattern))
{
    view_->setTouchable(true);
    view_->tapped.connect(this, &HistoryItem::replay);
}

std::string HistoryItem::dateText(double epochMs)
{
    const LocalTime local = Clock::local(toInt64(epochMs));
    return std::to_string(local.year) + "-" + std::to_string(local.month) + "-" + std::to_string(local.day);
}

// All four marks are hidden first, because a reused row still shows those of its former entry. Any
// fightType but 1 counts as a defence, and any isWin text but "0" as a win. The story line names
// the opponent after the opening words for a win, but before them for a loss.
void HistoryItem::showEntry(const Value& entry)
{
    setPartsVisible(view_, {"img_attack", "img_defend", "img_win", "img_loss"}, false);
    view_->child(entry["fightType"].toInt() == kAttack ? "img_attack" : "img_defend")->setVisible(true);
    const bool isWin = entry["isWin"].toText() != "0";
    view_->child(isWin ? "img_win" : "img_loss")->setVisible(true);
    view_->text("txt_date")->setText(dateText(entry["createdTime"].numberOr()));
    // The entry's own rank after the fight, as the arena shows ranks everywhere.
    const std::string rank = ArenaItem::getNewTopNum(entry["reward"].toInt());
    const std::string name = entry["name"].toText();
    view_->text("txt_story")
        ->setText(isWin ? getLang("functions.arena.newArena.HistoryItem_6") + name + ","
                    + getLang("functions.arena.newArena.HistoryItem_4")
                    + getLang("functions.arena.newArena.HistoryItem_7") + rank
                        : name + getLang("functions.arena.newArena.HistoryItem_3") + ","
                    + getLang("functions.arena.newArena.HistoryItem_5")
                    + getLang("functions.arena.newArena.HistoryItem_7") + rank);
}

// Opens the recorded fight in the war scene, with the arena as the screen to go back to. Unlike a
// challenge it costs no ap and sets no callback for the end.
void HistoryItem::replay()
{
    Service::Instance().arena_getHistoryDetail(then([](const std::string& text) {
        const Value reply = Parser::parse(text);
        if (!reply["info"].isObject())
            return;
        const auto fight = Global::viewManager->fighViewData();
        fight->overView = Screen::WarResult;
        fight->backView = Screen::ArenaView;
        fight->fightData = make<WarData>();
        fight->fightData->initWarData(reply["info"], WarData::kArena);
        Global::viewManager->addPopUp(Screen::WarScene, fight);
    }),
        toInt(historyId));
}

// The group is itself the row template, so it is hidden and the scroller goes beside it into its
// parent; inside the group the rows would be hidden too. The scroller starts hidden until its tab
// is chosen. area() comes from the derived class, so this cannot be called from the base's
// constructor.
void ArenaTabList::showUI(const Ref<UI>& group)
{
    skin = group;
    isNeedSkin = false;
    pattern_ = group;
    group->setVisible(false);
    container_ = addScroller(Ref<Sprite>(group->parent()), area());
    container_->setName(group->name() + "List");
    container_->setVisible(false);
}

void ArenaTabList::onResize(double, double)
{
    lengthen(container_, extraHeight());
}

// The rows of the last reply stay in view until the new one arrives.
void ExchangeList::show(const ViewData&)
{
    Service::Instance().newarena_getPrizes(then(&ExchangeList::onPrizes));
}

void ExchangeList::onPrizes(const std::string& text)
{
    // Must come before rowFor adds rows again, or rows beyond the end of a shorter reply would
    // stay in view. The rows themselves live on in rows_.
    container_->removeChildren();
    const Value reply = Parser::parse(text);
    size_t index = 0;
    for (const Value& prize : reply.items()) {
        const auto row = rowFor(rows_, index, pattern_, container_);
        row->showPrize(prize);
        // Rows stand one template height plus the gap apart: with a template 100 high, the third
        // starts at 2 * (100 + 5) = 210.
        row->setPosition(0, static_cast<double>(index) * (pattern_->height() + kRowGap));
        ++index;
    }
    container_->setScrollY(0);
}

void HistoryList::show(const ViewData&)
{
    Service::Instance().arena_getHistory(then(&HistoryList::onHistory));
}

void HistoryList::onHistory(const std::string& text)
{
    container_->removeChildren();
    const Value reply = Parser::parse(text);
    ArenaView::noValueImg->setVisible(reply["info"].size() == 0);
    size_t index = 0;
    for (const Value& entry : reply["info"].items()) {
        const auto row = rowFor(rows_, index, pattern_, container_);
        // Set anew for each entry, as the reused row's replay sends this id.
        row->historyId = entry["historyId"].toText();
        row->showEntry(entry);
        row->setPosition(
            kHistoryIndent.x, static_cast<double>(index) * (pattern_->height() + kRowGap) + kHistoryIndent.y);
        ++index;
    }
    container_->setScrollY(0);
}

} // namespace vaq

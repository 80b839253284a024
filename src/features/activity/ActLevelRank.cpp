/*
 * Shows a level ranking and the prizes for its places as two lists behind tabs. selectTab shows
 * one list and has it request its data, so a list is loaded when it is opened and not before. The
 * ranking keeps a fixed set of rows that a reply fills in, while the prize list makes its rows
 * from the reply. The two share ActLevelRank::selfRank, which a ranking reply writes and the prize
 * list reads.
 */
#include "features/activity/ActLevelRank.h"

#include "base/Durations.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/ViewManager.h"
#include "data/player/Player.h"
#include "display/Scroller.h"
#include "features/activity/ActivityView.h"
#include "ui/boxes/GetView.h"
#include "ui/cells/GridHero.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kRanking = 3002;
constexpr int kPrizes = 3001;
constexpr double kRowPitch = 150;
constexpr int kMedals = 3;
constexpr int kOpenEndedFrom = 201; // a range that ends past it is "n+"

const ActivityPage<ActLevelRank> kPage(ActivityView::ACTIVITY_LEVEL_RANK, "child_7");

Ref<Scroller> listIn(const Ref<UI>& group)
{
    const auto place = group->child("listPlace");
    return addScroller(group, place->bounds());
}

void resetScroller(const Ref<Scroller>& list)
{
    // Stopped before the position is set, so that a scroll still under way can't carry the list
    // off again.
    list->stopScrolling();
    list->setScrollY(0);
    list->removeChildren();
}
} // namespace

// Ends with a cleared row, so a row without an entry shows neither a place nor a name.
void RankItem::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    hero_ = group->add<GridHero>();
    const auto place = group->child("heroPlace");
    hero_->setPosition(place->x(), place->y());
    hero_->hideName();
    clearEntry();
}

// Places 1 to 3 show their medal, and from 4 on the plate with the number: place 2 lights medal_2
// and hides the plate, place 7 shows the plate with "7".
void RankItem::showEntry(const Value& entry, int place)
{
    hero_->showHero(
        entry["avatar"].toText(), entry["name"].toText(), entry["level"].toInt(), entry["fiveElem"].toInt());
    hero_->showQuality(entry["quality"].toInt());
    hero_->hideName();
    skin->text("txt_name")->setText(entry["name"].toText());
    skin->text("txt_level")->setText("Lv." + entry["level"].toText());
    for (int medal = 1; medal <= kMedals; ++medal)
        skin->child("medal_" + std::to_string(medal))->setVisible(place == medal);
    const bool isPlate = place > kMedals;
    skin->child("plate")->setVisible(isPlate);
    skin->text("txt_place")->setVisible(isPlate);
    skin->text("txt_place")->setText(place > 0 ? std::to_string(place) : "-");
}

void RankItem::clearEntry()
{
    hero_->clear();
    skin->text("txt_name")->setText("");
    skin->text("txt_level")->setText("");
    setPartsVisible(skin, {"medal_1", "medal_2", "medal_3", "plate", "txt_place"}, false);
}

void RankList::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    pattern_ = takeTemplate(group, "item");
    list_ = listIn(group);
    // The player's own row is kept apart from list_, so it doesn't scroll and refresh doesn't
    // remove it.
    ownRow_ = make<RankItem>();
    ownRow_->showUI(group->group("ownRow"));
    group->addChild(ownRow_);
    timer_.ticked.connect(this, [this] {
        // Counted down locally between replies and held at 0, so a remainder shorter than one tick
        // doesn't turn negative.
        remaining_ = std::max(0.0, remaining_ - kSecondMs);
        showTime();
    });
}

// Lays out kRows blank rows and then asks for the ranking. The rows stand while the request runs,
// and onRanking fills them by index, so they have to exist before the reply comes.
void RankList::refresh()
{
    resetScroller(list_);
    rows_.clear();
    for (int i = 0; i < kRows; ++i) {
        const auto row = list_->add<RankItem>();
        row->showUI(pattern_->clone());
        row->setY(i * kRowPitch);
        rows_.push_back(row);
    }
    Service::Instance().activ_levelRank_list(then(&RankList::onRanking));
}

void RankList::onRanking(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (!records.containsKey(kRanking)) {
        Global::viewManager->alert(getLang("functions.activity.levelRank.RankList_0"));
        return;
    }
    const Value& record = records.at(kRanking);
    const auto& entries = record["levelRankList"].items();
    // The place is taken from the order of the entries, index 0 being place 1. A short list leaves
    // the last rows blank, and entries beyond the rows are dropped.
    for (size_t i = 0; i < entries.size() && i < rows_.size(); ++i)
        rows_[i]->showEntry(entries[i], static_cast<int>(i) + 1);
    const Player& player = *Global::player;
    // Only the place comes from the reply; the rest is read from the local player, so the row can
    // be drawn even if the player isn't among the listed entries.
    ownRow_->showEntry(Value::object({{"avatar", player.avatar}, {"name", player.name}, {"level", player.level},
                           {"quality", player.quality}, {"fiveElem", player.fiveElem}}),
        record["playerLevelRank"].toInt());
    // Kept as text for the prize list, which has no rank of its own and shows the one from the
    // latest ranking reply.
    ActLevelRank::selfRank = record["playerLevelRank"].toText();
    remaining_ = std::max(0.0, record["time"].toNumber());
    showTime();
    timer_.start();
}

void RankList::showTime()
{
    skin->text("txt_time")->setText(Parser::parseDayTime(remaining_));
}

void RankList::onResize(double, double height)
{
    const double d = height - Config::GameHeight;
    lengthen(skin, {"bg"}, d);
    lengthen(list_, d);
    moveDown(skin, {"bottom", "txt_time"}, d);
    moveDown(ownRow_, d);
}

namespace levelRank {

void PrizeItem::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    // The layout's text is the pattern with "%s" in it. It is saved here because showEntry writes
    // the finished text into the same field, after which the pattern would be lost.
    placeText_ = group->text("txt_place")->text();
    const auto cell = group->add<GridStuffQuality>();
    const auto place = group->child("cellPlace");
    cell->setName("cell");
    cell->setPosition(place->x(), place->y());
    // The handler reads entry_ when the cell is tapped, so it can be connected before an entry is
    // there.
    cell->tapped.connect(this,
        [this] { Global::viewManager->addPopUp(Screen::ShowGetView, RewardList{dropsOf(entry_["income"].toText())}); });
}

void PrizeItem::showEntry(const Value& entry)
{
    entry_ = entry;
    // Finds the cell by the name given to it in showUI, which therefore has to run before this.
    const auto cell = skin->child<GridStuffQuality>("cell");
    cell->showStuffQuality(entry["icon"].toText(), "", "", 1);
    cell->hideName();
    cell->setNumShow(false);
    skin->text("txt_name")->setText(entry["name"].toText());
    skin->text("txt_place")
        ->setText(replaceFirst(placeText_, "%s", rangeText(entry["minLev"].toInt(), entry["maxLev"].toInt())));
}

// Equal ends give one number, and this is tested first: 5 and 5 give "5", and so 201 and 201 give
// "201". Otherwise an upper end of 201 or more leaves the range open, so 101 and 201 give "101+",
// while 4 and 10 give "4-10".
std::string PrizeItem::rangeText(int minLev, int maxLev)
{
    if (minLev == maxLev)
        return std::to_string(minLev);
    if (maxLev >= kOpenEndedFrom)
        return std::to_string(minLev) + "+";
    return std::to_string(minLev) + "-" + std::to_string(maxLev);
}

} // namespace levelRank

void PrizeList::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    pattern_ = takeTemplate(group, "item");
    list_ = listIn(group);
}

void PrizeList::refresh()
{
    // Written on each refresh, since a ranking loaded in the meantime may have changed the rank.
    skin->group("bottom")->text("txt_selfRank")->setText(ActLevelRank::selfRank);
    resetScroller(list_);
    Service::Instance().activ_levelRank_config(then(&PrizeList::onPrizes));
}

void PrizeList::onPrizes(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (!records.containsKey(kPrizes)) {
        Global::viewManager->alert(getLang("functions.activity.levelRank.PrizeList_0"));
        return;
    }
    int i = 0;
    for (const Value& entry : records.at(kPrizes)["levelRankConfig"].items()) {
        const auto row = list_->add<levelRank::PrizeItem>();
        row->showUI(pattern_->clone());
        // Rows are placed by a running index, at 0, 150, 300 and so on.
        row->setY(i++ * kRowPitch);
        row->showEntry(entry);
    }
}

void PrizeList::onResize(double, double height)
{
    const double d = height - Config::GameHeight;
    lengthen(skin, {"bg"}, d);
    lengthen(list_, d);
    moveDown(skin, {"bottom"}, d);
}

ActLevelRank::ActLevelRank(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page)
{
    rankList_ = view->add<RankList>();
    rankList_->showUI(view->group("rankList"));
    prizeList_ = view->add<PrizeList>();
    prizeList_->showUI(view->group("prizeList"));
    rankTab_ = makeToggle(view, "tab_rank", "tab_rank_on");
    prizeTab_ = makeToggle(view, "tab_prize", "tab_prize_on");
    rankTab_->released.connect(this, [this] { selectTab(Tab::Ranking); });
    prizeTab_->released.connect(this, [this] { selectTab(Tab::Prizes); });
}

void ActLevelRank::show()
{
    // Forced, because the ranking may still be the current tab from the last visit, and selectTab
    // would then return without loading it again.
    selectTab(Tab::Ranking, true);
}

// A tap on the open tab does nothing unless forced, which saves a request. Otherwise the toggles,
// the visible list and the data change together.
void ActLevelRank::selectTab(Tab tab, bool isForced)
{
    if (tab == tab_ && !isForced)
        return;
    tab_ = tab;
    const bool isRanking = tab == Tab::Ranking;
    rankTab_->setSelected(isRanking);
    prizeTab_->setSelected(!isRanking);
    rankList_->setVisible(isRanking);
    prizeList_->setVisible(!isRanking);
    if (isRanking)
        rankList_->refresh();
    else
        prizeList_->refresh();
}

void ActLevelRank::onClose()
{
    ActivityBody::onClose();
    // A ranking reply starts a timer that keeps ticking, so the ranking list is stopped when the
    // page closes.
    rankList_->stop();
}

void ActLevelRank::onResize(double width, double height)
{
    // Both lists are resized, also the hidden one, since selectTab only switches visibility and
    // doesn't lay anything out.
    rankList_->onResize(width, height);
    prizeList_->onResize(width, height);
}

} // namespace vaq

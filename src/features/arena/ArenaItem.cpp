/*
 * Turns one ladder entry into a list row and holds the drawing helpers that work without a row,
 * for ranks, line-ups and element points. The constructor copies the layout pattern and places the
 * cells once; setData then refills the same parts whenever the row is given another entry. Because
 * rows are reused, a refill has to overwrite or clear what the former entry left, tap handlers
 * included. A tap on the fight button leaves the row as challengeRequested with the opponent's id,
 * and whoever made the row decides what follows.
 */
#include "features/arena/ArenaItem.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "data/player/HeroData.h"
#include "ui/layout/Parts.h"

namespace vaq {
namespace {
// Ranks are shown stretched: as they are up to kPlainRanks, five times apart up to kSpreadRanks, ten times beyond.
constexpr int kPlainRanks = 200;
constexpr int kSpreadRanks = 500;
constexpr int kNearStretch = 5;
constexpr int kFarStretch = 10;
// The shown rank at which the far stretch sets in: 200 + 300 * 5 = 1700. Starting from it keeps
// the two stretches joined without a jump.
constexpr int kShownAtSpread = kPlainRanks + (kSpreadRanks - kPlainRanks) * kNearStretch;
constexpr int kMostShown = 1000;
constexpr double kCellScale = 0.8;
constexpr Rect kCellName{-2, 115, 122, 31};
constexpr const char* kPointKeys[] = {"metalPoint", "woodPoint", "waterPoint", "firePoint", "earthPoint"};
} // namespace

GridArenaHero::GridArenaHero()
{
    placeName(kCellName);
    nameText_->setWrap(false);
    nameText_->setAutoScale(true);
}

// Rank 150 stays 150, and 300 becomes (300 - 200) * 5 + 200 = 700. Rank 360 gives exactly 1000 and
// is the last shown as a number; 361 gives 1005 and reads "1000+". Changing a stretch or a limit
// moves that point.
std::string ArenaItem::getNewTopNum(int rank)
{
    // Ranks count from 1; a negative one is a broken reply and names no place on the ladder.
    if (rank < 0)
        return "";
    int64_t shown = rank; // a rank far down would overflow an int here
    if (rank >= kSpreadRanks)
        shown = (shown - kSpreadRanks) * kFarStretch + kShownAtSpread;
    else if (rank > kPlainRanks)
        shown = (shown - kPlainRanks) * kNearStretch + kPlainRanks;
    return shown > kMostShown ? "1000+" : std::to_string(shown);
}

// The texts count from 1 and the keys from 0, so "metalPoint" goes to t_1 and "earthPoint" to t_5.
void showPoints(const Ref<UI>& group, const Value& teamData)
{
    // Without points the texts are blank: a recycled row must not show another entry's.
    for (int element = 0; element < 5; ++element) {
        const Value& points = teamData[kPointKeys[element]];
        group->text("t_" + std::to_string(element + 1))
            ->setText(teamData.isNull() ? "" : std::to_string(points.toInt64()));
    }
}

// The layout's cell_0 to cell_3 only mark positions; the hero cells are added to the row itself.
// The order of the result matters, as showLineUp takes the index in it for the line-up slot.
std::vector<Ref<GridArenaHero>> makeArenaCells(const Ref<UI>& row)
{
    std::vector<Ref<GridArenaHero>> cells;
    for (int slot = 0; slot < ArenaItem::kSlots; ++slot) {
        const Ref<Node> place = row->child("cell_" + std::to_string(slot));
        const auto cell = row->add<GridArenaHero>();
        cell->setPosition(place->x(), place->y());
        cell->setScale(kCellScale);
        cell->spaceIndex = slot;
        cell->setSelected(false);
        cells.push_back(cell);
    }
    return cells;
}

// Expects at least kSlots cells. An element of "champions" is either the player's mark, whose
// looks come from the entry itself, or a record that is imported as a hero. Anything else leaves
// its cell empty and untouchable. A null owner gives a line-up that is only looked at.
void ArenaItem::showLineUp(
    const std::vector<Ref<GridArenaHero>>& cells, const Value& entry, Object* owner, const LineUpOverflow& overflow)
{
    const Value& champions = entry["champions"];
    for (int slot = 0; slot < champions.size(); ++slot) {
        const Value& unit = champions[slot];
        // With six elements, slots 4 and 5 have no cell: each that holds a hero or the player
        // raises a tip ending in the number 4, and an empty one is passed over.
        if (slot >= kSlots) {
            const bool isRole = unit.toText() == HeroData::TYPE_PLAYER;
            if (unit.isObject() || unit.isArray() || isRole) {
                Global::viewManager->floatTip(
                    getLang(isRole ? overflow.roleKey : overflow.heroKey) + std::to_string(kSlots));
            }
            continue;
        }
        const Ref<GridArenaHero>& cell = cells[slot];
        // Handlers are dropped before a new one is connected; otherwise a tap on a reused cell
        // would also open the former entry's detail.
        cell->tapped.clear();
        cell->clear();
        cell->playerId = 0;
        cell->setTouchable(false);
        if (unit.toText() == HeroData::TYPE_PLAYER) {
            cell->showHero(
                entry["avatar"].toText(), entry["name"].toText(), entry["level"].toInt(), entry["fiveElem"].toInt());
            cell->showQuality(entry["quality"].toInt());
            const int playerId = entry["playerId"].toInt();
            cell->playerId = playerId;
            cell->setTouchable(owner != nullptr);
            if (owner)
                cell->tapped.connect(
                    owner, [playerId] { Global::viewManager->show(Screen::RoleInfoView, Value(playerId)); });
        } else if (unit.isObject() || unit.isArray()) {
            const auto hero = make<HeroData>();
            hero->importData(unit);
            // Marks the hero as someone else's before the cell, which the hero screen later
            // receives, takes it.
            hero->isMyChampion = false;
            cell->showHeroData(hero);
            cell->setTouchable(owner != nullptr);
            if (owner)
                cell->tapped.connect(owner, [cell] { Global::viewManager->show(Screen::Hero, cell); });
        }
    }
    for (int slot = champions.size(); slot < kSlots; ++slot) {
        cells[slot]->tapped.clear();
        cells[slot]->clear();
        cells[slot]->setTouchable(false);
    }
}

// The members are set up in the order in which the class declares them, so view_ exists before the
// button and the cells are sought in it.
ArenaItem::ArenaItem(const Ref<UI>& pattern)
    : view_(addCopy(this, pattern))
    , fightButton_(view_->child("btn_fight"))
    , cells_(makeArenaCells(view_))
{
    fightButton_->tapped.connect(this, [this] {
        if (otherId_ != 0)
            challengeRequested.emit(otherId_);
    });
}

void ArenaItem::setData(const ArenaEntry& item)
{
    const Value& entry = item.entry;
    const bool isOpponent = item.kind != ArenaEntry::kTop;
    // Zero stands for "nobody to fight": a top entry gets it, and the button's handler then emits
    // nothing.
    otherId_ = isOpponent ? entry["playerId"].toInt() : 0;
    fightButton_->setVisible(isOpponent);
    view_->child("img_bar")->setVisible(item.kind == ArenaEntry::kFirstOpponent);
    view_->text("txt_rank")->setText(getNewTopNum(entry["topNum"].toInt()));
    view_->text("txt_score")->setText("+" + entry["score"].toText());
    showLineUp(cells_, entry, this);
    for (const Ref<GridArenaHero>& cell : cells_) {
        if (cell->playerId != 0)
            playId = static_cast<int>(cell->playerId);
    }
    showPoints(view_, entry["teamData"]);
}

} // namespace vaq

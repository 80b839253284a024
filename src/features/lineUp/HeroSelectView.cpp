/*
 * Fills one slot of a line-up and reports the choice in the opener's ChangeHeroData. show() keeps
 * the record, empties the list and asks for fresh hero data; build() fills the list when that
 * arrives and selects the first cell. select() keeps the confirm button and the stat texts in step
 * with the choice. confirm() turns it into a move or a swap, and leave() drops the record and
 * returns to the opener's screen.
 */
#include "features/lineUp/HeroSelectView.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "core/ObjectPool.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "display/Scroller.h"
#include "features/lineUp/SelectItem.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kList{141, 150, 600, 590};
constexpr int kColumns = 4;
constexpr Point kCellPitch{150, 165};
constexpr Point kCellInset{16, 16}; // room for the marks that stick out of a cell
constexpr int kStatCount = 8;

int skinIdOf(const Ref<HeroData>& hero)
{
    return hero ? hero->skinId : 0;
}

// The cell gets its own copy of the hero. memberOf is written each time because a pooled cell
// still has the slot of its last use.
Ref<SelectItem> makeCell(const HeroData& hero, int memberOf)
{
    const auto cell = ObjectPool::GetObject<SelectItem>();
    cell->showData(make<HeroData>(hero));
    cell->memberOf = memberOf;
    return cell;
}

// Both keys are compared as text, so 9 comes before 12.
bool comesFirst(const Ref<SelectItem>& a, const Ref<SelectItem>& b)
{
    const auto key = [](const SelectItem& cell) {
        return std::pair(std::to_string(cell.sortId), std::to_string(cell.quality));
    };
    // Descending, by sortId and then by quality: sortIds 9, 10 and 12 come out as 9, 12, 10. Equal
    // cells keep their order in the stable sort.
    return key(*a) > key(*b);
}

std::string statName(int index)
{
    return "txt_" + std::to_string(index);
}
} // namespace

void HeroSelectView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    lowerPart_ = skin->group("child_1");
    confirmButton_ = makeTextButton(lowerPart_->group("child_8"), "child_9", "child_8");
    confirmButton_->tapped.connect(this, &HeroSelectView::confirm);
    makeTextButton(lowerPart_->group("child_9"), "child_10", "child_9")->tapped.connect(this, [this] { leave(false); });
    list_ = add<Scroller>(kList.width, kList.height);
    list_->setPosition(kList.x, kList.y);
}

void HeroSelectView::onResize(double, double)
{
    const double extra = extraHeight();
    list_->setHeight(kList.height + extra);
    moveDown(lowerPart_, extra);
    lengthen(skin->child("child_0"), extra);
    moveDown(skin->child("child_2"), extra);
}

void HeroSelectView::show(const ViewData& data)
{
    record_ = data.record<ChangeHeroData>();
    for (int i = 0; i < kStatCount; ++i)
        lowerPart_->text(statName(i))->setText("");
    // The cells of an earlier opening belong to another line-up.
    confirmButton_->setEnabled(false);
    // Must be forgotten along with the cells: if the pool hands the same cell out again, select()
    // would take it for the current choice and return without showing its stats.
    selected_ = nullptr;
    for (const Ref<Node>& cell : list_->children())
        ObjectPool::SaveObject(cell);
    list_->removeChildren();
    ManagerHero::refreshHeroData(then(&HeroSelectView::build), true);
}

void HeroSelectView::build()
{
    // A reply can come after the player has left, or a second one after the list is filled;
    // neither may add cells.
    if (!record_ || list_->numChildren() > 0)
        return;
    std::vector<Ref<SelectItem>> cells = memberCells();
    const size_t memberCount = cells.size();
    for (const Ref<HeroData>& hero : ManagerHero::playerSkinHero.values()) {
        if (std::ranges::none_of(cells, [&](const auto& cell) { return cell->data()->skinId == hero->skinId; }))
            cells.push_back(makeCell(*hero, SelectItem::kOutside));
    }
    std::stable_sort(cells.begin() + memberCount, cells.end(), comesFirst);

    for (const Ref<SelectItem>& cell : cells) {
        const int index = list_->numChildren();
        cell->setPosition(kCellInset + gridCell(index, kColumns, kCellPitch));
        if (cell->memberOf != SelectItem::kOutside)
            cell->showFightImg();
        // A pooled cell can still have the handler of its last use, which would run along with the
        // new one.
        cell->tapped.clear();
        cell->tapped.connect(this, [this, tapped = cell.get()] { select(tapped); });
        list_->addChild(cell);
    }
    list_->setScrollY(0);
    if (!cells.empty())
        select(cells.front());
}

// Open slots share the key 0, so they make one blank member: at the place of the first, for the slot of the last.
std::vector<Ref<SelectItem>> HeroSelectView::memberCells() const
{
    // With blank records in slots 1 and 3 and heroes in 0 and 2, the cells stand for slots 0, 3
    // and 2.
    Hashtable<int, Ref<HeroData>> members;
    for (size_t slot = 0; slot < record_->heros.size(); ++slot) {
        const Ref<HeroData>& hero = record_->heros[slot]->data();
        if (!hero || (hero->isFightNeed && !ManagerHero::hasHeroBySkinID(hero->skinId)))
            continue;
        // A copy, so that writing the slot number leaves the opener's own hero unchanged.
        const auto member = make<HeroData>(*hero);
        member->warSpaceIndex = static_cast<int>(slot);
        members.put(member->skinId, member);
    }
    std::vector<Ref<SelectItem>> cells;
    for (const Ref<HeroData>& member : members.values()) {
        const auto fresh = ManagerHero::getHeroBySkinID(member->skinId);
        cells.push_back(makeCell(fresh ? *fresh : *member, member->warSpaceIndex));
    }
    return cells;
}

void HeroSelectView::select(const Ref<SelectItem>& cell)
{
    if (cell == selected_ || !record_)
        return;
    const Ref<HeroData>& inSlot = record_->heroItem->data();
    // The player can change slots but not be replaced: for the slot that holds the player only
    // members can be chosen. A refused tap leaves the earlier choice as it was.
    if (inSlot && inSlot->isPlayer() && cell->memberOf == SelectItem::kOutside)
        return Global::viewManager->floatTip(getLang("functions.arena.HeroSelectView_1"));

    // Choosing the hero who is already in the slot would change nothing. For an open slot the
    // blank member compares 0 with 0, so it can't be confirmed either.
    confirmButton_->setEnabled(cell->data()->skinId != skinIdOf(inSlot));
    if (selected_)
        selected_->unSelect();
    selected_ = cell;
    cell->select();
    if (!cell->data()->isPlayer())
        showStats(*cell->data());
    else if (Global::player->equipments.empty())
        ManagerProp::refreshEquipData(then(&HeroSelectView::showPlayerStats));
    else
        showPlayerStats();
}

void HeroSelectView::showStats(const HeroData& hero)
{
    const auto row = hero.getTemplate();
    if (!row)
        return;
    // Values go in by position, with def third; the labels in writeStats() follow another order.
    BaseProperty stats{static_cast<double>(row->hp), static_cast<double>(row->atk), static_cast<double>(row->def),
        row->hitRate, row->critRate, row->evadeRate, static_cast<double>(row->speed), row->resistance};
    writeStats(stats.addProperty(hero.getKiAdd().addProperty(hero.getSkillAdd(row)).addProperty(hero.getStairAdd())));
}

void HeroSelectView::showPlayerStats()
{
    Player& player = *Global::player;
    player.initEquipProperty();
    const auto sum = [](double own, double worn) { return own + worn; };
    writeStats({sum(player.hp, player.equipedHp), sum(player.atk, player.equipedAtk),
        sum(player.def, player.equipedDef), sum(player.hitRate, player.equipedHitRate),
        sum(player.critRate, player.equipedCritRate), sum(player.evadeRate, player.equipedEvadeRate),
        sum(player.speed, player.equipedSpeed), sum(player.resistance, player.equipedResistance)});
}

void HeroSelectView::writeStats(const BaseProperty& stats)
{
    const auto whole = [](double value) { return std::to_string(toInt(value)); };
    // Rates are fractions: 0.25 is shown as 25%.
    const auto rate = [&](double value) { return whole(value * 100) + "%"; };
    const std::string texts[kStatCount] = {whole(stats.hp), whole(stats.atk), rate(stats.hitRate), rate(stats.critRate),
        rate(stats.evadeRate), rate(stats.resistanceAdt), whole(stats.def), whole(stats.speedAdt)};
    for (int i = 0; i < kStatCount; ++i)
        lowerPart_->text(statName(i))->setText(texts[i]);
}

void HeroSelectView::confirm()
{
    if (!selected_) {
        Global::viewManager->alert(getLang("functions.arena.HeroSelectView_0"));
        return;
    }
    if (!record_)
        return;
    ChangeHeroData& change = *record_;
    change.position = change.heroItem->spaceIndex;
    change.heroData = selected_->data();
    // The opener uses its record again, so a slot left here by an earlier confirm would be emptied
    // once more.
    change.positionReset = -1;
    // Say slot 1 was tapped. An outsider simply goes to slot 1. If the choice is the member in
    // slot 3 and slot 1 is taken, the record says that the hero of slot 1 goes to slot 3, and the
    // opener's cells swap. If slot 1 is open, the chosen member goes there and slot 3 is emptied.
    // Choosing the blank member moves the tapped hero into that open slot.
    if (selected_->memberOf != SelectItem::kOutside) {
        if (skinIdOf(change.heroItem->data()) != 0) {
            change.position = selected_->memberOf;
            change.heroData = change.heroItem->data();
        } else {
            change.positionReset = selected_->memberOf;
        }
    }
    leave(true);
}

void HeroSelectView::leave(bool isConfirmed)
{
    // The record is given up before the opener is shown, so a further tap or a late reply finds
    // none and changes no screen.
    if (const Ref<ChangeHeroData> record = std::exchange(record_, nullptr))
        Global::viewManager->show(record->view, isConfirmed ? ViewData(record) : ViewData());
}

} // namespace vaq

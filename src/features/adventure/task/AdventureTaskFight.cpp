/*
 * Sets the player's line-up beside the first enemy wave of the current task and starts the fight
 * from it. The own column fills in stages: empty cells first, then the active line-up, or for a
 * story task the hero data followed by the server's slot list. A choice made in the picker comes
 * back through show(), goes to the server and is applied in onSlotChanged(). Both fight buttons
 * end in checkAndStart(), which reads the fighters from the cells and may put PracticeBox in
 * between. isFastFight and fightNeedHeros are static, so they outlive a single showing and must be
 * reset for each use.
 */
#include "features/adventure/task/AdventureTaskFight.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerMonster.h"
#include "data/player/Player.h"
#include "features/adventure/AdventureView.h"
#include "features/adventure/task/BuySpiritWindow.h"
#include "features/adventure/task/FightHeroGrid.h"
#include "features/adventure/task/PracticeBox.h"
#include "features/lineUp/ChangeHeroData.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

namespace vaq {
namespace {
constexpr Point kPlace{117, 87};
constexpr Point kOwnColumn{50, 250};
constexpr Point kEnemyColumn{480, 250};
constexpr double kCellHeight = 100;
constexpr int kSlots = ManagerHero::kSlotCount;

constexpr int kStoryConfig = 721;
// The "type" of a story entry; a value outside these four locks the slot.
enum StorySlot { kOwnSlot = 0, kMainCharacter = 1, kRequiredHero = 2, kMonster = 3 };
constexpr int kFillGuideTask = 900003;
constexpr int kFillGuideStep = 17001;
constexpr int kFastFightVip = 3;

void toast(const char* key)
{
    Global::viewManager->floatTip(getLang(key));
}

// Gives the cells a record of their own, so that onStoryConfig() can set isFightNeed without
// marking the hero held by ManagerHero. The player's character is built from Global::player
// instead, and null stays null.
Ref<HeroData> copyOf(const Ref<HeroData>& hero)
{
    if (hero && hero->isPlayer())
        return Global::player->toHeroData();
    return hero ? make<HeroData>(*hero) : nullptr;
}

// Null when the ID has no monster row; showOrLock() turns that into a locked slot, and
// getFightNeedHeros() skips it.
Ref<HeroData> monsterRecord(int id)
{
    const auto row = ManagerMonster::getMonsterModel(id);
    if (!row)
        return nullptr;
    const auto monster = row->getHeroData();
    monster->type = HeroData::TYPE_MONSTER;
    return monster;
}

/// Null for a slot that is locked.
Ref<HeroData> storyRecord(const Value& entry)
{
    const int id = entry["id"].toInt();
    // A missing type reads as -1 and locks the slot; a default of 0 would turn it into one of the
    // player's own slots.
    switch (toInt(entry["type"].numberOr(-1))) {
    // ID 0 is an open slot and gets an empty record. An ID that finds no hero gives null and so a
    // locked one.
    case kOwnSlot: return id == 0 ? make<HeroData>() : copyOf(ManagerHero::getHeroByID(id));
    case kMainCharacter: return Global::player->toHeroData();
    case kRequiredHero: return copyOf(ManagerHero::getHeroByID(id));
    case kMonster: return monsterRecord(id);
    default: return nullptr;
    }
}

// FightHeroGrid::showData() clears the lock itself and dereferences the hero, so null must take
// the other branch.
void showOrLock(FightHeroGrid& cell, const Ref<HeroData>& hero)
{
    if (hero)
        cell.showData(hero);
    else
        cell.setLock(true);
}
} // namespace

void AdventureTaskFight::showUI(const Ref<UI>& group)
{
    // The base showUI() is not called: only "child_5" is moved onto this view, while "spirit_buy"
    // goes to the stamina window.
    skin = group;
    setPosition(kPlace);
    view_ = skin->group("child_5");
    addChild(view_);
    view_->child("txt_hint")->setVisible(false);
    change_ = make<ChangeHeroData>();
    ownColumn_ = add<Sprite>();
    ownColumn_->setName("own");
    ownColumn_->setPosition(kOwnColumn);
    enemyColumn_ = add<Sprite>();
    enemyColumn_->setName("enemies");
    enemyColumn_->setPosition(kEnemyColumn);

    const auto buttons = view_->group("buttons");
    makeTextButton(buttons, "txt_help", "btn_help")->released.connect([] {
        Global::viewManager->addPopUp(Screen::AttackHelpWindow);
    });
    fillButton_ = makeTextButton(buttons, "txt_fill", "btn_fill");
    fillButton_->setText(getLang("functions.adventure.AdventurekFight_10"));
    fillButton_->released.connect(this, &AdventureTaskFight::fillLineUp);
    onClick(makeTextButton(buttons, "txt_fight", "btn_fight"), this, &AdventureTaskFight::fight);
    onClick(makeTextButton(buttons, "txt_fast", "btn_fast"), this, &AdventureTaskFight::fightFast);
    onTouchEnd(view_->child("btn_back"), this, [] { AdventureView::gotoView(AdventureView::VIEW_SCENE); });
    // The window gets kPlace so that it can cancel this screen's offset.
    buySpiritWindow = add<BuySpiritWindow>(skin->group("spirit_buy"), kPlace);
}

void AdventureTaskFight::onResize(double, double)
{
    const double extra = extraHeight();
    for (const char* part : {"btn_back", "img_bottom"})
        moveDown(view_->child(part), extra + Config::bottomOffsetH);
    moveDown(view_->child("buttons"), extra / 2);
    // With 100 extra the gap grows from 58 to 78, so cell 1 goes from 158 to 178 within its
    // column. The column itself moves down 20, which makes 40 in all.
    rowGap_ = kRowGap + extra / 5;
    moveDown(ownColumn_, extra / 5);
    moveDown(enemyColumn_, extra / 5);
    // Cells made at an earlier showing take the new gap too.
    for (const auto& column : {ownColumn_, enemyColumn_}) {
        // The index in the column equals the slot number, because makeCells() adds the cells in
        // slot order.
        for (const auto& cell : column->children())
            cell->setY(column->childIndex(cell) * (kCellHeight + rowGap_));
    }
    for (const char* part : {"bg_own", "bg_enemies"})
        lengthen(view_->child(part), extra);
}

void AdventureTaskFight::show(const ViewData& data)
{
    // The picker's choice only sends a request here; the cells keep their contents until
    // onSlotChanged() gets the answer.
    if (const auto change = data.record<ChangeHeroData>()) {
        // Positions count from 0 here and from 1 in the request, so slot 0 is sent as 1.
        Service::Instance().champion_toggleActive(
            then(&AdventureTaskFight::onSlotChanged), change->unitName(), change->position + 1);
        return;
    }
    const AdvTaskTemplate& task = *AdventureView::currentTaskTemplate;
    view_->text("txt_title")->setText(task.name);
    view_->text("txt_info")->setText(task.comment);
    view_->text("txt_spirit")->setText(std::to_string(task.actionCost));
    refreshHeroList();
    refreshEnemyList();
}

// Starts from an emptied column, so a refresh leaves no old cells behind. spaceIndex ties each
// cell to its entry in the line-up, the wave or the story list, and the current rowGap_ keeps new
// cells in line with the last resize.
AdventureTaskFight::Cells AdventureTaskFight::makeCells(Sprite& column) const
{
    column.removeChildren();
    Cells cells;
    for (int slot = 0; slot < kSlots; ++slot) {
        cells[slot] = column.add<FightHeroGrid>();
        cells[slot]->spaceIndex = slot;
        cells[slot]->setY(slot * (kCellHeight + rowGap_));
    }
    return cells;
}

void AdventureTaskFight::refreshEnemyList()
{
    // Waves are parted by ";" and monsters by ",": from "101,102;103" this takes 101 and 102.
    std::vector<std::string> ids = split(split(AdventureView::currentTaskTemplate->killNpc, ";").front(), ",");
    // Pads a short wave and cuts a long one, so that each cell's spaceIndex is a valid index.
    ids.resize(kSlots);
    for (const auto& cell : makeCells(*enemyColumn_))
        showOrLock(*cell, monsterRecord(toInt(ids[cell->spaceIndex])));
}

void AdventureTaskFight::refreshHeroList()
{
    ownCells_ = makeCells(*ownColumn_);
    // The handler keeps the slot number and looks the cell up in ownCells_ when tapped.
    for (int slot = 0; slot < kSlots; ++slot)
        onTouchEnd(ownCells_[slot], this, [this, slot] { tapSlot(slot); });
    // Has to be set before the refresh is asked for, or the refresh would not see it.
    if (AdventureView::currentTaskTemplate->isFightNeed())
        ManagerHero::isActiveDataDirty = true;
    ManagerHero::refreshActiveHeroData(then(&AdventureTaskFight::onLineUp));
}

void AdventureTaskFight::onLineUp()
{
    // Cleared for every task, so that heroes required by an earlier story do not linger when the
    // next task has none.
    fightNeedHeros.clear();
    const AdvTaskTemplate& task = *AdventureView::currentTaskTemplate;
    // Story slots are looked up by hero ID, so the hero data is refreshed before the slot list is
    // requested.
    if (task.isFightNeed())
        ManagerHero::refreshHeroData(then(&AdventureTaskFight::loadStoryLineUp));
    else
        showLineUp(ManagerHero::playerActiveHero);

    if (task.id == kFillGuideTask) {
        HardGuideManager::registerTarget(kFillGuideStep, fillButton_->getGuidePatch());
        ViewUnlockManager::instance().addHeroToFight();
    }
}

void AdventureTaskFight::showLineUp(const RecordTable<HeroData>& lineUp)
{
    for (const auto& cell : ownCells_) {
        const auto hero = copyOf(lineUp.at(cell->spaceIndex));
        // A position without a hero gets an empty record, since the cell dereferences what it is
        // given; it then shows as open.
        cell->showData(hero ? hero : make<HeroData>());
    }
}

void AdventureTaskFight::loadStoryLineUp()
{
    Service::Instance().adv_storyConfig(
        then(&AdventureTaskFight::onStoryConfig), AdventureView::currentTaskTemplate->id);
}

void AdventureTaskFight::onStoryConfig(const std::string& text)
{
    const MsgTable reply = Parser::parseMsg(text);
    // Without this message the cells stay as makeCells() left them, neither filled nor locked.
    if (!reply.containsKey(kStoryConfig))
        return;
    for (const auto& cell : ownCells_) {
        const Value& entry = reply.at(kStoryConfig)["list"][cell->spaceIndex];
        const auto hero = storyRecord(entry);
        // Must be set before showOrLock(), because the cell reads it to show its required mark.
        if (hero)
            hero->isFightNeed = entry["isNeed"].toInt() == 1;
        // The list and the cell share the same record.
        if (hero && entry["type"].toInt() == kRequiredHero)
            fightNeedHeros.push_back(hero);
        showOrLock(*cell, hero);
    }
}

void AdventureTaskFight::fillLineUp()
{
    HardGuideManager::stopGuide();
    // Locked slots do not count as empty, so the request is skipped when each slot is either taken
    // or locked.
    if (std::ranges::none_of(ownCells_, [](const auto& cell) { return cell->isEmpty(); }))
        return toast("functions.adventure.AdventurekFight_3");
    Service::Instance().adv_repairFightPosition(then(&AdventureTaskFight::onFilled));
}

void AdventureTaskFight::onFilled(const std::string& text)
{
    const Value reply = Parser::parse(text);
    RecordTable<HeroData> lineUp;
    for (const Value& row : reply.items()) {
        // Rows that carry a "msg" are left out and the rest close up: hero, message, hero gives
        // positions 0 and 1.
        if (!row.has("msg"))
            lineUp.put(lineUp.size(), fromRow<HeroData>(row));
    }
    if (lineUp.size() == 0)
        return; // a refusal
    // The story keeps its fixed slots, whatever the player's own line-up has become.
    if (AdventureView::currentTaskTemplate->isFightNeed())
        refreshHeroList();
    else
        showLineUp(lineUp);
    if (lineUp.size() >= kSlots)
        toast("functions.adventure.AdventurekFight_2");
}

void AdventureTaskFight::tapSlot(int slot)
{
    // Locked and required slots cannot be changed. For other slots the picker gets the whole
    // line-up along with the tapped cell.
    const auto& cell = ownCells_[slot];
    if (cell->isLock())
        toast("functions.adventure.AdventurekFight_5");
    else if (cell->isFightNeed())
        toast("functions.adventure.AdventurekFight_4");
    else
        change_->openPicker(screen(), cell, {ownCells_.begin(), ownCells_.end()});
}

void AdventureTaskFight::onSlotChanged(const std::string& text)
{
    const Value reply = Parser::parse(text);
    // State 0 is a refusal: the cells keep what they show, and the line-up is marked for
    // reloading.
    if (reply["state"].toInt() == 0) {
        ManagerHero::isActiveDataDirty = true;
        return toast("functions.adventure.AdventurekFight_0");
    }
    const Ref<HeroData> chosen = change_->heroData;
    // A hero's state in the line-up is the position plus one, so position 2 gives state 3;
    // PracticeBox subtracts the one again.
    chosen->state = change_->position + 1;
    change_->applyToCells(make<HeroData>());
    // The player's character keeps its slot in fightPosition, while a hero is entered in three
    // tables, each with its own key: champion, skin and position.
    if (chosen->isPlayer()) {
        Global::player->fightPosition = chosen->state;
    } else {
        ManagerHero::playerHero.put(chosen->championId, chosen);
        ManagerHero::playerSkinHero.put(chosen->skinId, chosen);
        ManagerHero::playerActiveHero.put(change_->position, chosen);
    }
    ManagerHero::refreshActiveByData(reply["champions"]);
    ManagerHero::isActiveDataDirty = true;
    // In a story the server alone knows which slots the change could reach.
    if (AdventureView::currentTaskTemplate->isFightNeed())
        refreshHeroList();
}

std::vector<Ref<HeroData>> AdventureTaskFight::getFightNeedHeros()
{
    std::vector<Ref<HeroData>> heroes;
    const auto task = AdventureView::currentTaskTemplate;
    // Without a task this loops over an empty list. The conditional yields a temporary, which the
    // range-for keeps alive.
    for (const std::string& plot : task ? task->advFightNeed->finalPlots : std::vector<std::string>()) {
        const std::vector<std::string> ids = split(plot, "-");
        Ref<HeroData> hero;
        if (plot == HeroData::TYPE_PLAYER)
            hero = Global::player->toHeroData();
        else if (plot == "0")
            hero = make<HeroData>();
        else if (ids.size() > 1)
            hero = ManagerHero::hasHeroBySkinID(toInt(ids[0])) ? copyOf(ManagerHero::getHeroBySkinID(toInt(ids[0])))
                                                               : monsterRecord(toInt(ids[1]));
        if (hero)
            heroes.push_back(hero);
    }
    return heroes;
}

void AdventureTaskFight::fight()
{
    // The flag is static, so an earlier fast fight would otherwise still be in force.
    isFastFight = false;
    checkAndStart();
}

void AdventureTaskFight::fightFast()
{
    if (Global::player->vipLev < kFastFightVip && !Global::player->isTemporaryVIP3())
        return Global::viewManager->floatTip("VIP 3 ขึ้นไปถึงใช้ได้");
    isFastFight = true;
    checkAndStart();
}

void AdventureTaskFight::checkAndStart()
{
    std::vector<Ref<HeroData>> fighters;
    for (const auto& cell : ownCells_) {
        // Open slots hold a record with championId 0 and untouched cells hold none, so both are
        // passed over.
        if (cell->data() && cell->data()->championId > 0)
            fighters.push_back(cell->data());
    }
    // all_of is true for an empty list, which is why emptiness is tested on its own.
    if (fighters.empty() || !std::ranges::all_of(fighters, [](const auto& hero) { return hero->isNormal(); })) {
        // No fight follows, so the choice that fightFast() made is taken back.
        isFastFight = false;
        return toast(
            fighters.empty() ? "functions.adventure.AdventurekFight_8" : "functions.adventure.AdventurekFight_7");
    }

    // From here on the list is no longer the line-up but the heroes worth offering for practice:
    // experience full, level not yet at its maximum, and neither required by the story nor the
    // player's character.
    std::erase_if(fighters, [](const Ref<HeroData>& hero) {
        return hero->isFightNeed || hero->isPlayer() || !hero->checkExpFull() || hero->checkLevelMax();
    });
    if (fighters.empty() || PracticeBox::unShow)
        return startFight();
    // Going on starts the fight; going back reloads this screen, so that heroes sent to practice
    // meanwhile are taken into account.
    Global::viewManager->addPopUp(
        Screen::PracticeBox, PracticeOffer{&startFight, then([this] { show({}); }), fighters});
}

} // namespace vaq

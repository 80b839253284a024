/*
 * Runs the line-up panel before a fight. setView builds both columns once and leaves the panel
 * hidden; show() fills it from the current event, and the slot picker comes back through the other
 * show with its record. That record goes to the server, and the reply updates the cells and the
 * active heroes. The fight button closes the panel and hands over to MeetManager, whose answer
 * starts the battle. Slots count from 0 here but from 1 in hero states, in fightPosition and in
 * the server call.
 */
#include "features/meet/MeetFight.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerMeet.h"
#include "data/manager/ManagerMonster.h"
#include "data/player/Player.h"
#include "features/lineUp/ChangeHeroData.h"
#include "features/meet/MeetManager.h"
#include "ui/ViewBase.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Point kOwnColumn{48, 132};
constexpr Point kFoeColumn{392, 132};
constexpr double kRowGap = 146;
} // namespace

void MeetFight::setView(const Ref<UI>& view)
{
    view_ = view;
    addChild(makeDimmer());
    addChild(view_);
    change_ = make<ChangeHeroData>();
    for (int slot = 0; slot < kSlots; ++slot) {
        own_[slot] = view_->add<HeroItem>();
        own_[slot]->spaceIndex = slot;
        own_[slot]->setPosition(kOwnColumn.x, kOwnColumn.y + slot * kRowGap);
        onTouchEnd(own_[slot], this, [this, slot] {
            // The picker gets all four cells besides the touched one, since a change may concern
            // more than one slot.
            change_->openPicker(Screen::MeetView, own_[slot], {own_.begin(), own_.end()});
        });
        foes_[slot] = view_->add<GridLife>();
        foes_[slot]->setPosition(kFoeColumn.x, kFoeColumn.y + slot * kRowGap);
    }
    onTouchEnd(view_->child("btnFight"), this, &MeetFight::fight);
    setVisible(false);
}

// With level 20, "100,200;7" gives {120, 220}: the part after ";" is dropped, and the level is
// added with saturation, so a huge id cannot overflow.
std::vector<int> MeetFight::foesOf(const std::string& param, int playerLevel)
{
    std::vector<std::string> ids = split(split(param, ";").front(), ",");
    // Only ever cuts the list; a bare resize to kSlots would pad a short one with empty ids, which
    // would become foes.
    ids.resize(std::min<size_t>(ids.size(), kSlots));
    std::vector<int> foes;
    for (const std::string& id : ids)
        foes.push_back(satAdd(toInt(id), playerLevel));
    return foes;
}

void MeetFight::show()
{
    const auto event = ManagerMeet::meetEvent.at(MeetManager::currentEventId());
    const std::vector<int> foes = foesOf(event ? event->param : "", Global::player->level);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots past the end of the list, and ids without a monster, are cleared, so no foe of an
        // earlier fight stays on show.
        const auto monster = slot < std::ssize(foes) ? ManagerMonster::getMonsterModel(foes[slot]) : nullptr;
        if (monster)
            foes_[slot]->showLife(monster->resources + ".png", monster->name, monster->level, monster->fiveElem);
        else
            foes_[slot]->clear();
    }
    refreshLineUp();
    showTitles();
    setVisible(true);
}

void MeetFight::show(const Ref<ChangeHeroData>& record)
{
    // Kept in the member because onSlotChanged reads it when the reply arrives.
    change_ = record;
    Service::Instance().champion_toggleActive(
        then(&MeetFight::onSlotChanged), change_->unitName(), change_->position + 1);
    refreshLineUp();
    showTitles();
}

void MeetFight::showTitles()
{
    const int current = MeetManager::currentEventId();
    view_->child("zaoyu")->setVisible(current == kAmbush);
    view_->child("gaoren")->setVisible(current == kMaster);
    view_->child("zei")->setVisible(current == kThief);
}

void MeetFight::refreshLineUp()
{
    ManagerHero::refreshActiveHeroData(then([this] {
        for (const Ref<HeroData>& hero : ManagerHero::playerActiveHero.values()) {
            // State 3 fills own_[2]; a state outside 1 to 4 has no cell here.
            if (hero && hero->state >= 1 && hero->state <= kSlots)
                own_[hero->state - 1]->showData(hero);
        }
    }));
}

void MeetFight::onSlotChanged(const std::string& text)
{
    const Value reply = Parser::parse(text);
    // A refusal leaves the cells and the stored position untouched.
    if (reply["state"].toInt() == 0)
        return Global::viewManager->floatTip(getLang("functions.meet.MeetFight_0"));
    change_->applyToCells(make<HeroData>());
    if (change_->heroData->championId == Global::player->playerId)
        Global::player->fightPosition = change_->position + 1;
    ManagerHero::refreshActiveByData(reply["champions"]);
}

void MeetFight::fight()
{
    close();
    MeetManager::processEvent(0, 0);
}

void MeetFight::close()
{
    // refreshLineUp writes only the occupied slots, so a slot emptied since the last showing
    // relies on this reset.
    for (const Ref<HeroItem>& cell : own_)
        cell->reset();
    setVisible(false);
}

} // namespace vaq

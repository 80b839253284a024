/*
 * Fills the player's row from the arena reply and lets the player change the line-up and look into
 * the element bonuses. showUI must run first: it binds the row and builds the hero cells that show
 * then fills from the comma-separated champions text. A tap hands the cell to the shared change
 * record, which opens the picker. The reply to that change comes back through changeHeroSpace, and
 * only an accepted one is applied to the cells.
 */
#include "features/arena/BootomItem.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "data/manager/ManagerHero.h"
#include "data/player/Player.h"
#include "features/arena/ArenaItem.h"

namespace vaq {
namespace {
constexpr double kSlotScale = 0.8;
constexpr int kPointsPerShown = 100;
} // namespace

void BootomItem::showUI(const Ref<UI>& group)
{
    skin = group; // the group stays in the challenge layout, where it is
    isNeedSkin = false;
    row_ = group->group("row");
    row_->child("btn_fight")->setVisible(false);
    row_->child("img_bar")->setVisible(false);
    for (int slot = 0; slot < ArenaItem::kSlots; ++slot) {
        const Ref<Node> place = row_->child("cell_" + std::to_string(slot));
        const auto item = row_->add<HeroItem>();
        item->setName("slot_" + std::to_string(slot));
        item->setPosition(place->x(), place->y());
        item->setScale(kSlotScale);
        item->spaceIndex = slot;
        // The whole row goes along with the tapped cell. slots_ is read at the tap, not here, so
        // the picker gets every cell and not just those built so far.
        item->tapped.connect(this, [this, item] { change_->openPicker(Screen::ArenaView, item, slots_); });
        slots_.push_back(item);
    }
    for (int element = 1; element <= 5; ++element) {
        // The element is captured by value, since the tap comes long after the loop has moved on.
        const auto open = [element] {
            Global::viewManager->show(Screen::PropertyAddView, Value::object({{"type", 1}, {"fType", element}}));
        };
        for (const char* prefix : {"t_", "f_"}) {
            const Ref<Node> part = row_->child(prefix + std::to_string(element));
            part->setTouchable(true);
            part->tapped.connect(this, open);
        }
    }
}

void BootomItem::show(const ViewData& data)
{
    const Value& info = data.value();
    row_->text("txt_rank")->setText(ArenaItem::getNewTopNum(info["topNum"].toInt()));
    row_->text("txt_score")->setText("+" + info["scoreAdt"].toText());

    std::vector<std::string> lineUp = split(info["champions"].toText(), ",");
    // Pads a short line-up with "0", the mark of an empty slot, and cuts a long one, so that each
    // cell has exactly one entry: "7,0" becomes "7", "0", "0" and so on.
    lineUp.resize(slots_.size(), "0");
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        const std::string& unit = lineUp[slot];
        // The player's own figure has no entry among the heroes, so a record is made from the
        // player's current data.
        if (unit == HeroData::TYPE_PLAYER) {
            const auto player = make<HeroData>();
            player->importDataByPlayer();
            slots_[slot]->showData(player);
        } else if (const auto hero = ManagerHero::playerHero.at(toInt(unit)); unit != "0" && hero) {
            slots_[slot]->showData(hero);
        } else {
            slots_[slot]->reset();
        }
    }

    // The order is that of the element numbers in the layout: index 0, metal, goes to t_1 and
    // index 4, earth, to t_5. 1200 points are shown as 12.
    const double points[] = {Global::player->metalPoint, Global::player->woodPoint, Global::player->waterPoint,
        Global::player->firePoint, Global::player->earthPoint};
    for (int element = 0; element < 5; ++element) {
        row_->text("t_" + std::to_string(element + 1))
            ->setText(std::to_string(toInt64(points[element] / kPointsPerShown)));
    }
    skin->text("txt_bonus")->setText(getLang("functions.arena.newArena.BootomItem_1") + info["scoreAdt"].toText());
}

void BootomItem::changeHeroSpace(const Value& reply)
{
    // On any other state the cells keep the line-up they had.
    if (reply["state"].toInt() != 1) {
        Global::viewManager->alert(getLang("functions.arena.newArena.BootomItem_0"));
        return;
    }
    change_->applyToCells();
}

} // namespace vaq

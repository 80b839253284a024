/*
 * Lets the player swap the item in one equipment slot and see the effect beforehand. show fills
 * the left side from the slot and lists the candidates, choose previews the tapped one on the
 * right side, and confirm sends both item ids. Nothing in the player's data changes until
 * onToggled gets a positive reply; it then updates the equipment records, the slot cell and the
 * derived properties, and tells the owner through SuccessCallback. The panel is hidden and shown
 * again, not rebuilt, so show has to reset what the last use left behind.
 */
#include "features/roleInfo/ChangeEquipView.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/Entries.h"
#include "data/manager/ManagerProp.h"
#include "data/manager/ManagerSkill.h"
#include "data/player/Player.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ItemTouchEvent.h"
#include "ui/widgets/ToggleTextButton.h"

namespace vaq {
namespace {
constexpr double kTargetShift = 445;
constexpr double kDimmerAlpha = 0.6;
constexpr int kWorn = 1;

constexpr int kPatchStep = 3007;
constexpr int kChosenStep = 3008;
constexpr int kOkStep = 3009;
constexpr int kSentStep = 3010;

constexpr std::array<const char*, RoleStats::kCount> kStatNames{
    "txt_hp", "txt_atk", "txt_speed", "txt_def", "txt_crit", "txt_hit", "txt_resistance", "txt_evade"};

// Null for a missing cell as well as for one without an item, so callers handle an empty slot and
// no slot alike.
Ref<EquipmentTemplate> templateOf(const Ref<EquipItem>& cell)
{
    return cell && cell->holdsItem() ? ManagerProp::getEquipModel(cell->equipId) : nullptr;
}

Ref<SkillTemplate> skillOf(const EquipmentTemplate& row)
{
    // The skill id packs two numbers, and the skill is looked up by both. An empty id means an
    // item without a skill.
    const Entry entry(row.skillId);
    return row.skillId.empty() ? nullptr : ManagerSkill::getSkill(entry.number(0), entry.number(1));
}
} // namespace

void ChangeEquipView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    Global::viewManager->popupAddBg(this, kDimmerAlpha);

    source_.group = skin->group("propertyGroup");
    okBtn_ = makeTextButton(skin, "txt_ok", "btn_ok");
    okBtn_->tapped.connect(this, &ChangeEquipView::confirm);
    makeTextButton(skin, "txt_cancel", "btn_cancel")->tapped.connect(this, &ChangeEquipView::close);

    target_.group = source_.group->clone();
    target_.group->setPosition(source_.group->position() + Point{kTargetShift, 0});
    // Inserted at the place of the OK button, which moves up by one and so stays in front of the
    // copied group.
    skin->addChildAt(target_.group, skin->childIndex(skin->child("btn_ok")));
    for (Side* side : {&source_, &target_}) {
        side->stats = statTexts(*side->group, kStatNames);
        side->group->group("skillDetail")->setVisible(false);
        side->group->text("txt_skill")->setUnderline(true);
        // Each side gets its own listeners after the copy is made, so a tap on a skill name opens
        // the detail of that side.
        listenToSkill(*side);
    }
    for (int n = 1; n <= RoleStats::kCount; ++n) {
        skin->child("up" + std::to_string(n))->setVisible(false);
        skin->child("down" + std::to_string(n))->setVisible(false);
    }

    // The "list" child is a placeholder: it gives the tiles their size, position and depth. All
    // three are read before it is removed.
    const auto mark = skin->child("list");
    list_ = makeEquipTiles(mark->width(), mark->height());
    list_->setPosition(mark->position());
    skin->addChildAt(list_, skin->childIndex(mark));
    mark->removeFromParent();
    ItemTouchEvent::listen(list_, this, [this](ItemTouchEvent& event) {
        if (const auto cell = event.target.as<EquipItem>())
            choose(cell);
    });

    const auto patch = skin->child("img_patch");
    patch->setVisible(false);
    HardGuideManager::registerTarget(kPatchStep, patch);
    HardGuideManager::registerTarget(kOkStep, okBtn_->getGuidePatch());
}

void ChangeEquipView::listenToSkill(Side& side)
{
    const Ref<UI> group = side.group;
    group->text("txt_skill")->tapped.connect(this, [group] {
        const auto panel = group->group("skillDetail");
        panel->setVisible(!panel->visible());
    });
    group->group("skillDetail")->tapped.connect(this, [group] { group->group("skillDetail")->setVisible(false); });
}

EquipRecords ChangeEquipView::candidatesFor(int type)
{
    EquipRecords candidates;
    for (const auto& [tid, record] : Global::player->equipments) {
        // Records of the right type with an equipId of 0 are left out, as they stand for no item.
        if (record->type == type && record->equipId > 0)
            candidates.push_back(make<EquipData>(*record));
    }
    sortCandidates(candidates);
    return candidates;
}

void ChangeEquipView::show(const Ref<EquipItem>& slot)
{
    okBtn_->setEnabled(false);
    sourceItem_ = slot;
    // Forgets the candidate of the last use, so confirm does nothing until a new one is tapped.
    // The slot itself must not be null, since its type picks the candidates.
    selectingItem_ = nullptr;
    const RoleStats now = RoleStats::own();
    showSide(
        source_, templateOf(slot), now, "functions.roleInfo.ChangeEquipView_4", "functions.roleInfo.ChangeEquipView_3");
    showSide(target_, nullptr, now, "", "");
    for (int n = 1; n <= RoleStats::kCount; ++n) {
        skin->child("up" + std::to_string(n))->setVisible(false);
        skin->child("down" + std::to_string(n))->setVisible(false);
    }
    list_->stopScrolling();
    list_->setItems(candidatesFor(slot->type));
    list_->setScroll(0, 0);
    list_->setSelectedIndex(-1);
    setVisible(true);
}

void ChangeEquipView::showSide(
    Side& side, const Ref<EquipmentTemplate>& row, const RoleStats& stats, const char* nameKey, const char* skillKey)
{
    // The text reads name, opening bracket, quality, then the language text, so a closing bracket
    // has to come from that text. Without a row the name is empty, while the stats are still
    // shown.
    side.group->text("txt_name")->setText(row ? row->name + "(" + std::to_string(row->quality) + getLang(nameKey) : "");
    showStats(side.stats, stats, wholePercent);
    const auto skill = row ? skillOf(*row) : nullptr;
    const auto detail = side.group->group("skillDetail");
    side.group->text("txt_skill")
        ->setText(skill ? skill->name + " Lv" + std::to_string(skill->level) + getLang(skillKey) : "");
    detail->text("txt_effect")->setText(skill ? skill->effect : "");
    // An open detail closes when there is no skill to describe; with a skill it stays as the
    // player left it.
    if (!skill)
        detail->setVisible(false);
}

void ChangeEquipView::choose(const Ref<EquipItem>& candidate)
{
    selectingItem_ = candidate;
    const auto chosen = templateOf(candidate);
    if (!chosen)
        return;
    const auto worn = templateOf(sourceItem_);
    // An empty slot counts as zero stats, so the difference is then the whole item. If the worn
    // item gives 30 attack and the chosen one 45, the difference is 15: own attack of 200 previews
    // as 215 with the up mark. An equal stat shows neither mark.
    const RoleStats difference = RoleStats::of(*chosen) - (worn ? RoleStats::of(*worn) : RoleStats{});
    showSide(target_, chosen, RoleStats::own() + difference, "functions.roleInfo.ChangeEquipView_2",
        "functions.roleInfo.ChangeEquipView_1");
    for (int n = 1; n <= RoleStats::kCount; ++n) {
        // The marks are numbered from 1 and the values from 0, so up1 and down1 belong to
        // values[0].
        const double d = difference.values[n - 1];
        skin->child("up" + std::to_string(n))->setVisible(d > 0);
        skin->child("down" + std::to_string(n))->setVisible(d < 0);
    }
    // Worn items are listed too and can be previewed, but a candidate with an idx of 0 or more
    // cannot be confirmed.
    okBtn_->setEnabled(candidate->idx < 0);
    HardGuideManager::startGuideStep(kChosenStep);
}

void ChangeEquipView::confirm()
{
    if (!sourceItem_ || !selectingItem_)
        return;
    Service::Instance().equip_toggleEquip(then(&ChangeEquipView::onToggled), sourceItem_->tid, selectingItem_->tid);
    HardGuideManager::startGuideStep(kSentStep);
}

void ChangeEquipView::onToggled(const std::string& reply)
{
    const Value answer = Parser::parse(reply);
    // On any other state the alert is shown, the panel stays open and the records keep their
    // values.
    if (answer["state"].toInt() != kWorn) {
        Global::viewManager->alert(getLang("functions.roleInfo.ChangeEquipView_0"));
        return;
    }
    close();
    Player& player = *Global::player;
    const auto slot = sourceItem_;
    // The slot's old tid and holdsItem() must be read before setData below gives the cell the new
    // item. A real item stays in the player's equipment, marked as taken off with -1; the record
    // behind an empty slot is erased.
    if (const auto old = player.equipments.find(slot->tid); old != player.equipments.end()) {
        if (slot->holdsItem())
            old->second->equipIdx = -1;
        else
            player.equipments.erase(old);
    }
    const auto info = make<EquipData>();
    info->fromData(answer["info"]);
    slot->setData(*info);
    // The list works on copies, so the player's own record of the chosen item has to be updated
    // here as well.
    if (const auto chosen = player.equipments.find(info->tid); chosen != player.equipments.end())
        chosen->second->fromData(answer["info"]);
    // Runs after both records have changed and before the callback, so the owner is told once the
    // properties have been worked out again.
    player.initEquipProperty();
    call(SuccessCallback, slot);
}

void ChangeEquipView::close()
{
    // Also serves the cancel button. The slot and the chosen cell are kept, and the next show
    // replaces them.
    setVisible(false);
    for (Side* side : {&source_, &target_}) {
        const auto detail = side->group->group("skillDetail");
        detail->setVisible(false);
        detail->text("txt_effect")->setText("");
    }
}

} // namespace vaq

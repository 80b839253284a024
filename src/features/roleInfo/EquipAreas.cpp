/*
 * Fills two text areas from the equipment cell that is passed to both fromEquipItem methods. The
 * first area shows itself for a cell whose item has a template row, the second for a cell whose id
 * is the locked marker, so at most one is visible for a given cell. In both classes setView has to
 * run first: it stores the group and saves label text that later calls combine with new values.
 */
#include "features/roleInfo/EquipAreas.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "data/Entries.h"
#include "data/manager/ManagerPlayer.h"
#include "data/manager/ManagerProp.h"
#include "data/manager/ManagerSkill.h"
#include "data/player/Player.h"
#include "features/roleInfo/EquipItem.h"
#include "features/roleInfo/RoleFigures.h"

#include <algorithm>
#include <fmt/format.h>

namespace vaq {
namespace {
// Indexed by type minus one, and the key suffixes run backwards: type 1 takes UnlockTextarea_3 and
// type 4 takes UnlockTextarea_0.
constexpr const char* kUnlockTitleKeys[] = {"functions.roleInfo.UnlockTextarea_3",
    "functions.roleInfo.UnlockTextarea_2", "functions.roleInfo.UnlockTextarea_1",
    "functions.roleInfo.UnlockTextarea_0"};

void setShown(const UI& group, std::initializer_list<const char*> names, bool visible)
{
    for (const char* name : names)
        group.child(name)->setVisible(visible);
}
} // namespace

void LvUpTextarea::setView(const Ref<UI>& group)
{
    view_ = group;
    // The label's initial text is kept because fromEquipItem overwrites the label; a second
    // setView on the same group would save an already filled text as the prefix.
    needLevelPrefix_ = view_->text("txt_needLevel")->text();
    for (const char* line : {"txt_skill", "txt_nextSkill"})
        view_->text(line)->setUnderline(true);
    view_->text("txt_skill")->tapped.connect(this, [this] { togglePanel("effect", "nextEffect"); });
    view_->text("txt_nextSkill")->tapped.connect(this, [this] { togglePanel("nextEffect", "effect"); });
    for (const char* panel : {"effect", "nextEffect"})
        view_->child(panel)->tapped.connect(this, [this, panel] { view_->child(panel)->setVisible(false); });
    view_->setVisible(false);
}

// Closing the other panel first keeps the two from being open together; a second tap on the same
// line closes its own panel.
void LvUpTextarea::togglePanel(const char* panel, const char* other)
{
    view_->child(other)->setVisible(false);
    view_->child(panel)->setVisible(!view_->child(panel)->visible());
}

// The comparison is strict, as an item at its limit needs a higher one. With a template level of
// 20, and limits of 20 at role level 29 and 21 at 30, a viewer at 25 gets 30. Role levels without
// a row are skipped.
int LvUpTextarea::neededRoleLevel(int type, int templateLevel)
{
    const int own = Global::player->level;
    const int rows = static_cast<int>(ManagerPlayer::roleLevelTable.size());
    // Levels below the first have no row: a reply's level far below it would walk billions of them.
    for (int level = std::max(own, 0); level < rows; ++level) {
        const auto row = ManagerPlayer::getRoleLevelModel(RoleLevelTemplate::idOf(level));
        if (row && levelLimit(*row, type) > templateLevel)
            return row->level;
    }
    return own;
}

void LvUpTextarea::fromEquipItem(const Ref<EquipItem>& cell)
{
    setShown(*view_, {"effect", "nextEffect"}, false);
    const auto row = cell && cell->holdsItem() ? ManagerProp::getEquipModel(cell->equipId) : nullptr;
    // A positive id without a template row hides the area as well, so the code below can rely on
    // row.
    view_->setVisible(static_cast<bool>(row));
    if (!row)
        return;

    view_->text("txt_exp")->setText(cell->isMaxed ? "MAX" : fmt::format("{}/{}", cell->exp, row->lvUpNeedExp));
    view_->text("txt_needLevel")
        ->setText(needLevelPrefix_ + std::to_string(neededRoleLevel(cell->type, row->level))
            + getLang("functions.roleInfo.LvUpTextarea_2"));
    setShown(*view_, {"txt_needLevel", "title_needLevel", "bg_needLevel"}, cell->isLimited && !cell->isMaxed);
    view_->text("txt_comment")->setText(row->comment);
    view_->text("txt_nextComment")->setText(row->nextComment);
    setShown(*view_, {"txt_nextComment", "title_nextComment"}, !cell->isMaxed);

    showSkill("txt_skill", "effect", row->skillId, "functions.roleInfo.LvUpTextarea_1");
    // A maxed item has no next row, and the empty id passed for it makes showSkill hide the line.
    const auto next = cell->isMaxed ? nullptr : ManagerProp::getEquipModel(row->nextId);
    showSkill("txt_nextSkill", "nextEffect", next ? next->skillId : "", "functions.roleInfo.LvUpTextarea_0");
}

void LvUpTextarea::showSkill(const char* line, const char* panel, const std::string& skillId, const char* key)
{
    const Entry entry(skillId);
    const auto skill = skillId.empty() ? nullptr : ManagerSkill::getSkill(entry.number(0), entry.number(1));
    view_->child(line)->setVisible(static_cast<bool>(skill));
    if (!skill)
        return;
    view_->text(line)->setText(skill->name + " Lv" + std::to_string(skill->level) + getLang(key));
    view_->group(panel)->text("txt_effect")->setText(skill->effect);
}

void UnlockTextarea::setView(const Ref<UI>& group)
{
    view_ = group;
    titleSuffix_ = view_->text("txt_title")->text();
    view_->text("txt_condition")->setText("");
    view_->setVisible(false);
}

void UnlockTextarea::fromEquipItem(const Ref<EquipItem>& cell)
{
    const bool isLocked = cell && cell->equipId == EquipItem::kLocked;
    view_->setVisible(isLocked);
    if (!isLocked)
        return;
    const bool isKnownType = cell->type >= 1 && cell->type <= 4;
    view_->text("txt_title")->setText((isKnownType ? getLang(kUnlockTitleKeys[cell->type - 1]) : "") + titleSuffix_);

    std::string condition = getLang("functions.roleInfo.UnlockTextarea_5");
    for (const auto& row : ManagerPlayer::roleLevelTable.values()) {
        // The first row in table order that opens this slot index supplies the level; without one
        // the default text set above stays.
        if (row->unlockEquipHole == cell->idx) {
            condition = getLang("functions.roleInfo.UnlockTextarea_4") + std::to_string(row->level);
            break;
        }
    }
    view_->text("txt_condition")->setText(condition);
}

} // namespace vaq

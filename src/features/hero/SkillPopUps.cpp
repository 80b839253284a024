/*
 * Fills the two skill pop-ups with their texts. Both sit centred over the dimmer and close
 * themselves: SkillDetail on any touch, SkillUpgrade by its button.
 */
#include "features/hero/SkillPopUps.h"

#include "core/Lang.h"
#include "data/manager/ManagerSkill.h"
#include "ui/widgets/Buttons.h"

#include <fmt/format.h>

namespace vaq {

void SkillDetail::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    onTouchEnd(this, this, &ViewBase::removePopUp);
}

void SkillDetail::show(const ViewData& data)
{
    const auto skill = data.record<SkillTemplate>();
    if (!skill)
        return;
    // A skill at level 0 borrows name and description from its level 1 row, while the number shown
    // stays 0. Without such a row its own texts are used.
    const auto firstLevel = skill->level == 0 ? ManagerSkill::getSkill(skill->id, 1) : nullptr;
    const SkillTemplate& texts = firstLevel ? *firstLevel : *skill;
    skin->text("txt_name")
        ->setText(fmt::format("{} {}{}", texts.name, skill->level, getLang("functions.hero.SkillDetail_0")));
    skin->text("txtDetail")->setText(texts.comment + "\n" + texts.effect);
}

void SkillUpgrade::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    makeTextButton(skin, "btn_txt", "btn_img")->released.connect(this, &ViewBase::removePopUp);
}

void SkillUpgrade::show(const ViewData& data)
{
    // The list is read by position: [true, 12, 3] gives the success texts, the name of skill 12
    // and level 3. The name comes from the level 1 row whatever the level, and stays empty if
    // there is no such row.
    const Value& outcome = data.value();
    const bool isSuccess = outcome[0].toBool();
    const auto skill = ManagerSkill::getSkill(outcome[1].toInt(), 1);
    skin->text("txt_title")
        ->setText(getLang(isSuccess ? "functions.hero.SkillUpgrade_4" : "functions.hero.SkillUpgrade_2"));
    skin->text("txt_result")
        ->setText(getLang(isSuccess ? "functions.hero.SkillUpgrade_3" : "functions.hero.SkillUpgrade_1"));
    skin->text("txt_name")->setText(skill ? skill->name : "");
    skin->text("txt_level")->setText(outcome[2].toText() + getLang("functions.hero.SkillUpgrade_0"));
}

} // namespace vaq

/*
 * Splits a skill's effects over the two parts of a layout block. For a skill at level 0, the next
 * level's effect moves into the first part and the second is hidden.
 */
#include "features/hero/GroupEffectControl.h"

#include "data/template/SkillTemplate.h"
#include "ui/layout/Parts.h"

namespace vaq {

GroupEffectControl::GroupEffectControl(const Ref<UI>& group)
    : view(group)
{
}

void GroupEffectControl::show(const Ref<SkillTemplate>& skill, const Ref<SkillTemplate>& nextSkill) const
{
    const bool isLearnt = skill->level > 0;
    const std::string following = nextSkill ? nextSkill->effect : "";
    const std::string now = isLearnt ? skill->effect : following;
    const std::string next = isLearnt ? following : "";

    // A learnt skill keeps the block even if its effect is empty.
    view->setVisible(isLearnt || !now.empty());
    view->text("nowText")->setText(now);
    view->text("nextText")->setText(next);
    view->child("now")->setVisible(!now.empty());
    setPartsVisible(view, {"next", "nextLine", "nextText"}, !next.empty());
}

} // namespace vaq

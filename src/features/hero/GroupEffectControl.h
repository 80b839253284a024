// The block that tells what a skill does now and at its next level.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {

struct SkillTemplate;

class GroupEffectControl : public Object {
public:
    explicit GroupEffectControl(const Ref<UI>& group);

    const Ref<UI> view;

    /// A skill that is not learnt yet shows what its first level does.
    void show(const Ref<SkillTemplate>& skill, const Ref<SkillTemplate>& nextSkill) const;
};

} // namespace vaq

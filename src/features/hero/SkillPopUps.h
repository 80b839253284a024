// The two small pop-ups about one skill.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

/// What a skill does. Shown with its SkillTemplate; any touch closes it.
class SkillDetail : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
};

/// How an attempt went. Shown with the list [isSuccess, skillId, level]; no screen opens it.
class SkillUpgrade : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
};

} // namespace vaq

// What the playback needs of a skill.
#pragma once

#include "data/template/SkillTemplate.h"

namespace vaq {

struct SkillModel : Object {
    static constexpr int kReflectId = 300001;
    static constexpr int kSubstituteId = 300041;

    int id = 0;
    std::string name;
    std::string MovStr; ///< its effect atlas
    std::string FontName; ///< the caption atlas of a full-screen skill
    int range = 1; ///< 0: cast from the centre of the field
    int actionRes = 0;
    int effectIndex = 0; ///< the caster's pose
    int isFull = 0;
    std::string musicUrl;

    /// Without a row everything keeps its default.
    explicit SkillModel(const Ref<SkillTemplate>& row);
    static Ref<SkillModel> of(int skillId);

    bool isFullScreen() const { return isFull == 1; }
    /// The caster closes in with a second move, and the skill's name is not shown.
    bool isCloseCombat() const { return actionRes == 2; }
};

} // namespace vaq

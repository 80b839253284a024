// The effect of a skill cast at the opening of a wave: its cast and its missile, at one rate whatever the speed.
#pragma once

#include "features/war/play/SkillEffect.h"

namespace vaq {

class SkillBuff : public SkillEffect {
public:
    static constexpr double FramCount = 24;
    using Done = std::function<void(const Ref<HeroMov>& caster)>;

    SkillBuff(const Ref<SkillModel>& skill, const Ref<HeroMov>& caster, const Actors& receivers, Done onEnd);

    /// In seconds; one frame more than it plays.
    double getNeedTime() const { return allFrame_ / FramCount; }
    /// It leaves the field by itself.
    void runSkill() { startPhase(kCast); }

private:
    void onPhaseEnd(Phase phase) override;

    Ref<HeroMov> caster_;
    Done onEnd_;
    int allFrame_ = 0;
};

} // namespace vaq

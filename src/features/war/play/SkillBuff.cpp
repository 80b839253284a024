/*
 * Plays a skill's cast and then its missile, hands the caster to the callback when the missile's
 * clip ends, and takes itself off the field.
 */
#include "features/war/play/SkillBuff.h"

#include "core/Lang.h"

namespace vaq {

SkillBuff::SkillBuff(const Ref<SkillModel>& skill, const Ref<HeroMov>& caster, const Actors& receivers, Done onEnd)
    : caster_(caster)
    , onEnd_(std::move(onEnd))
{
    useSkill(skill, [&] { return getLang("functions.war.views.SkillBuff_0") + skill->MovStr; });
    makeClips(caster, receivers, {FramCount, FramCount}, false, atlas_ && atlas_->misIsFull != 0);
    allFrame_ = clipOf(kCast).numFrames() + clipOf(kMissile).numFrames() + 1;
}

void SkillBuff::onPhaseEnd(Phase phase)
{
    if (phase == kCast) {
        startSuccessor(phase);
        return releasePhase(phase);
    }
    // Moved out first, so that it can run only once.
    call(std::exchange(onEnd_, {}), caster_);
    dispose();
}

} // namespace vaq

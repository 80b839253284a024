/*
 * Builds the clips of a skill's cast, missile and hits and plays them phase by phase. The atlas
 * must be chosen by useSkill before makeClips, since the clips take their frames and scale from
 * it. Once a phase is started, its end comes back through onPhaseEnd, where the subclass decides
 * what follows.
 */
#include "features/war/play/SkillEffect.h"

#include "core/Global.h"
#include "features/war/model/WarModel.h"
#include "features/war/resources/SkillManager.h"

namespace vaq {
namespace {
constexpr const char* kFramePrefixes[] = {"cas", "mis", "hit"};
constexpr double kExtraScale = 0.1;
} // namespace

void SkillEffect::useSkill(const Ref<SkillModel>& skill, const std::function<std::string()>& toast)
{
    skillMD = skill;
    atlas_ = SkillManager::getSkillAtls(skill->MovStr);
    if (atlas_)
        return;
    Global::viewManager->floatTip(toast());
    atlas_ = SkillManager::defaultSkill.skillSkin;
    if (atlas_)
        skillMD = SkillManager::defaultSkill.skillModel;
}

void SkillEffect::makeClips(
    const Ref<HeroMov>& caster, const Actors& receivers, Rates rates, bool hasHitArt, bool isMissileFull)
{
    hasStartedSuccessor_ = {};
    phases_ = {};
    phases_[kCast].push_back(makeCue(kCast, caster, rates.cast, true, kExtraScale));
    phases_[kMissile].push_back(makeCue(kMissile, caster, rates.missile, true, isMissileFull ? 0 : kExtraScale));
    for (const Ref<HeroMov>& receiver : receivers)
        phases_[kHit].push_back(makeCue(kHit, receiver, rates.cast, hasHitArt, kExtraScale));
}

SkillEffect::Cue SkillEffect::makeCue(
    Phase phase, const Ref<HeroMov>& actor, double fps, bool hasArt, double extraScale)
{
    std::vector<Ref<Texture>> frames;
    if (atlas_ && hasArt)
        frames = atlas_->getTextures(kFramePrefixes[phase]);
    if (frames.empty())
        frames.emplace_back(); // one empty frame, so that the phase ends

    const auto clip = make<MovieClipSkill>(frames, fps);
    clip->setName(kFramePrefixes[phase]);
    clip->setLoop(false);
    clip->anType = phase;
    const double scale = (atlas_ ? atlas_->scaleXY : 1) + extraScale;
    // The art strikes to the right, so a caster on the left is shown as drawn and one on the right
    // is flipped. For hits it is the reverse: flipped when the receiver is on the left.
    const bool isMirrored = WarModel::isLeft(actor->wzIndex) == (phase == kHit);
    clip->setScale(isMirrored ? -scale : scale, scale);
    if (phase != kHit) {
        const int hitFrame = !atlas_ ? 0 : phase == kCast ? atlas_->hitFrame : atlas_->hitFrame_2;
        // Counted from 0 here: a setting of 5 gives 4, and 0 means the last frame, 11 of 12.
        clip->hitFrame = (hitFrame != 0 ? hitFrame : clip->numFrames()) - 1;
        clip->SetCallFun(then([this, phase] { startSuccessor(phase); }));
    }
    return {clip, actor};
}

void SkillEffect::startPhase(Phase phase)
{
    if (isPhaseOver(phase))
        return;
    // The first clip speaks for the whole phase; the hit clips share their frames and rate.
    clipOf(phase).completed.connect(this, [this, phase] { onPhaseEnd(phase); });
    for (const Cue& cue : phases_[phase]) {
        show(phase, cue);
        cue.clip->play();
    }
}

void SkillEffect::startSuccessor(Phase phase)
{
    if (phase != kHit && !std::exchange(hasStartedSuccessor_[phase], true))
        startPhase(static_cast<Phase>(phase + 1));
}

void SkillEffect::show(Phase, const Cue& cue)
{
    cue.clip->setPosition(cue.actor->position());
    addChild(cue.clip);
}

void SkillEffect::releasePhase(Phase phase)
{
    // The list is emptied before the clips are touched, so the phase already counts as over while
    // they are removed.
    for (const Cue& cue : std::exchange(phases_[phase], {})) {
        cue.clip->stop();
        cue.clip->removeFromParent();
    }
}

void SkillEffect::dispose()
{
    // Leaving the parent may drop the last reference, so one is held until the end.
    const Ref<SkillEffect> held(this);
    for (const Phase phase : {kCast, kMissile, kHit})
        releasePhase(phase);
    atlas_ = nullptr;
    removeFromParent();
}

} // namespace vaq

/*
 * Plays one action as a script of steps, each with a cast, a missile and a hit phase.
 * initSkillAnimation builds the script and prepares the first step, and must run before runSkill,
 * which starts the cast. The end of a phase arrives in onPhaseEnd, which starts the following
 * phase, the next step or the finish. A step leaves script_ when it is set up, so an empty script_
 * means that the last step is playing, and only that one deals out damage.
 */
#include "features/war/play/SkillAnimation.h"

#include "core/Config.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "features/war/field/SkillsLayer.h"
#include "features/war/model/WarModel.h"
#include "features/war/resources/SkillManager.h"

namespace vaq {
namespace {
constexpr double kBaseFps = 24;
constexpr double kTimeLimitGrace = 0.2;
// A full-screen missile waits until its caption has this many frames left, but at least the shortest wait.
constexpr int kCaptionOverlap = 15;
constexpr int kShortestWait = 10;
} // namespace

void SkillAnimation::initSkillAnimation(const Ref<SkillModel>& skill, const Ref<HeroMov>& caster,
    const Actors& receivers, Callback onEnd, const Ref<RoundM>& action, const Ref<HeroMov>& partner)
{
    onEnd_ = std::move(onEnd);
    action_ = action;
    partner_ = partner;
    script_ = {{!action->isQkdly, false, {skill, caster, receivers}}};
    // A reflected skill takes three steps: the skill flies at its targets, the first target
    // answers with the reflecting skill, and the original skill then flies from that target at its
    // caster. It therefore needs at least one receiver.
    if (action->isQkdly) {
        const Ref<HeroMov>& reflector = receivers.front();
        script_.push_back({false, true, {SkillModel::of(SkillModel::kReflectId), reflector, {caster}}});
        script_.push_back({true, false, {skill, reflector, {caster}}});
    }
    setUpNextStep();
}

void SkillAnimation::setUpNextStep()
{
    step_ = script_.front();
    script_.pop_front();
    const Ref<SkillModel> skill = step_.skillInitPar.skill;
    useSkill(skill, [&] {
        return getLang("functions.war.views.SkillAnimation_2") + skill->MovStr + "==ID" + std::to_string(skill->id);
    });
    // A speed factor of 1 gives 24 frames a second, 0.5 gives 48, and 0.7 gives 34 after rounding.
    const Rates rates{std::round(kBaseFps / SkillManager::getVeloicity()), FramCount_MIS};
    makeClips(step_.skillInitPar.caster, step_.skillInitPar.receivers, rates, step_.isPlayHit, skillMD->isFullScreen());
    if (skillMD->isFullScreen())
        prepareCaption();
    if (script_.empty())
        handOutHitEntries();
}

void SkillAnimation::prepareCaption()
{
    const auto atlas = SkillManager::getSkillAtls(skillMD->FontName + "_zi");
    // Without its atlas the caption is left out, and the missile gets no waiting frames.
    if (!atlas)
        return Global::viewManager->floatTip(getLang("functions.war.views.SkillAnimation_1") + skillMD->FontName);
    const auto frames = atlas->getTextures("Z");
    if (frames.empty())
        return;
    caption_ = make<MovieClip>(frames, FramCount_MIS);
    caption_->setName("caption");
    caption_->setScale(atlas->scaleXY);
    // A caption of 40 frames puts 25 empty frames before the missile; one of 20 would give 5, so
    // the minimum of 10 applies.
    for (int wait = std::max(caption_->numFrames() - kCaptionOverlap, kShortestWait); wait > 0; --wait)
        clipOf(kMissile).addFrameAt(0, nullptr);
}

void SkillAnimation::handOutHitEntries()
{
    for (const Ref<HeroMov>& receiver : step_.skillInitPar.receivers) {
        for (const Value& hit : action_->targetObjList.items()) {
            // In a reflected action the last receiver is the original caster, which the entry
            // names in bTarget, while target still names the unit aimed at first. If several
            // entries match a receiver, the last one stays.
            if (hit[action_->isQkdly ? "bTarget" : "target"].toInt() == receiver->heroD->mapWzIndex_2)
                receiver->SetStateObj(hit);
        }
    }
}

void SkillAnimation::runSkill(Callbacks callbacks)
{
    callbacks_ = std::move(callbacks);
    if (!skillMD->isFullScreen() && !skillMD->isCloseCombat())
        callbacks_.showName(step_.skillInitPar.caster->position(), skillMD->name);
    startPhase(kCast);

    // A reflected action outlasts its first step, so no limit fits it.
    if (script_.empty()) {
        // Ends the action even if a phase end fails to arrive. Whichever of the two comes second
        // finds onEnd_ already empty.
        const double length = clipOf(kCast).totalTime() + clipOf(kMissile).totalTime() + clipOf(kHit).totalTime();
        delayedCall(length + kTimeLimitGrace, then(&SkillAnimation::finish));
    }
}

void SkillAnimation::show(Phase phase, const Cue& cue)
{
    // A full-screen missile is drawn by SkillsLayer together with its caption, and the scene is
    // told which units take part.
    if (phase == kMissile && skillMD->isFullScreen()) {
        cue.clip->setX(WarModel::isLeft(cue.actor->wzIndex) ? 0 : Config::GameWidth);
        SkillsLayer::showMaxSkill(cue.clip, caption_);
        Actors involved = step_.skillInitPar.receivers;
        involved.insert(involved.end(), {cue.actor, partner_});
        isFullScreenUp_ = true;
        return callbacks_.showFullScreen(involved);
    }
    SkillEffect::show(phase, cue);
    // Earlier steps of a reflected skill show their hit without numbers or HP loss, since the
    // entries are handed out with the last step.
    if (phase == kHit && script_.empty())
        cue.actor->RunSjAn();
}

void SkillAnimation::onPhaseEnd(Phase phase)
{
    // The end callback may drop the last reference to this object, which has to live until the
    // method returns.
    const Ref<SkillAnimation> held(this);
    startSuccessor(phase);
    releasePhase(phase);
    if (phase == kMissile)
        endFullScreen();
    if (phase != kHit)
        return;
    if (!script_.empty())
        return playNextStep();
    step_.skillInitPar.caster->updateUnitAction(MovclicpHero::kIdle);
    finish();
}

void SkillAnimation::playNextStep()
{
    setUpNextStep();
    const Ref<HeroMov>& caster = step_.skillInitPar.caster;
    // In the second and third step the one receiver is the original caster, still in its attack
    // pose.
    step_.skillInitPar.receivers.front()->updateUnitAction(MovclicpHero::kIdle);
    // A reflector with a guard assigned takes no pose of its own, here or below.
    if (!caster->xzdaCasUnit && step_.isPlayMax)
        caster->unusualAttac();
    if (!caster->xzdaCasUnit && step_.isPlayHit)
        caster->updateUnitAction(MovclicpHero::kAttack);
    startPhase(kCast);
}

void SkillAnimation::endFullScreen()
{
    // Both fields are reset as they are read, so a call from dispose after the missile's end
    // releases and hides nothing twice.
    if (const auto caption = std::exchange(caption_, nullptr))
        SkillsLayer::releaseCaption(caption);
    if (std::exchange(isFullScreenUp_, false))
        call(callbacks_.hideFullScreen);
}

void SkillAnimation::finish()
{
    // Emptied before the call, so the callback runs once even if it leads back here.
    call(std::exchange(onEnd_, {}));
}

void SkillAnimation::dispose()
{
    // Must come before callbacks_ is cleared, or the scene would never be told to leave the
    // full-screen view.
    endFullScreen();
    // An animation that is disposed of early does not report an end.
    onEnd_ = nullptr;
    callbacks_ = {};
    script_.clear();
    step_ = {};
    partner_ = nullptr;
    SkillEffect::dispose();
}

} // namespace vaq

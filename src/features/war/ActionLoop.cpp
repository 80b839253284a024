// One action: jump out, skill animation, jump back, end of the turn. Each step starts the next when it is done.
#include "base/Text.h"
#include "core/Lang.h"
#include "features/war/WarSceneBase.h"
#include "features/war/field/BuffMov.h"
#include "features/war/field/NumberLaver.h"
#include "features/war/field/SkillBanners.h"
#include "features/war/field/SkillsLayer.h"
#include "features/war/model/BuffBeforeWar.h"
#include "features/war/model/WarModel.h"
#include "features/war/play/SkillAnimation.h"
#include "features/war/play/SkillBuff.h"
#include "features/war/resources/SkillManager.h"
#include "ui/sound/Tuner.h"

namespace vaq {
namespace {
constexpr double kOpeningPause = 0.8;
constexpr double kResumePause = 0.5;
constexpr double kEndPause = 1;
constexpr double kOpeningBannerShift = 120;
constexpr Point kSubstituteBannerShift{100, 50};
} // namespace

// Plays the openings one group at a time: the openings of a group start together, then this method
// schedules itself for the next group and hands over to ExeRound when none is left. The groups are
// used up as they play, so a wave read again must fill buffRoundArr anew.
void WarSceneBase::playWarBeforeBuff()
{
    auto& turns = BuffBeforeWar::buffRoundArr;
    if (turns.empty())
        return ExeRound();
    double longest = 0;
    for (const BuffPlay& opening : turns.front())
        longest = std::max(longest, playOpening(opening));
    // Only after the loop, which holds references into the front group. With effects of 1.2 and 2
    // seconds the next group starts after 2.8; a group in which no caster is found costs just the
    // pause.
    turns.pop_front();
    after(longest + kOpeningPause, &WarSceneBase::playWarBeforeBuff);
}

// Answers the seconds the effect needs, or 0 when the caster's slot is empty. `master` serves as a
// screen slot as it stands, while the targets carry record indexes that must go through
// getMapWzIndex first.
double WarSceneBase::playOpening(const BuffPlay& opening)
{
    const auto caster = UnitList.at(opening.master);
    if (!caster)
        return 0;
    for (const Value& target : opening.target.items()) {
        const int slot = HeroModel::getMapWzIndex(target["idx"].toInt());
        for (const auto& [buffId, turns] : target["buffs"].fields()) {
            if (UnitList.containsKey(slot))
                buffIcons_->playBuff(toInt(buffId), slot);
        }
    }
    const auto skill = SkillModel::of(opening.skillId);
    const auto effect = add<SkillBuff>(
        skill, caster, Actors(), [](const Ref<HeroMov>& actor) { actor->updateUnitAction(MovclicpHero::kIdle); });
    effect->runSkill();
    caster->updateUnitAction(MovclicpHero::kAttack);
    // With facing 1 the name appears at the caster's x + 120, with -1 at x - 120.
    add<BuffSkillFont>()->ShowFont(
        caster->x() + WarModel::facing(opening.master) * kOpeningBannerShift, caster->y(), skill->name);
    return effect->getNeedTime();
}

// Head of the loop: every action ends by coming back here, until RoundList is empty and warEnd
// follows. The action stays in currRoundM after it has left the queue, because all the later steps
// read it from there.
void WarSceneBase::ExeRound()
{
    if (warD->RoundList.empty())
        return after(kEndPause, &WarSceneBase::warEnd);
    // The next action's effect is read and decoded while this one plays.
    SkillManager::keepEffectsOf(SkillManager::comingSkills(*warD));
    currRoundM = warD->RoundList.front();
    warD->RoundList.pop_front();
    beforeAction(*currRoundM, duringFight(&WarSceneBase::playAction));
}

void WarSceneBase::playAction()
{
    // An action that cannot be played must not end the chain.
    const auto passOver = [this](Flaw flaw) {
        // A passed-over action skips Unit_jumpBack_OK, so its buffs and buffCost are not shown and
        // afterAction is not called for it.
        Global::viewManager->alert(describe(flaw, currRoundM->round));
        after(0, &WarSceneBase::ExeRound);
    };
    const Actors receivers = findReceivers();
    currHero = actorOf(currRoundM->master);
    if (!currHero)
        return passOver(Flaw::NoCaster);
    if (currRoundM->isFaint)
        PlayNumAn("", NumberValue::kFaint, 0, *currHero);
    // Must come before the check for receivers: readActions makes these turns from a step without
    // skills, so they have nobody to hit, yet their buffs and costs still have to be shown.
    if (currRoundM->isFaint || currRoundM->isBuffRound)
        return Unit_jumpBack_OK();
    if (receivers.empty())
        return passOver(Flaw::NoReceiver);

    const JumpPoints points = getForwardJumpPoint(*currRoundM->skillM, receivers, *currHero, *currRoundM);
    currSkillAn = make<SkillAnimation>();
    currSkillAn->initSkillAnimation(currRoundM->skillM, currHero, receivers,
        duringFight(&WarSceneBase::skillAnComplete), currRoundM, callPartner(points.first));
    // Connected before unitAttac sets the caster moving, so that the arrival cannot be missed.
    // Unit_jump_OK disconnects it again, or a later arrival of this unit would start a skill once
    // more.
    currHero->arrived.connect(this, &WarSceneBase::Unit_jump_OK);
    currHero->unitAttac(*currRoundM->skillM, points);
    playXzdz(GuardPhase::StepIn);
}

// A target that has no actor is reported and left out, and the skill plays on the others. The
// order of the record is kept, since the first receiver decides where the caster jumps.
Actors WarSceneBase::findReceivers()
{
    Actors receivers;
    for (const int target : currRoundM->targetIdList) {
        if (const auto actor = actorOf(target))
            receivers.push_back(actor);
        else
            Global::viewManager->alert(describe(Flaw::NoTargetActor, target));
    }
    return receivers;
}

// Picks where the caster goes; the first case that fits wins, so a skill of range 0 uses the
// caster's own qg point even if it is close combat. `receivers` must not be empty, which
// playAction checks beforehand.
JumpPoints WarSceneBase::getForwardJumpPoint(
    const SkillModel& skill, const Actors& receivers, const HeroMov& caster, const RoundM& action)
{
    const int target = receivers.front()->wzIndex;
    // The caster acts from where it stands now, which need not be its home.
    if (action.beforeCouaed == 1)
        return {caster.position()};
    if (skill.range == 0)
        return {WarModel::point(caster.wzIndex, WarModel::qg)};
    if (!WarModel::isEnemy(caster.wzIndex, target))
        return {WarModel::home(caster.wzIndex)};
    // The one case with two points; an enemy hit from a distance gets bgj_2 alone.
    if (skill.isCloseCombat())
        return {WarModel::point(target, WarModel::bgj_2), WarModel::point(target, WarModel::bgj)};
    return {WarModel::point(target, WarModel::bgj_2)};
}

// Sends the partner of a joint skill to the caster's point and answers it, or null when there is
// none. currHero is not null here, so a missing partner never passes for the caster. A record that
// names the caster as its own partner gets a tip and is played without one.
Ref<HeroMov> WarSceneBase::callPartner(Point casterPoint)
{
    const auto partner = actorOf(currRoundM->uniteIdx);
    if (partner == currHero) {
        Global::viewManager->floatTip(getLang("functions.war.views.WarScene_3") + std::to_string(currRoundM->uniteIdx)
            + "==" + std::to_string(currRoundM->master));
        return nullptr;
    }
    if (partner)
        partner->runSjhb(casterPoint);
    return partner;
}

void WarSceneBase::Unit_jump_OK()
{
    currHero->arrived.disconnect(this);
    addChild(currSkillAn);
    Tuner::getInstance().play(currSkillAn->skillMD->musicUrl);
    const auto showName = [this](Point caster, const std::string& name) {
        fontFootWall::playSkillName(caster.x, caster.y, name, *this);
    };
    currSkillAn->runSkill({then(showName), then(&WarSceneBase::hiddenMaxSkill), then(&WarSceneBase::showMaxSkill)});
}

// The number shown is the resume with its sign turned: -500 is formatted as 500. Without a resume
// the next step follows at once instead of after the pause.
void WarSceneBase::skillAnComplete()
{
    if (currRoundM->resume == 0)
        return skillAnCompleteOption();
    numbers_->playResume(NumberValue::GetNumber(formatNumber(-currRoundM->resume)), *currHero);
    after(kResumePause, &WarSceneBase::skillAnCompleteOption);
}

void WarSceneBase::skillAnCompleteOption()
{
    // The local reference keeps the animation alive to the end of this method, even though the
    // animation itself makes this call, while the member is already free for the next action.
    const auto animation = std::exchange(currSkillAn, nullptr);
    if (const auto partner = animation->getUnitLx())
        partner->runSjhbBack();
    animation->dispose();

    const RoundM& action = *currRoundM;
    // With couaed 0 no counter-attack follows, so the unit at hitIdx can go back to its
    // hitJumpPoint now.
    if (const auto provoker = UnitList.at(action.hitIdx); provoker && action.hitJumpPoint && action.couaed == 0)
        provoker->backwardSkip(action.hitJumpPoint->x, action.hitJumpPoint->y);
    // Before the back jump, which may start the next action at once.
    playXzdz(GuardPhase::StepOut);
    // couaed 1 means that the next action is the counter-attack, so the caster waits where it is
    // instead of going home.
    const Point backPoint = action.couaed == 1 ? currHero->position() : WarModel::home(currHero->wzIndex);
    currHero->SetAction_BackJump(backPoint, duringFight(&WarSceneBase::Unit_jumpBack_OK));
}

// Ends a turn, after the back jump or straight from playAction for a faint or a buff round.
void WarSceneBase::Unit_jumpBack_OK()
{
    buffIcons_->ShowSelf(currRoundM->buffs, currHero->wzIndex);
    std::vector<Ref<NumberValue>> numbers;
    double loss = 0;
    // Item 1 of a cost is its amount, and zeros are dropped. Costs of 200 and 50 show as two
    // numbers but move the blood bar once, by 250; if all are zero, neither is touched.
    for (const Value& cost : currRoundM->buffCost.items()) {
        if (cost[1].toInt() == 0)
            continue;
        loss += cost[1].toInt();
        numbers.push_back(NumberValue::GetNumber(cost[1].toText()));
        numbers.back()->spaceIndex = currHero->wzIndex;
    }
    if (!numbers.empty()) {
        numbers_->AddNumber(numbers, *currHero);
        currHero->addBloodBar(toInt(loss));
    }
    afterAction(*currRoundM, duringFight(&WarSceneBase::ExeRound));
}

// Runs twice for an action: StepIn as the caster sets off, StepOut before it goes back. Nothing
// happens unless both the guard and the unit it covers are on the field.
void WarSceneBase::playXzdz(GuardPhase phase)
{
    const auto guard = UnitList.at(HeroModel::getMapWzIndex(currRoundM->cTarget));
    const int targetSlot = HeroModel::getMapWzIndex(currRoundM->getHitUnitIndex());
    const auto target = UnitList.at(targetSlot);
    if (!guard || !target)
        return;
    if (WarModel::isEnemy(guard->wzIndex, targetSlot))
        return reversedXzdz(phase, guard, target);

    if (phase == GuardPhase::StepIn) {
        target->xzdaCasUnit = guard;
        guard->jump(targetSlot);
        target->backMove();
    } else {
        // A jump to its own slot takes the guard home, and rekMove answers the backMove of StepIn.
        guard->jump(guard->wzIndex);
        target->rekMove();
    }
}

// The guard here is an enemy of the unit it stands in for, put there by a third unit, `source`.
// The two branches are pairs: the jump, the turn, the target's step aside and the source's pose
// from StepIn each have their return in StepOut, so change them together.
void WarSceneBase::reversedXzdz(GuardPhase phase, const Ref<HeroMov>& guard, const Ref<HeroMov>& target)
{
    if (currRoundM->cSource < 0)
        return Global::viewManager->floatTip(getLang("functions.war.views.WarScene_2"));
    const auto source = UnitList.at(HeroModel::getMapWzIndex(currRoundM->cSource));
    if (!source)
        return;

    if (phase == GuardPhase::StepIn) {
        target->xzdaCasUnit = guard;
        guard->jump(target->wzIndex);
        guard->HeroRotate();
        target->backMove();
        source->playAnimation(SkillManager::LDTJ_Cas);
        source->updateUnitAction(MovclicpHero::kAttack);
        guard->playAnimation(SkillManager::LDTJ_Hit);
        const Point place = source->position() + kSubstituteBannerShift;
        add<BuffSkillFont>()->ShowFont(place.x, place.y, BuffSkillFont::kSubstitute);
    } else {
        guard->jump(guard->wzIndex);
        guard->HeroBackRotate();
        target->rekMove_2();
        source->updateUnitAction(MovclicpHero::kIdle);
    }
}

// Sets every unit, not just those listed: the living ones in `involved` are shown and all the rest
// hidden. An empty list hides the whole field.
void WarSceneBase::showMaxSkill(const Actors& involved)
{
    for (const Ref<HeroMov>& actor : UnitList.values())
        actor->ShowHiddenUnit(!actor->isDie && std::ranges::count(involved, actor) > 0);
}

void WarSceneBase::hiddenMaxSkill()
{
    SkillsLayer::Instance()->setVisible(false);
    // Passing all the units brings back the living; the dead stay hidden through the isDie test.
    showMaxSkill(UnitList.values());
}

} // namespace vaq

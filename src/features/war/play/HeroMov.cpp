/*
 * Moves one unit's actor and shows what happens to it. unitAttac brings a caster to its attack
 * point and emits arrived; for a unit that is hit, SetStateObj stores the entry and RunSjAn turns
 * it into numbers, buffs and a queue of blows. showNextBlow works through that queue until it is
 * empty or the unit dies. JumpInMap undoes a death for the next entrance, while dispose is final:
 * it empties bar_, which the delayed calls test before they act.
 */
#include "features/war/play/HeroMov.h"

#include "base/Text.h"
#include "features/war/field/BloodBarWar.h"
#include "features/war/field/NumberValue.h"
#include "features/war/model/WarModel.h"
#include "features/war/resources/SkillManager.h"
#include "features/war/resources/WarUIManager.h"

namespace vaq {
namespace {
constexpr double kBodyFps = 6;
constexpr Rect kNameBox{0, 0, 200, 50};
constexpr double kHighestName = 200;
constexpr double kStartY = -50;
// Outside the home columns at 100 and 655, so that units come in from their own side.
constexpr double kLeftStartX = -220;
constexpr double kRightStartX = 750;
constexpr double kSquash = 0.6;
constexpr double kEnlargement = 1.4;
constexpr double kStepAside = 80;
constexpr double kPartnerGap = 90;

// Seconds that the speed factor multiplies.
constexpr double kForwardTime = 0.3;
constexpr double kCloseInTime = 0.1;
constexpr double kBackTime = 0.25;
// Seconds at every speed.
constexpr double kJumpInTime = 0.2;
constexpr double kCloseInPause = 0.05;
constexpr double kBlowInterval = 0.5;
constexpr double kBuffInterval = 0.3;
constexpr double kBlinkTime = 0.5;
constexpr double kGuardTime = 0.4;
constexpr double kStepAsideTime = 0.1;
constexpr double kReturnTime = 0.2;
constexpr double kEnlargedTime = 1;

double atSpeed(double seconds)
{
    // A factor of 0.5 turns 0.3 s into 0.15 s: the smaller the factor, the faster the fight.
    return seconds * SkillManager::getVeloicity();
}
} // namespace

HeroMov::HeroMov(const Ref<HeroModel>& unit, Callbacks callbacks)
    : heroD(unit)
    , wzIndex(unit->mapWzIndex)
    , callbacks_(std::move(callbacks))
    , bar_(WarbloodBarSp::getBloodBar(wzIndex))
{
    setName("unit_" + std::to_string(wzIndex));
    setTouchable(false);
    bar_->InitBloodBarWar(unit->maxHp, unit->fiveElem);
    SetBloodBar(unit->nowHP);

    const auto atlas = SkillManager::getHeroAtlas(unit->SkinNO);
    std::vector<Ref<Texture>> frames;
    if (atlas) {
        frames = atlas->getTextures("Z");
        // A text such as "8:9,9:11" maps effect 8 to frame 9 and effect 9 to frame 11. A part that
        // is not a pair is skipped.
        for (const std::string& pair : split(atlas->actionType, ",")) {
            if (const auto numbers = split(pair, ":"); numbers.size() == 2)
                actionTable_[toInt(numbers[0])] = toInt(numbers[1]);
        }
    }
    // Without an atlas the body gets a single empty frame, so the clip is never built from an
    // empty list.
    frames.resize(std::max<size_t>(frames.size(), 1));
    body_ = add<MovclicpHero>(frames, kBodyFps);
    body_->SetScaleXY(atlas ? atlas->scaleXY : 1, !WarModel::isLeft(wzIndex));
    body_->play();

    const auto label = warText(kNameBox, 26);
    label->setText(unit->name);
    label->setColor(SkillManager::qualityColor(unit->itemData->quality));
    label->setPivot(kNameBox.width / 2, 0);
    // A maxHeight of 80 puts the name at -160, and one of 130 at -200, the limit.
    label->setY(-std::min(atlas ? 2 * atlas->maxHeight : 0, kHighestName));
    addChild(label);
    nameLabel_ = label;
}

void HeroMov::later(double seconds, Callback work)
{
    delayedCall(seconds, then([this, work] {
        if (bar_)
            work();
    }));
}

Tween& HeroMov::glideTo(Point point, double seconds, Ease ease)
{
    return tween(this, seconds, ease)->moveTo(point.x, point.y);
}

void HeroMov::JumpInMap(bool isJump)
{
    // A unit that died in an earlier wave uses the same actor, so both flags and the visibility
    // are reset first.
    isDie = isDying_ = false;
    ShowHiddenUnit(true);
    if (!isJump)
        return setPosition(WarModel::home(wzIndex));

    // Slot 6 starts at (750, 330) and glides down to its home at (655, 690).
    setPosition(WarModel::isLeft(wzIndex) ? kLeftStartX : kRightStartX,
        kStartY + wzIndex % WarModel::kRowCount * WarModel::kRowPitch);
    setScaleY(kSquash);
    glideTo(WarModel::home(wzIndex), kJumpInTime, Ease::Linear);
    // Waits out the glide, so the unit lands squashed and then stretches to full height.
    tween(this, kJumpInTime)->delay(kJumpInTime).to(Property::ScaleY, 1);
}

void HeroMov::unitAttac(const SkillModel& skill, const JumpPoints& points)
{
    const Callback arrive = then([this, pose = skill.effectIndex] { takeAttackPose(pose); });
    // A caster that already stands there attacks at once, without a glide or a second move.
    if (points.first == position())
        return arrive();

    updateUnitAction(MovclicpHero::kIdle);
    glideTo(points.first, atSpeed(kForwardTime)).onComplete(then([this, points, arrive] {
        if (points.second)
            glideTo(*points.second, atSpeed(kCloseInTime)).delay(kCloseInPause).onComplete(arrive);
        else
            arrive();
    }));
}

void HeroMov::takeAttackPose(int effectIndex)
{
    const auto frame = actionTable_.find(effectIndex);
    // The table counts frames from 1 and the states from 0: frame 9 becomes state 8. An effect
    // that the table lacks gets the plain attack.
    updateUnitAction(frame != actionTable_.end() ? frame->second - 1 : MovclicpHero::kAttack);
    // Comes after the pose, so listeners find the caster already attacking.
    arrived.emit({SkillAnComplete::kJumpOk, 1, this});
}

void HeroMov::SetAction_BackJump(Point point, const Callback& callback)
{
    const Callback land = then([this, callback] {
        updateUnitAction(MovclicpHero::kIdle);
        call(callback);
    });
    // Without a distance to cover, the callback runs before this method returns.
    if (point == position())
        land();
    else
        glideTo(point, atSpeed(kBackTime)).onComplete(land);
}

void HeroMov::unitMove(double toX, double toY, double seconds, Ease ease)
{
    glideTo({toX, toY}, seconds, ease);
}

void HeroMov::runScript(std::deque<UnitMoveStep> steps)
{
    // Steps of other types go first, so that their time does not delay the moves.
    std::erase_if(steps, [](const auto& step) { return step.actionType != UnitMoveStep::ACTION_TYPE_UNIT_MOVE; });
    double start = 0;
    for (const UnitMoveStep& step : steps) {
        // The tweens are all created now and staggered by delay: steps of 0.3 s and 0.2 s start at
        // 0 and 0.3 s, and a third would start at 0.5 s.
        glideTo({step.tagX, step.tagY}, step.tweenNeedTime).delay(start);
        start += step.tweenNeedTime;
    }
}

void HeroMov::RunSjAn()
{
    // Clearing the guard before the hand-over makes it cover one hit only, and ends a chain of
    // guards that leads back here. The covered unit shows nothing of this hit itself.
    if (const auto guard = std::exchange(xzdaCasUnit, nullptr); guard && guard != this) {
        guard->SetStateObj(hitEntry_);
        return guard->RunSjAn();
    }

    const int fived = hitEntry_["fived"].toInt();
    const Value::Items& damages = hitEntry_["damage"].items();
    std::vector<Ref<NumberValue>> numbers;
    // The lists damage, nowHp and state run in parallel, one place per blow. Critical numbers go
    // out singly, the others as one batch.
    for (size_t i = 0; i < damages.size(); ++i) {
        const int state = hitEntry_["state"][i].toInt();
        blows_.push_back({damages[i].toInt(), hitEntry_["nowHp"][i].toInt(), state});
        if (state == NumberValue::kCritical) {
            callbacks_.PlayNumAn(damages[i].toText(), state, fived, *this);
        } else {
            numbers.push_back(NumberValue::GetNumber(damages[i].toText(), state, fived));
            numbers.back()->spaceIndex = wzIndex;
        }
    }
    if (!numbers.empty())
        callbacks_.playDamage(numbers, *this);
    showNextBlow();

    double delay = 0;
    // The first buff shows at once, the next ones after 0.3 s, 0.6 s and so on.
    for (const auto& [id, turns] : hitEntry_["buffs"].fields()) {
        const Callback show = [this, buffId = toInt(id)] { callbacks_.playBuff(buffId, wzIndex); };
        if (delay == 0)
            show();
        else
            later(delay, show);
        delay += kBuffInterval;
    }
}

void HeroMov::showNextBlow()
{
    if (blows_.empty())
        return;
    const Blow blow = blows_.front();
    blows_.pop_front();
    // Negative damage changes the HP without a pose, while 0 still shows the hit pose.
    if (blow.state == NumberValue::kDodge)
        updateUnitAction(MovclicpHero::kDodge);
    else if (blow.damage >= 0)
        updateUnitAction(MovclicpHero::kHit);
    SetBloodBar(blow.hpAfter);
    // Blows left after a deadly one are dropped by die; otherwise the next follows in 0.5 s.
    if (blow.hpAfter < 1)
        die();
    else if (!blows_.empty())
        later(kBlowInterval, [this] { showNextBlow(); });
}

void HeroMov::SetBloodBar(int hp)
{
    heroD->currHp = hp;
    bar_->SetBloodBar(hp);
}

void HeroMov::addBloodBar(int loss)
{
    // Subtracts in double, where two ints cannot overflow. With 30 HP, a loss of 50 ends at 0 and
    // not at -20.
    SetBloodBar(std::max(0, toInt(static_cast<double>(heroD->currHp) - loss)));
    if (heroD->currHp == 0)
        die();
}

void HeroMov::die()
{
    // Emptied even when the unit is already dying, so that a delayed showNextBlow finds nothing to
    // play.
    blows_.clear();
    if (std::exchange(isDying_, true))
        return;
    // isDie follows only when the blink is over; until then isDying_ keeps a second death from
    // starting another blink.
    tween(body_, kBlinkTime)->alpha(0.2).repeat(2).onComplete(then([this] {
        ShowHiddenUnit(false);
        call(callbacks_.clearUnitBuff, wzIndex);
        isDie = true;
    }));
}

void HeroMov::ShowHiddenUnit(bool isShown)
{
    // The death blink leaves the body faint, so full alpha is restored for its next appearance.
    setAlpha(1);
    body_->setAlpha(1);
    setVisible(isShown);
    bar_->setVisible(isShown);
}

void HeroMov::unusualAttac()
{
    // Kept to restore the size later. Its x is negative on the right side, and multiplying by 1.4
    // preserves that mirroring.
    const Point scale{body_->scaleX(), body_->scaleY()};
    updateUnitAction(MovclicpHero::kAllFrames);
    body_->setScale(scale.x * kEnlargement, scale.y * kEnlargement);
    // Needs the actor to be on the field, since its own parent takes it again.
    parent()->addChild(this);
    later(kEnlargedTime, [this, scale] {
        updateUnitAction(MovclicpHero::kIdle);
        body_->setScale(scale.x, scale.y);
    });
}

void HeroMov::jump(int slot)
{
    glideTo(WarModel::home(slot), kGuardTime);
}

void HeroMov::backMove()
{
    // Steps away from the enemy: from x 100 to 20 on the left, from 655 to 735 on the right.
    tween(this, kStepAsideTime, Ease::InOut)->x(x() - WarModel::facing(wzIndex) * kStepAside);
}

void HeroMov::rekMove()
{
    tween(this, kStepAsideTime, Ease::InOut)->x(WarModel::home(wzIndex).x);
}

void HeroMov::rekMove_2()
{
    glideTo(WarModel::home(wzIndex), kReturnTime, Ease::Linear);
}

void HeroMov::turn(double direction)
{
    setScaleX(direction);
    nameLabel_->setScaleX(direction); // stays readable
}

void HeroMov::playAnimation(const Ref<MovieClip>& clip)
{
    if (!clip)
        return;
    addChild(clip);
    clip->stop();
    clip->play();
    // A clip may be played again, and handlers from its earlier run must not fire with the new
    // one.
    clip->completed.clear();
    // Captures a plain pointer, because a Ref held by the clip's own signal would keep the clip
    // alive for good.
    clip->completed.connect(clip, [shown = clip.get()] {
        shown->stop();
        shown->removeFromParent();
    });
}

void HeroMov::runSjhb(Point casterPoint)
{
    // Stands behind the caster: beside a left caster at x 240 the partner goes to 150, beside a
    // right one at 510 to 600.
    backwardSkip(casterPoint.x - WarModel::facing(wzIndex) * kPartnerGap, casterPoint.y);
    updateUnitAction(MovclicpHero::kAttack);
}

void HeroMov::runSjhbBack()
{
    const Point home = WarModel::home(wzIndex);
    backwardSkip(home.x, home.y);
    updateUnitAction(MovclicpHero::kIdle);
}

void HeroMov::backwardSkip(double toX, double toY)
{
    unitMove(toX, toY, atSpeed(kBackTime), Ease::Linear);
}

void HeroMov::dispose()
{
    // Goes first, as a glide or blink that finished later would call back into the actor.
    removeTweens(this);
    removeTweens(body_);
    body_->stop();
    // From here on later drops its work, which matters because playBuff is empty after the next
    // lines and calling an empty function throws.
    if (const auto bar = std::exchange(bar_, nullptr))
        bar->setVisible(false);
    callbacks_ = {};
    xzdaCasUnit = nullptr;
    arrived.clear();
    removeFromParent();
}

} // namespace vaq

/*
 * Reads one action from its record entry; the first hit alone decides the substitute and the
 * reflection. becomeCounterAttack is a separate step that needs the targets already read.
 */
#include "features/war/model/RoundM.h"

#include "features/war/model/HeroModel.h"
#include "features/war/model/WarModel.h"

namespace vaq {
namespace {
int indexOrNobody(const Value& field)
{
    // Index 0 is a real unit, so a missing field must not read as 0.
    return field.isNull() ? RoundM::kNobody : field.toInt();
}
} // namespace

RoundM::RoundM(const Value& entry, int caster, int number, int skill)
    : master(caster)
    , round(number)
    , skillId(skill)
    , skillM(SkillModel::of(skill))
    , targetObjList(entry["targets"])
    , couaed(entry["couaed"].toInt())
    , resume(entry["resume"].numberOr())
    , uniteIdx(indexOrNobody(entry["uniteIdx"]))
{
    for (const Value& hit : targetObjList.items())
        targetIdList.push_back(hit["target"].toInt());
    if (targetIdList.empty())
        return;
    const Value& mainHit = targetObjList[0];
    cTarget = indexOrNobody(mainHit["cTarget"]);
    cSource = mainHit["cSource"].toInt();
    isQkdly = indexOrNobody(mainHit["bTarget"]) != kNobody;
}

void RoundM::becomeCounterAttack()
{
    beforeCouaed = 1;
    // Without targets this stays -1, and hitJumpPoint stays empty.
    hitIdx = HeroModel::getMapWzIndex(getHitUnitIndex());
    if (hitIdx != kNobody)
        hitJumpPoint = WarModel::home(hitIdx);
}

} // namespace vaq

/*
 * Regroups the record's skills from lists per caster into turns, and gathers their ids, replacing
 * what an earlier record left in the static lists.
 */
#include "features/war/model/BuffBeforeWar.h"

#include "features/war/model/HeroModel.h"

namespace vaq {

void BuffBeforeWar::initData(const Value& openning)
{
    buffRoundArr.clear();
    needSkillIdArr.clear();
    for (const Value& caster : openning.items()) {
        const int slot = HeroModel::getMapWzIndex(caster["master"].toInt());
        const Value::Items& skills = caster["skills"].items();
        // Never shrinks: casters with 2 and 3 skills make three turns, the third with one entry.
        buffRoundArr.resize(std::max(buffRoundArr.size(), skills.size()));
        for (size_t turn = 0; turn < skills.size(); ++turn) {
            const int skillId = skills[turn]["sid"].toInt();
            buffRoundArr[turn].push_back({slot, skillId, skills[turn]["target"]});
            needSkillIdArr.push_back(skillId);
        }
    }
}

} // namespace vaq

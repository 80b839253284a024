/*
 * Copies a skill's table row into the form that the playback uses; an id without a row still gives
 * a model, with defaults.
 */
#include "features/war/model/SkillModel.h"

#include "base/Text.h"
#include "core/FilePathHelper.h"
#include "data/manager/ManagerSkill.h"

namespace vaq {

SkillModel::SkillModel(const Ref<SkillTemplate>& row)
{
    if (!row)
        return;
    id = row->id;
    name = row->name;
    // Of several names separated by commas, the first counts.
    MovStr = split(row->resources, ",").front();
    FontName = row->textResoutces;
    range = row->range;
    actionRes = row->actionRes;
    effectIndex = row->effectIndex;
    isFull = row->isFullScreen;
    if (!row->sound.empty())
        musicUrl = FilePathHelper::getPath("assets/music/skill/" + row->sound);
}

Ref<SkillModel> SkillModel::of(int skillId)
{
    return make<SkillModel>(ManagerSkill::getSkillModel(skillId));
}

} // namespace vaq

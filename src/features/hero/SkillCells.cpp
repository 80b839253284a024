/*
 * Draws the cells for skills and for the books they need, picks the skill records to show for a
 * form, and returns used cells to the object pool. Pooled cells are used again, so releaseCells
 * strips them of content, filter, selection and tap handler first.
 */
#include "features/hero/SkillCells.h"

#include "core/ObjectPool.h"
#include "data/manager/ManagerProp.h"
#include "data/player/HeroData.h"
#include "ui/cells/CellArt.h"

#include <fmt/format.h>

namespace vaq {

GridSkill::GridSkill()
{
    setTxHeightToDouble();
    hideName();
}

void GridSkill::showData(const Ref<SkillTemplate>& skill)
{
    skill_ = skill;
    if (skill_)
        showStuff(skill_->icon, skill_->name, CornerManager::lv(skill_->level));
}

void GridSkill::clear()
{
    GridStuff::clear();
    skill_ = nullptr;
}

GridMaterial::GridMaterial()
    : lackMark_(addLayer(embedTexture("a-30_0"), {}, false))
{
}

void GridMaterial::showData(int propId, int need, int has)
{
    id = propId;
    const auto row = ManagerProp::getProp(propId);
    showStuff(row ? row->icon : "", row ? row->name : "", row ? fmt::format("{}/{}", has, need) : "");
    // With 3 of 5 the cell reads "3/5" in red under the mark; enough() later reads its answer from
    // that mark.
    lackMark_->setVisible(has < need);
    if (has < need)
        redText();
}

std::vector<Ref<SkillTemplate>> skillsOf(const ChampionTemplate& form, const Ref<HeroData>& hero)
{
    auto skills = form.getSkillInitDatas().values();
    // The form decides which skills appear and in what order; a learnt skill that the form lacks
    // is left out.
    const auto learnt = hero ? hero->getSkillDatas() : RecordTable<SkillTemplate>();
    for (auto& skill : skills) {
        if (const auto own = learnt.at(skill->id))
            skill = own;
    }
    return skills;
}

void releaseCells(const Ref<Sprite>& holder)
{
    for (const Ref<Node>& child : holder->children()) {
        const auto cell = child.as<GridStuff>();
        cell->clear();
        cell->setFilter(Filter::None);
        cell->setSelected(false);
        // A cell still connected would report taps to this holder after another view has taken it
        // from the pool.
        cell->tapped.disconnect(holder.get());
        ObjectPool::SaveObject(cell);
    }
    holder->removeChildren();
}

} // namespace vaq

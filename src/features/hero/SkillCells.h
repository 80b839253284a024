// The cell of a skill, and that of a book which a skill needs.
#pragma once

#include "data/template/SkillTemplate.h"
#include "ui/cells/GridStuff.h"

namespace vaq {

struct ChampionTemplate;
struct HeroData;

class GridSkill : public GridStuff {
public:
    GridSkill();

    /// Null leaves the drawing as it was.
    void showData(const Ref<SkillTemplate>& skill);
    const Ref<SkillTemplate>& skillData() const { return skill_; }
    void clear() override;

private:
    Ref<SkillTemplate> skill_;
};

class GridMaterial : public GridStuff {
public:
    GridMaterial();

    void showData(int propId, int need, int has);
    bool enough() const { return !lackMark_->visible(); }

private:
    Ref<Image> lackMark_;
};

/// The skills of a form, each at the hero's level of it; at its first level without a hero, or where it has none.
std::vector<Ref<SkillTemplate>> skillsOf(const ChampionTemplate& form, const Ref<HeroData>& hero);

/// Resets the cells in `holder` and gives them back to the pool. Their taps were connected with `holder` as the owner.
void releaseCells(const Ref<Sprite>& holder);

} // namespace vaq

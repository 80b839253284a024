/*
 * Draws parts of a hero into layout groups, finding their places by child name, and keeps no state
 * between calls.
 */
#include "features/growth/HeroLooks.h"

#include "core/FilePathHelper.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr int kQualityMarks = 5;
} // namespace

StatFields statFields(const Ref<UI>& group, const std::string& prefix, int first)
{
    StatFields fields;
    // With prefix "txt_" and `first` 3, the fields become "txt_3", "txt_4" and so on.
    for (Ref<TextField>& field : fields)
        field = group->text(prefix + std::to_string(first++));
    return fields;
}

BaseProperty totalBonus(const HeroData& hero)
{
    return hero.getKiAdd().addProperty(hero.getSkillAdd(hero.getTemplate())).addProperty(hero.getStairAdd());
}

Ref<Picture> addPortrait(const Ref<UI>& group, double scale)
{
    const auto mark = group->child("portrait");
    const auto picture = make<Picture>();
    picture->setName(mark->name());
    picture->setPosition(mark->position());
    picture->setScale(scale);
    // The index has to be read while the mark is still a child, so the mark is removed only
    // afterwards.
    group->addChildAt(picture, group->childIndex(mark));
    mark->removeFromParent();
    return picture;
}

std::string portraitOf(const Ref<ChampionTemplate>& hero)
{
    return hero ? FilePathHelper::getPath("assets/heroImage/" + hero->resources + ".png") : "";
}

void showElementMark(const Ref<UI>& group, int fiveElem)
{
    int element = 1;
    for (const char* name : {"metal", "wood", "water", "fire", "earth"}) {
        // The count goes on past a picture that the group lacks, so "water" stays 3 even without
        // "wood". An element of 0 hides them all.
        if (const auto mark = group->findChild(name))
            mark->setVisible(element == fiveElem);
        ++element;
    }
}

void showQualityMark(const Ref<UI>& group, int quality)
{
    // A quality of 7 is cut to 5 and shows "c_5"; 0 matches no mark.
    for (int mark = 1; mark <= kQualityMarks; ++mark)
        group->child("c_" + std::to_string(mark))->setVisible(mark == std::min(quality, kQualityMarks));
}

} // namespace vaq

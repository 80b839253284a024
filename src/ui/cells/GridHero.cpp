/*
 * Shows a hero in a cell, either one the player owns, with marks for work and practice, or a plain
 * template. Both ways lead through showRow, which sets picture, texts and marks and then the look
 * of the quality. The derived cells add a badge, another picture place or a plus mark, and extend
 * showing and clearing to match.
 */
#include "ui/cells/GridHero.h"

#include "data/ColorManager.h"
#include "data/player/HeroData.h"
#include "ui/cells/CellArt.h"

namespace vaq {
namespace {
constexpr Point kStatePlace{80, 80};
constexpr Point kSelectPlace{-7, -7};
constexpr Point kBadgePlace{-10, 75};
constexpr Point kHomePortraitPlace{5, 10};
constexpr Point kPlusPlace{8, 8};
} // namespace

GridHero::GridHero()
    : practiceMark_(addLayer(embedTexture("img_1"), kStatePlace, false))
    , workMark_(addLayer(embedTexture("img_0"), kStatePlace, false))
{
    // New layers go on top, so the marks are moved to the index of selectMark_, which rises above
    // each in turn. The selection thus stays uppermost.
    for (const auto& mark : {practiceMark_, workMark_})
        addChildAt(mark, childIndex(selectMark_));
    selectMark_->setPosition(kSelectPlace);
    setSelected(false);
}

void GridHero::showHero(
    const std::string& url, const std::string& name, int level, int fiveElem, bool isWork, bool isPractice)
{
    showLife(url, name, level, fiveElem);
    practiceMark_->setVisible(isPractice);
    workMark_->setVisible(isWork);
}

// Takes the place of a template shown before, so that the cell has one source at a time. If the
// hero has no template, the old display stays.
void GridHero::showHeroData(const Ref<HeroData>& heroData)
{
    heroData_ = heroData;
    template_ = nullptr;
    if (const auto row = heroData_->getTemplate())
        showRow(*row, heroData_->isWorking(), heroData_->isPracticing());
}

void GridHero::showTemplate(const Ref<ChampionTemplate>& heroTemplate)
{
    template_ = heroTemplate;
    heroData_ = nullptr;
    // A template is not an owned hero, so both marks are hidden; this also clears those of a hero
    // shown here before.
    showRow(*template_, false, false);
}

void GridHero::showQuality(int quality)
{
    nameText_->setColor(ColorManager::getHeroColor(quality));
    // Frames may differ in size, so the image takes the natural size of each.
    showAtNaturalSize(*frame_, heroFrame(quality));
}

// Returns to empty texts, level 0, no marks and the look of quality 1.
void GridHero::clear()
{
    showHero("", "", 0, 0);
    showQuality(1);
    heroData_ = nullptr;
}

// Forgets the sources but leaves the display unchanged, whereas clear blanks the display.
void GridHero::clearData()
{
    heroData_ = nullptr;
    template_ = nullptr;
}

void GridHero::showRow(const ChampionTemplate& row, bool isWork, bool isPractice)
{
    // The row holds the picture's name without its extension.
    showHero(row.resources + ".png", row.name, row.level, row.fiveElem, isWork, isPractice);
    showQuality(row.quality);
}

// The badge has no texture yet and stays hidden until a template is shown, which decides what it
// looks like.
GridHeroCondition::GridHeroCondition()
    : badge_(addLayer(nullptr, kBadgePlace, false))
{
}

void GridHeroCondition::showTemplate(const Ref<ChampionTemplate>& heroTemplate)
{
    GridHero::showTemplate(heroTemplate);
    // Chosen anew for each template, since a reused cell may still carry the badge of another
    // hero.
    showAtNaturalSize(*badge_, howToGetBadge(*heroTemplate));
    badge_->setVisible(true);
}

void GridHeroCondition::clear()
{
    GridHero::clear();
    badge_->setVisible(false);
}

HomeViewGridHero::HomeViewGridHero()
{
    picture_->setPosition(kHomePortraitPlace);
    // The cell goes without its background here.
    setBgShow(false);
}

GridHeroProfile::GridHeroProfile()
    : plusMark_(addLayer(embedTexture("b-8_1"), kPlusPlace, false))
{
}

void GridHeroProfile::showHeroData(const Ref<HeroData>& heroData)
{
    GridHero::showHeroData(heroData);
    // Undoes the empty state that clear sets, so a place can be filled and emptied in turn.
    setEmpty(false);
}

void GridHeroProfile::clear()
{
    GridHero::clear();
    setEmpty(true);
}

} // namespace vaq

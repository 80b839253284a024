/*
 * Fills one icon from three kinds of source: a record, a battle unit or a template. Each show
 * resets the icon first, then showFigure sets portrait, name, colour, frame and element, and the
 * level, state mark or badge is switched on as the source calls for it. The parts come from a
 * clone of a shared layout, in which the marks are found by name.
 */
#include "ui/cells/HeroItem.h"

#include "core/Global.h"
#include "data/ColorManager.h"
#include "data/manager/ManagerMonster.h"
#include "data/player/ItemData.h"
#include "data/player/Player.h"
#include "ui/cells/CellArt.h"
#include "ui/layout/SkinManager.h"

namespace vaq {
namespace {
constexpr Rect kPortrait{14, 14, 90, 90};
constexpr Point kLevelPlatePlace{-10, 79};
constexpr Point kSelectPlace{-7, -7};
constexpr Point kBadgePlace{-10, 75};
constexpr double kNameSize = 24;

constexpr auto kElementMarks = {"metal", "wood", "water", "fire", "earth"};
// The order fixes the indexes that stateMarkOf returns: 0, 1 and 2.
constexpr auto kStateMarks = {"practice", "work", "deploy"};
constexpr int kNoMark = -1;

// Only one mark can show, so practice wins over work, and work over deployment.
int stateMarkOf(const HeroData& hero)
{
    if (hero.isPracticing() || hero.isPracticSkill())
        return 0;
    return hero.isWorking() ? 1 : hero.isDeploy() ? 2 : kNoMark;
}

std::string pictureOf(const std::string& resources)
{
    // Without this check an empty name would become ".png" and showFigure would no longer hide the
    // portrait.
    return resources.empty() ? "" : resources + ".png";
}
} // namespace

HeroItem::HeroItem()
    : view_(Global::skinManager->getEmbedUI("heroItem")->clone())
    , nameText_(view_->text("txt_name"))
    , levelText_(view_->text("txt_5"))
    , levelPlate_(view_->child("img_24"))
    , selectFrame_(view_->child("select"))
    , portrait_(make<Image>())
{
    addChild(view_);
    styleCellName(*nameText_);
    nameText_->setFontSize(kNameSize);
    levelText_->setColor(0xFFFFFF);
    levelText_->setHAlign(HAlign::Center);
    levelPlate_->setPosition(kLevelPlatePlace);
    selectFrame_->setPosition(kSelectPlace);
    portrait_->setPosition(kPortrait.x, kPortrait.y);
    view_->addChildAt(portrait_, 1);
    badge_ = add<Image>();
    badge_->setPosition(kBadgePlace);
    // Not reset, which is virtual: an override in a derived class is not reached from this
    // constructor. The badge must exist by now, as blank hides it.
    blank();
}

void HeroItem::reset()
{
    blank();
}

void HeroItem::showData(const Ref<HeroData>& heroData)
{
    const Ref<HeroData> hero = heroData; // may be this icon's own record, which reset forgets
    reset();
    if (!hero)
        return;
    if (ItemKind::of(hero->championId) == ItemKind::kHero) {
        // A missing row only leaves the figure blank; the record, state mark and level are still
        // set below.
        if (const auto row = hero->getTemplate())
            showFigure(pictureOf(row->resources), row->name, row->fiveElem, row->quality);
    } else if (ItemKind::of(hero->championId) == ItemKind::kMonster) {
        if (const auto row = ManagerMonster::getMonsterModel(hero->id))
            showFigure(pictureOf(row->resources), row->name, row->fiveElem, row->quality);
    } else if (hero->isPlayer()) {
        const Player& player = *Global::player;
        showFigure(player.avatar, player.name, player.fiveElem, player.quality);
    } else {
        // Leaves data() null, as blank set it.
        return;
    }
    data_ = hero;
    showOnly(kStateMarks, stateMarkOf(*hero));
    showLevel(hero->level);
}

void HeroItem::showItem(const Ref<ItemData>& itemD)
{
    reset();
    showFigure(pictureOf(itemD->resources), itemD->name, itemD->fiveElem, itemD->quality);
    showLevel(itemD->level);
}

void HeroItem::showTemplate(const Ref<ChampionTemplate>& heroTemplate)
{
    // Holds the row in case the argument refers to template_ itself, which reset sets to null.
    const Ref<ChampionTemplate> row = heroTemplate;
    reset();
    template_ = row;
    if (!row)
        return;
    showFigure(pictureOf(row->resources), row->name, row->fiveElem, row->quality);
    showAtNaturalSize(*badge_, howToGetBadge(*row));
    badge_->setVisible(true);
}

void HeroItem::blank()
{
    data_ = nullptr;
    template_ = nullptr;
    showFigure("", "", 0, 1);
    showOnly(kStateMarks, kNoMark);
    // The name's visibility is not among these, so hideName outlasts a reset.
    for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{levelPlate_, levelText_, selectFrame_, badge_})
        part->setVisible(false);
}

void HeroItem::showFigure(const std::string& picture, const std::string& name, int fiveElem, int quality)
{
    showIcon(*portrait_, picture, kPortrait.width);
    portrait_->setVisible(!picture.empty());
    nameText_->setText(name);
    nameText_->setColor(ColorManager::getHeroColor(quality));
    showAtNaturalSize(*view_->image("img_22"), heroFrame(quality));
    // Element 1 shows index 0, metal; 5 shows index 4, earth; 0 gives -1, which matches no index
    // and hides all five.
    showOnly(kElementMarks, fiveElem > 0 ? fiveElem - 1 : kNoMark);
}

void HeroItem::showLevel(int level)
{
    levelText_->setText(std::to_string(level));
    levelText_->setVisible(true);
    levelPlate_->setVisible(true);
}

void HeroItem::showOnly(std::initializer_list<const char*> marks, int shownIndex)
{
    int index = 0;
    for (const char* name : marks) {
        if (const auto mark = view_->findChild(name))
            mark->setVisible(index == shownIndex);
        // Counts names missing from the layout too, so the later ones keep their index.
        ++index;
    }
}

} // namespace vaq

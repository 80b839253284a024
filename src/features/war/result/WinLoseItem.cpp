/*
 * Draws one unit's icon, name and experience bar, with marks for special states. showData first
 * resets the row, then fills in what all units share and goes on to one of three methods, for the
 * main character, a hero or a monster. These may overwrite the gain and progress texts, so they
 * have to run last. Showing the main character also changes the player's data, while a hero's
 * experience is read as it stands.
 */
#include "features/war/result/WinLoseItem.h"

#include "base/Saturating.h"
#include "core/Global.h"
#include "data/Income.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerMonster.h"
#include "data/player/Player.h"
#include "features/war/resources/SkillManager.h"
#include "features/war/resources/WarUIManager.h"
#include "ui/cells/HeroItem.h"
#include "ui/layout/SkinManager.h"
#include "ui/widgets/Progress.h"

namespace vaq {
namespace {
constexpr int kTopHeroLevel = 20;
constexpr double kColumnX = 130;
constexpr Point kMarkPlace{262, 38};
constexpr double kMarkScale = 0.9;
} // namespace

WinLoseItem::WinLoseItem(const Ref<UI>& bar, const Ref<Texture>& fullMark, const Ref<Texture>& levelUpMark)
    : icon_(add<HeroItem>())
    , bar_(bar)
    , bloodBar_(make<Progress>(bar->child("img_9")))
    , nameText_(warText({kColumnX, 6, 220, 36}, 28))
    , expText_(warText({kColumnX, 42, 130, 34}, 26))
    , progressText_(warText({kColumnX, 77, bar->width(), 32}, 22))
    , fullMark_(make<Image>(fullMark))
    , levelUpMark_(make<Image>(levelUpMark))
    , neededMark_(make<Image>(Global::skinManager->getEmbedTexture("a-26_0")))
{
    icon_->hideName();
    bar_->setPosition(kColumnX, 80);
    nameText_->setHAlign(HAlign::Left);
    nameText_->setShadow();
    expText_->setHAlign(HAlign::Left);
    expText_->setColor(0xFFD977);
    for (const Ref<Node>& mark : {fullMark_, levelUpMark_}) {
        mark->setPosition(kMarkPlace);
        mark->setScale(kMarkScale);
    }
    // The parts have different types, so the list names one common type to convert them to. The
    // icon is missing because its initializer has added it already.
    for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{
             bar_, nameText_, expText_, progressText_, fullMark_, levelUpMark_, neededMark_})
        addChild(part);
    reset();
}

// skinId is kept, while isMax and isPlayUplevel turn false with their marks. A caller that reads
// skinId should therefore test isMax first.
void WinLoseItem::reset()
{
    icon_->reset();
    for (const Ref<TextField>& text : {nameText_, expText_, progressText_})
        text->setText("");
    for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{bar_, fullMark_, levelUpMark_, neededMark_})
        part->setVisible(false);
}

void WinLoseItem::showData(const Ref<ItemData>& unit, const Income& income)
{
    reset();
    bar_->setVisible(true);
    icon_->showItem(unit);
    nameText_->setText(icon_->textName());
    nameText_->setColor(SkillManager::qualityColor(unit->quality));
    expText_->setText("EXP+" + std::to_string(income.exp));
    if (unit->isPlay())
        showMainCharacter(income.exp);
    else if (unit->isHero())
        showHero(*unit);
    else
        showMonster(unit);
}

void WinLoseItem::showMainCharacter(int exp)
{
    Player& player = *Global::player;
    // addExp changes the player, so showing the same result twice would add the experience twice.
    if (player.addExp(exp)) {
        levelUpMark_->setVisible(true);
        Global::viewManager->addPopUp(Screen::RoleLvUpBox);
        icon_->showData(player.toHeroData());
        Global::isRoleLevelUp = true;
    }
    // Read after addExp, so that the figures include the gain.
    showProgress(player.exp, player.maxExp);
    if (player.maxExp <= 0) // the top level
        progressText_->setText("MAX");
}

void WinLoseItem::showHero(const ItemData& unit)
{
    skinId = unit.skinId;
    const auto hero = unit.heroData();
    if (!hero) { // lent for this fight
        bloodBar_->setFraction(0);
        return showNoGain("0/0");
    }
    // The level is capped at 20: level 19 looks up 20, and so does level 20. satAdd keeps the sum
    // from overflowing, and a missing row gives a need of 0.
    const auto nextLevel = ManagerHero::getChampion(unit.id, std::min(satAdd(unit.level, 1), kTopHeroLevel));
    const int need = nextLevel ? nextLevel->needExp : 0;
    showProgress(hero->exp, need);
    if (hero->checkLevelMax()) {
        showNoGain("MAX");
    } else if (hero->exp >= need) {
        // Full experience below the top level: 500 of 500 shows MAX with the mark, while 499 of
        // 500 keeps the figures.
        showNoGain("MAX");
        fullMark_->setVisible(true);
        icon_->select();
    }
}

void WinLoseItem::showMonster(const Ref<ItemData>& unit)
{
    neededMark_->setVisible(true);
    showNoGain("0/0");
    bloodBar_->setFraction(0);
    // This writes the level into the caller's unit, and the icon is shown again to pick it up.
    if (const auto row = ManagerMonster::getMonsterModel(unit->id))
        unit->level = row->level;
    icon_->showItem(unit);
}

void WinLoseItem::showProgress(int exp, int need)
{
    progressText_->setText(std::to_string(exp) + "/" + std::to_string(need));
    bloodBar_->setFraction(exp, need);
}

void WinLoseItem::showNoGain(const std::string& progress)
{
    expText_->setText("EXP+0");
    progressText_->setText(progress);
}

} // namespace vaq

/*
 * Compares the champion row of the hero's level with the row one level below, and lists what this
 * level and the next unlock. show takes a plain hero or a LevelUpNotice, and only the notice
 * brings a callback for confirm to run. MultiHeroUpgrade passes its own showNext as that callback,
 * so each pop-up opens when the one before it is confirmed.
 */
#include "features/practice/HeroUpgrade.h"

#include "core/Lang.h"
#include "data/KiManager.h"
#include "data/manager/ManagerSkill.h"
#include "features/growth/HeroLooks.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kUnlockPitch = 40;

// The order has to match that of propertyTexts and statFields, because showStats reads all of them
// with one index.
std::array<double, ManagerHero::kStatCount> statsOf(const ChampionTemplate& row)
{
    const auto real = [](int value) { return static_cast<double>(value); };
    return {real(row.hp), real(row.atk), real(row.speed), real(row.def), row.critRate, row.hitRate, row.resistance,
        row.evadeRate};
}

// An empty result means that the level unlocks no skill. A skill that is unlocked but has no row
// of its own still counts, under a general text.
std::optional<std::string> skillUnlockedBy(const Ref<ChampionTemplate>& row)
{
    if (!row || !row->unlockSkillLevel().containsKey(row->level))
        return {};
    const auto skill = ManagerSkill::getSkill(row->unlockSkillLevel().at(row->level), 1);
    return skill ? skill->name : getLang("functions.hero.HeroUpgrade_0");
}

std::optional<std::string> holeUnlockedBy(const Ref<ChampionTemplate>& row)
{
    if (!row || !row->unlockKiLevel().containsKey(row->level))
        return {};
    return KiManager::getName(row->unlockKiLevel().at(row->level));
}
} // namespace

void HeroUpgrade::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    portrait_ = addPortrait(skin, 1.3);
    // Kept from the untouched skin, because showUnlocks moves txt_1 and its later position could
    // not serve as the start.
    firstUnlockY_ = skin->child("txt_1")->y();
    const auto button = makeTextButton(skin, "child_10", "child_9");
    button->released.connect(this, &HeroUpgrade::confirm);
    HardGuideManager::registerTarget(16007, button->getGuidePatch());
}

void HeroUpgrade::show(const ViewData& data)
{
    const auto* notice = data.find<LevelUpNotice>();
    const auto hero = notice ? notice->heroData : data.record<HeroData>();
    // A plain hero clears the callback, so one left from an earlier notice does not run again.
    callback_ = notice ? notice->callback : nullptr;
    const auto now = hero ? hero->getTemplate() : nullptr;
    // The callback is already set here, so confirming still moves a chain of pop-ups on.
    if (!now)
        return;

    const auto before = ManagerHero::getChampion(now->id, now->level - 1);
    // Where no lower row exists, the level is compared with itself and no stat shows a rise.
    showStats(before ? *before : *now, *now);
    showUnlocks(now, ManagerHero::getChampion(now->id, now->level + 1));
    portrait_->setSource(portraitOf(now));
    skin->text("child_1")->setText(now->name + getLang("functions.hero.HeroUpgrade_1") + std::to_string(now->level)
        + getLang("functions.hero.HeroUpgrade_2"));
}

void HeroUpgrade::showStats(const ChampionTemplate& before, const ChampionTemplate& now)
{
    const auto formerTexts = ManagerHero::propertyTexts(before, {});
    const auto newTexts = ManagerHero::propertyTexts(now, {});
    const StatFields formerFields = statFields(skin, "txtp_");
    const StatFields newFields = statFields(skin, "txtn_");
    for (int i = 0; i < ManagerHero::kStatCount; ++i) {
        formerFields[i]->setText(formerTexts[i]);
        // Only a stat that rose gets an arrow and its new text; an equal or lower one is left
        // blank.
        newFields[i]->setText(statsOf(now)[i] > statsOf(before)[i] ? "→ " + newTexts[i] : "");
    }
}

void HeroUpgrade::showUnlocks(const Ref<ChampionTemplate>& now, const Ref<ChampionTemplate>& next)
{
    // The field number advances for each unlock, y only for those shown. If just the second and
    // third exist, txt_3 and txt_4 stand at the first position and txt_5 and txt_6 40 below.
    int number = 1;
    double y = firstUnlockY_;
    for (const auto& unlock :
        {skillUnlockedBy(now), holeUnlockedBy(now), skillUnlockedBy(next), holeUnlockedBy(next)}) {
        const auto label = skin->text("txt_" + std::to_string(number++));
        const auto value = skin->text("txt_" + std::to_string(number++));
        value->setText(unlock.value_or(""));
        for (const auto& text : {label, value}) {
            text->setVisible(unlock.has_value());
            text->setY(y);
        }
        if (unlock)
            y += kUnlockPitch;
    }
    skin->child("txt_none")->setVisible(y == firstUnlockY_);
}

void HeroUpgrade::confirm()
{
    // Closes before the callback, which may open the next pop-up of this same screen; closing
    // afterwards could remove that one instead.
    removePopUp();
    call(callback_);
    HardGuideManager::startGuideStep(16008);
}

void MultiHeroUpgrade::showHeros(std::vector<int> ids)
{
    ids_ = std::move(ids);
    next_ = 0;
    showNext();
}

void MultiHeroUpgrade::showNext()
{
    // Ids without a hero are skipped, and next_ has moved on before the pop-up opens. For 3, 9, 5
    // with no hero 9, confirming 3 leads straight to 5.
    while (next_ < ids_.size()) {
        if (const auto hero = ManagerHero::getHeroByID(ids_[next_++])) {
            Global::viewManager->addPopUp(Screen::HeroUpgrade, LevelUpNotice{hero, then(&MultiHeroUpgrade::showNext)});
            return;
        }
    }
}

} // namespace vaq

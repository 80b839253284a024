/*
 * Shows one hero's picture, experience, stats and stair, and opens the popups for the full stat
 * list and for the stair. takeHero sets the template and, where there is one, the hero data that
 * the other methods read, so it has to succeed before anything is drawn. Without hero data the tab
 * still works from the template: no bonuses, zero experience and a text in place of the stair
 * level.
 */
#include "features/hero/HeroProperty.h"

#include "core/Lang.h"
#include "core/ViewUtil.h"
#include "features/growth/HeroLooks.h"
#include "ui/FloatControl.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kShareOfExtraHeight = 0.4;

StatFields statFieldsOf(const UI& stats)
{
    // StatFields is filled by position, and the names do not run in numeric order. Swapping two
    // entries would write a stat into another stat's field.
    return {stats.text("txt_11"), stats.text("txt_14"), stats.text("txt_speed"), stats.text("txt_13"),
        stats.text("txt_15"), stats.text("txt_17"), stats.text("txt_12"), stats.text("txt_16")};
}
} // namespace

void HeroProperty::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    portrait_ = addPortrait(skin, 2);
    exp_ = make<ComponentExp>(skin->group("child_8"));

    makeButton(skin, "btn_all")->released.connect(this, [this] {
        // shownData is read at the tap, so the popup gets the hero shown then and not the one
        // shown when the button was made.
        Global::viewManager->addPopUp(Screen::HeroAllProperty, shownData());
    });
    const auto stairButton = makeButton(skin->group("stair"), "btn_stair");
    stairButton->released.connect(this, &HeroProperty::onStair);
    HardGuideManager::registerTarget(16009, stairButton->getGuidePatch());

    comment_ = skin->group("child_7");
    comment_->setVisible(false);
    FloatControl::addFloat(comment_);
    makeButton(skin, "img_7")->released.connect(this, [this] { FloatControl::toggle(comment_); });
    skin->addChild(comment_);
}

void HeroProperty::onResize(double, double)
{
    moveDown(skin, {"child_7", "img_7", "portrait", "aura", "quality", "stair", "stats", "btn_all"},
        kShareOfExtraHeight * extraHeight());
}

ViewBase::HelpPoints HeroProperty::getHelpPoints()
{
    return {{"step_3_1", ViewUtil::getOffsetGlobalPoint(skin->child("btn_all"), 0, 0.5)}};
}

void HeroProperty::show(const ViewData& data)
{
    if (!takeHero(data))
        return;
    comment_->text("txt_5")->setText(heroTemplate->comment);
    // An empty BaseProperty as bonus leaves the template's own stats.
    ManagerHero::showProperty(
        statFieldsOf(*skin->group("stats")), heroTemplate, heroData ? totalBonus(*heroData) : BaseProperty{});
    portrait_->setSource(portraitOf(heroTemplate));
    showExp();
    showQualityMark(skin->group("quality"), heroTemplate->quality);
    skin->text("stair/txt_stair")
        ->setText(heroData ? std::to_string(heroData->stairLevel) + getLang("functions.hero.HeroProperty_3")
                           : getLang("functions.hero.HeroProperty_2"));
}

void HeroProperty::showExp()
{
    const ChampionTemplate& row = *heroTemplate;
    const int exp = heroData ? heroData->exp : 0;
    const auto next = ManagerHero::getChampion(row.id, row.level + 1);
    // The next level's row gives the experience needed. Without such a row, a hero with data gets
    // the kTopLevel marker, and a bare template gets its own exp, which is 0 here. A hero with exp
    // 40 whose next row needs 100 is shown with 40 and 100.
    const int need = next ? next->needExp : heroData ? ComponentExp::kTopLevel : exp;
    exp_->show(row.name, row.level, exp, need, row.quality);
    exp_->showFive(row.fiveElem);
}

void HeroProperty::onStair()
{
    // Two cases are refused with different tips: hero data that is not the player's own, and no
    // hero data at all.
    if (!isOwnHero()) {
        return Global::viewManager->floatTip(
            getLang(heroData ? "functions.hero.HeroProperty_1" : "functions.hero.HeroProperty_0"));
    }
    Global::viewManager->addPopUp(Screen::HeroStair, heroData);
    // The popup is added first, so the guide step starts with it already requested.
    HardGuideManager::startGuideStep(16010);
}

} // namespace vaq

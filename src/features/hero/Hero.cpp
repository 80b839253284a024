/*
 * Runs the screen of one hero: it builds the tabs with their buttons, gives the tab in view the
 * hero, and keeps the background and the practice bars in step with it. Every change of tab goes
 * through showTab(), which takes the hero again before it draws. Changes reported by the skill
 * tab, the ki tab or the practice control come back to it through showSub().
 */
#include "features/hero/Hero.h"

#include "core/ViewUtil.h"
#include "features/hero/HeroKi.h"
#include "features/hero/HeroProperty.h"
#include "features/hero/HeroSkill.h"
#include "features/hero/HeroSkin.h"
#include "features/practice/PracticeControl.h"
#include "ui/cells/GridHero.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
struct TabParts {
    const char* group;
    const char* button;
    int targetStep; // the guide's step that points at the button
    int openedStep; // and the one that follows its tap
};

// Indexed by Hero::Tab, so the rows must keep the order of that enum, as must the list that fills
// tabs_ in showUI(). The property tab has 0 for its target step, and onResize() registers no
// target for it.
constexpr TabParts kTabs[] = {
    {"heroProperty", "tab_property", 0, 0},
    {"heroSkill", "tab_skill", 6004, 6005},
    {"heroKi", "tab_ki", 2004, 2005},
    {"heroSkin", "tab_skin", 8004, 8005},
};

constexpr double kKiPanelRoom = 73;

constexpr PracticeControl::Texts kTexts{
    .refused = "functions.hero.Hero_8",
    .heroBusy = "functions.hero.Hero_7",
    .expShort = "functions.hero.Hero_6",
    .started = "functions.hero.Hero_5",
    .noFreeRoom = "functions.hero.Hero_4",
    .otherCode = "functions.hero.Hero_3",
    .fillOffer = "functions.hero.Hero_10",
    .filled = "functions.hero.Hero_9",
    .breakQuestion = "functions.hero.Hero_11",
};
} // namespace

void Hero::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    backgroundHeight_ = skin->child("bg")->height();
    const auto skills = make<HeroSkill>();
    skills->changed.connect(this, &Hero::showSub);
    const auto ki = make<HeroKi>();
    ki->changed.connect(this, &Hero::showSub);
    tabs_ = {make<HeroProperty>(), skills, ki, make<HeroSkin>()};

    for (const Tab tab : {kProperty, kSkill, kKi, kSkin}) {
        const TabParts& parts = kTabs[tab];
        const auto layout = skin->group(parts.group);
        // The tab goes in at the index of its layout group, and so keeps that group's depth among
        // the other parts. The index is read before showUI() hands the group to the tab.
        skin->addChildAt(tabs_[tab], skin->childIndex(layout));
        tabs_[tab]->showUI(layout);
        tabs_[tab]->setVisible(false);
        tabButtons_[tab] = makeToggle(skin, parts.button, std::string(parts.button) + "_on");
        tabButtons_[tab]->released.connect(this, [this, tab] {
            chooseTab(tab);
            HardGuideManager::startGuideStep(kTabs[tab].openedStep);
        });
    }

    practice_ = make<PracticeControl>(
        PracticeControl::Place::HeroScreen, kTexts, skin->group("child_1"), skin->group("spriteState"));
    practice_->changed.connect(this, [this] {
        // The practice control can report a change while the screen is not on display, when there
        // is nothing to redraw.
        if (parent())
            showSub();
    });
    backButton_ = makeButton(skin, "btn_back");
    backButton_->tapped.connect(this, [] { Global::viewManager->back(); });
}

void Hero::onResize(double width, double height)
{
    for (const auto& tab : tabs_)
        tab->onResize(width, height);
    fitBackground();
    moveDown(skin, {"child_1", "spriteState", "btn_back", "txt_condition", "img_condition"}, extraHeight());
    for (const Tab tab : {kSkill, kKi, kSkin})
        HardGuideManager::registerTarget(kTabs[tab].targetStep, tabButtons_[tab]->getGuidePatch());
}

void Hero::show(const ViewData& data)
{
    // The exchange clears keepSub even if no hero is found below, so the wish holds for one
    // showing only. Before any tab was chosen it has no effect.
    const bool keepsTab = std::exchange(keepSub, false) && current_;
    const auto cell = data.record<GridHero>();
    if (!takeHero(cell ? ViewData(cell->heroData()) : data))
        return;

    // Null heroData means a hero not owned, which is not foreign: it keeps the skin tab and shows
    // the template's tips. Another player's hero gets the back button and loses the skin tab.
    const bool isForeign = heroData && !heroData->isMyChampion;
    backButton_->setVisible(isForeign);
    tabButtons_[kSkin]->setVisible(!isForeign);
    skin->text("txt_condition")->setText(heroData ? "" : heroTemplate->tips);
    skin->child("img_condition")->setVisible(!heroData);
    chooseTab(keepsTab ? *current_ : kProperty);
}

void Hero::onClose()
{
    practice_->stateBar.stopCount();
    for (const auto& tab : tabs_)
        tab->onClose();
}

ViewBase::HelpPoints Hero::getHelpPoints()
{
    HelpPoints points = current_ ? tabs_[*current_]->getHelpPoints() : HelpPoints{};
    points["step_17_1"] = ViewUtil::getOffsetGlobalPoint(practice_->practiceBar.btnPractice, 0.5, 0);
    return points;
}

void Hero::showSub()
{
    if (current_)
        showTab(*current_);
}

void Hero::chooseTab(Tab tab)
{
    for (const auto& button : tabButtons_)
        button->setSelected(button == tabButtons_[tab]);
    showTab(tab);
}

void Hero::showTab(Tab tab)
{
    if (!takeHero({})) // the hero's level or form may have changed
        return;
    // Set before fitBackground() and showBars(), since both read it. When no hero is found, the
    // return above leaves the former tab current.
    current_ = tab;
    for (const auto& each : tabs_)
        each->setVisible(each == tabs_[tab]);
    tabs_[tab]->show(shownData());
    fitBackground();
    showBars(); // last, since a practice that is over shows the tab again
}

// Its design height with the view's extra, less the room of the ki tab's panel.
void Hero::fitBackground()
{
    skin->child("bg")->setHeight(backgroundHeight_ + extraHeight() - (current_ == kKi ? kKiPanelRoom : 0));
}

void Hero::showBars()
{
    // The bars belong to the property tab of the player's own hero. There a hero in its normal
    // state gets the offer to practise, and one in any other state gets the bar for that state.
    if (!isProperty() || !isOwnHero())
        practice_->hideBars();
    else if (heroData->isNormal())
        practice_->showOffer(heroData);
    else
        practice_->showState(heroData);
}

} // namespace vaq

/*
 * Pages through the forms that share a hero's skin id, with picture, stats, name, stair condition
 * and skills for the one shown. show blanks the tab and asks the server for the heroes held under
 * that skin; onForms stores them by champion id, reads the forms from the local table and picks
 * the page. Buttons and swipes go through turnPage to showForm, the one place that draws a form.
 * An owned form is drawn from its hero data, another from the bare template.
 */
#include "features/hero/HeroSkin.h"

#include "core/Lang.h"
#include "core/ObjectPool.h"
#include "core/Service.h"
#include "features/growth/HeroLooks.h"
#include "features/hero/SkillCells.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr double kShareOfExtraHeight = 0.2;
constexpr int kFirstStatChild = 15;
constexpr int kSkillColumns = 4;
constexpr Point kFirstSkill{163, 738};
constexpr Point kSkillPitch{147, 170};
} // namespace

void HeroSkin::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    portrait_ = addPortrait(skin, 1.2);
    // A swipe turns the page like the buttons do, but only a forward swipe starts the two guide
    // steps.
    swipe_ = make<ScrollControl>(portrait_, whileAlive([this](int step) {
        turnPage(step);
        if (step > 0) {
            HardGuideManager::startGuideStep(8007);
            HardGuideManager::startGuideStep(16012);
        }
    }));
    makeButton(skin, "btnLeft")->released.connect(this, [this] { turnPage(-1); });
    makeButton(skin, "btnRight")->released.connect(this, [this] { turnPage(1); });
    skin->child("child_4")->setTouchable(false); // a mark over the picture
    skin->text("child_2")->setShadow();
    skillCells_ = skin->add<Sprite>();
}

void HeroSkin::onResize(double, double)
{
    moveDown(Ref<Node>(this), kShareOfExtraHeight * extraHeight());
    HardGuideManager::registerTarget(16011, portrait_);
    HardGuideManager::registerDisplayObject(16013, 1, skin->child("child_4"));
}

void HeroSkin::show(const ViewData& data)
{
    // Comes before takeHero, so a refused hero leaves an empty tab. It also empties
    // heroTemplates_, which makes showForm return at once if the page is turned before the reply
    // arrives.
    blank();
    if (takeHero(data))
        Service::Instance().champion_getBySkinId(then(&HeroSkin::onForms), heroTemplate->skinId);
}

void HeroSkin::blank()
{
    heroTemplates_.clear();
    portrait_->setSource("");
    for (const auto& text : statFields(skin, "child_", kFirstStatChild))
        text->setText("");
    skin->text("child_2")->setText("");
    skin->text("child_6")->setText("");
    showElementMark(skin, 0);
    showQualityMark(skin, 0);
    releaseCells(skillCells_);
}

void HeroSkin::onForms(const std::string& reply)
{
    heroDatas_.clear();
    const Value rows = Parser::parse(reply);
    for (const Value& row : rows.items()) {
        const auto hero = fromRow<HeroData>(row);
        // Keyed by champion id, so showForm can look up each form's hero by the id of its
        // template.
        heroDatas_.put(hero->championId, hero);
    }
    heroTemplates_ = ManagerHero::championSkinIDTable.at(heroTemplate->skinId).values();

    int ownIndex = 0;
    // Without hero data the loop does not run and ownIndex stays 0, the first form.
    for (int i = 0; heroData && i < std::ssize(heroTemplates_); ++i) {
        if (heroTemplates_[i]->id == heroData->championId)
            ownIndex = i;
    }
    // A page already held in showIndex_ wins; the hero's own form is used while there is none.
    showForm(showIndex_.value_or(ownIndex));
}

void HeroSkin::turnPage(int step)
{
    showForm(showIndex_.value_or(0) + step);
}

void HeroSkin::showForm(int index)
{
    if (heroTemplates_.empty())
        return;
    const int last = static_cast<int>(heroTemplates_.size()) - 1;
    // Turning past an end stays on the last valid page: with three forms, index 3 becomes 2 and -1
    // becomes 0. The list is not empty here, so last is at least 0 and the range is valid.
    index = std::clamp(index, 0, last);
    showIndex_ = index;
    const auto owned = heroDatas_.at(heroTemplates_[index]->id);
    // An owned hero supplies its own template, so stats, name and picture follow that hero; the
    // table's row stands in for a form not owned.
    const auto form = owned ? owned->getTemplate() : heroTemplates_[index];

    portrait_->setSource(portraitOf(form));
    showQualityMark(skin, heroTemplates_[index]->quality);
    showElementMark(skin, form->fiveElem);
    ManagerHero::showProperty(
        statFields(skin, "child_", kFirstStatChild), form, owned ? totalBonus(*owned) : BaseProperty{});
    const auto name = skin->text("child_2");
    name->setText(form->title.empty() ? form->name : form->name + "(" + form->title + ")");
    name->setColor(form->getQualityColor());
    // The stair needed for a form is stored with the form before it, hence index - 1. The first
    // form has none before it and gets a fixed text.
    skin->text("child_6")->setText(index == 0 ? getLang("functions.hero.HeroSkin_0")
                                              : getLang("functions.hero.HeroSkin_1")
                + std::to_string(heroTemplates_[index - 1]->nextNeedStair) + getLang("functions.hero.HeroSkin_2"));
    skin->child("btnLeft")->setVisible(index > 0);
    skin->child("btnRight")->setVisible(index < last);
    showSkills(*form, owned);
}

void HeroSkin::showSkills(const ChampionTemplate& form, const Ref<HeroData>& owned)
{
    releaseCells(skillCells_);
    auto skills = skillsOf(form, owned);
    // Higher levels come first, and equal levels go by rising id: (level, id) of (1, 7), (3, 9)
    // and (3, 4) become (3, 4), (3, 9), (1, 7).
    std::ranges::sort(skills, {}, [](const auto& skill) { return std::pair(-skill->level, skill->id); });
    for (const auto& skill : skills) {
        const auto cell = ObjectPool::GetObject<GridSkill>();
        cell->showData(skill);
        cell->showName();
        cell->setNumShow(true);
        // The child count serves as the index, so the position is set before addChild raises it.
        cell->setPosition(kFirstSkill + gridCell(skillCells_->numChildren(), kSkillColumns, kSkillPitch));
        cell->tapped.connect(skillCells_, [skill] { Global::viewManager->addPopUp(Screen::SkillDetail, skill); });
        skillCells_->addChild(cell);
    }
}

} // namespace vaq

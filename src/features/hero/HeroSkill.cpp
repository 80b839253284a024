/*
 * Lists a hero's skills, shows the chosen one in a scrolling page and runs attempts to raise it.
 * Control goes from show through showSkills and select to showDetail, which asks for the books
 * held; showBooks then lays out the page in the callback. An attempt goes from practiceSkill
 * through the RateCost popup to realPracticeSkill and ends in onAttemptReply, which emits changed
 * when the tab has to be drawn again. The two share isEnough_ and noEnoughId_, which the book
 * cells set and the attempt reads.
 */
#include "features/hero/HeroSkill.h"

#include "base/Durations.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/ObjectPool.h"
#include "core/Service.h"
#include "core/ViewUtil.h"
#include "data/NeedPropManager.h"
#include "data/manager/ManagerProp.h"
#include "data/manager/ManagerSkill.h"
#include "data/player/Player.h"
#include "display/Scroller.h"
#include "features/growth/HeroLooks.h"
#include "features/hero/GroupEffectControl.h"
#include "features/hero/SkillCells.h"
#include "features/heroService/HeroService.h"
#include "features/practice/ComponentParctice.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/FilterManager.h"
#include "ui/boxes/RateCost.h"
#include "ui/cells/CellArt.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"

#include <algorithm>

namespace vaq {
namespace {
// Codes found in the reply's msg field after an attempt. They have to match what the server sends;
// onAttemptReply ignores a code it does not list.
constexpr int kNoSuchBook = 302;
constexpr int kRaised = 415;
constexpr int kAtTop = 416;
constexpr int kLocked = 417;
constexpr int kLacksCoins = 419;
constexpr int kLacksBooks = 420;
constexpr int kFailed = 421;
constexpr int kLacksGold = 422;

// An attempt and its success are reported under the same string, so both calls must use these
// constants. A paid attempt is reported under both names.
constexpr const char* kAttemptEvent = "武功修炼";
constexpr const char* kPaidEvent = "高级修炼武功";

constexpr Rect kSkills{141, 140, 600, 142};
constexpr int kSkillColumns = 4;
constexpr Point kFirstSkill{22, 14};
constexpr Point kSkillPitch{147, 130};
constexpr Rect kPage{141, 580, 600, 260};
constexpr int kBookColumns = 3;
constexpr double kBookScale = 0.78; // leaves the current effect in view
constexpr Point kBookPitch{190, 146};
constexpr double kDescriptionMargin = 20;
} // namespace

void HeroSkill::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    portrait_ = addPortrait(skin, 1.25);
    emblem_ = skin->add<Image>();
    emblem_->setPosition(skin->child("emblem")->position());
    skillCells_ = skin->add<Scroller>(kSkills.width, kSkills.height);
    skillCells_->setPosition(kSkills.x, kSkills.y);

    page_ = skin->add<Scroller>(kPage.width, kPage.height);
    page_->setName("page");
    page_->setPosition(kPage.x, kPage.y);
    // These parts move from the skin into the page, so they scroll together with the books. From
    // here on they must be looked up in page_.
    for (const char* part : {"txt_7", "txt_condition", "detail", "effect"})
        page_->addChild(skin->child(part));
    page_->child("txt_condition")->setVisible(false);
    bookCells_ = page_->add<Sprite>();
    bookCells_->setScale(kBookScale);
    bookCells_->setY(page_->child("txt_7")->bounds().bottom());
    effect_ = make<GroupEffectControl>(page_->child<UI>("effect"));
    bar_ = make<ComponentParctice>(skin->group("child_0"));
}

void HeroSkill::onResize(double, double)
{
    moveDown(bar_->view, extraHeight());
    lengthen(skin, {"page", "bg_2"}, extraHeight());
    HardGuideManager::registerDisplayObject(6007, 1, bar_->btnPractice->getGuidePatch());
}

ViewBase::HelpPoints HeroSkill::getHelpPoints()
{
    return {{"step_20_2", ViewUtil::getOffsetGlobalPoint(bar_->btnPractice, 0.5, 0)}};
}

void HeroSkill::show(const ViewData& data)
{
    if (!takeHero(data))
        return;
    portrait_->setSource(portraitOf(heroTemplate));
    showSkills();
    // exchange stores the new id and returns the former one, so one expression compares and
    // remembers. Showing the same hero again, as after an attempt, keeps the scroll position and
    // the chosen skill; another hero starts at the first.
    const bool isSameHero = std::exchange(lastId_, heroTemplate->id) == heroTemplate->id;
    if (!isSameHero)
        skillCells_->setScrollY(0);
    select(isSameHero ? chosenIndex_ : 0);
}

bool HeroSkill::isUnlocked(const SkillTemplate& skill) const
{
    // A hero without data counts as level 0. With an unlock level of 20, a hero at 19 is still
    // locked and one at 20 is not.
    return heroTemplate->getUnlockLevel(skill.id) <= (heroData ? heroData->level : 0);
}

Ref<SkillTemplate> HeroSkill::nextSkill() const
{
    // A null result means that the skill has no higher level; the callers then leave out the books
    // and the practice bar.
    return ManagerSkill::getSkill(skill_->id, skill_->level + 1);
}

void HeroSkill::showSkills()
{
    releaseCells(skillCells_);
    auto skills = skillsOf(*heroTemplate, heroData);
    // The order rests on unlock level and id, not on the skill's level, so raising a skill does
    // not move it and chosenIndex_ still points to it afterwards.
    std::ranges::sort(skills, {},
        [this](const auto& skill) { return std::pair(heroTemplate->getUnlockLevel(skill->id), skill->id); });
    for (int index = 0; index < std::ssize(skills); ++index) {
        const auto cell = ObjectPool::GetObject<GridSkill>();
        cell->showData(skills[index]);
        cell->hideName();
        cell->setNumShow(true);
        cell->setPosition(kFirstSkill + gridCell(index, kSkillColumns, kSkillPitch));
        Global::filterManager->setGrey(cell, !isUnlocked(*skills[index]));
        // The captured index is the place in the sorted list and also the child index in
        // skillCells_, which select relies on. Adding another child before the cells would break
        // the match.
        cell->tapped.connect(skillCells_, [this, index] { select(index); });
        skillCells_->addChild(cell);
    }
}

void HeroSkill::select(int index)
{
    chosenIndex_ = index;
    // Cleared first, so an index without a cell, as with an empty list, leaves no skill chosen,
    // and showDetail then blanks the page.
    skill_ = nullptr;
    for (int i = 0; i < skillCells_->numChildren(); ++i) {
        const auto cell = skillCells_->childAt(i).as<GridSkill>();
        cell->setSelected(i == index);
        if (i == index)
            skill_ = cell->skillData();
    }
    page_->setScrollY(0);
    showDetail();
}

// The books, the condition and the effects follow when the server has told which books are held.
void HeroSkill::showDetail()
{
    skin->text("txt_skillName")->setText(skill_ ? skill_->name : "");
    showIcon(*emblem_, skill_ ? skill_->icon : "", skin->child("emblem")->width());
    const auto description = page_->child<TextField>("detail");
    // Nothing to raise here: the books go back, the other parts are hidden and the description
    // moves to the top. The early return also keeps skill_ from being read when it is null.
    if (!skill_ || skill_->isComingSoon) {
        releaseCells(bookCells_);
        setPartsVisible(page_, {"txt_7", "txt_condition", "effect"}, false);
        description->setText(skill_ ? getLang("functions.hero.HeroSkill_2") : "");
        description->setY(0);
        bar_->setVisible(false);
        return;
    }

    const auto next = nextSkill();
    // A skill at level 0 is described by its next level, if there is one; from level 1 on its own
    // comment is shown.
    description->setText(skill_->level == 0 && next ? next->comment : skill_->comment);
    // The height follows the text because showBooks places the effects below this field's bottom
    // edge.
    description->setHeight(description->textHeight() + kDescriptionMargin);
    ManagerProp::refreshBookData(then(&HeroSkill::showBooks));

    // The bar needs the player's own hero, an unlocked skill and a next level; if one is missing,
    // it is hidden.
    bar_->setVisible(isOwnHero() && isUnlocked(*skill_) && next);
    if (bar_->visible()) {
        bar_->showPractice(false, skill_->lvUpNeedCoin, toInt64(skill_->lvUpTime / kSecondMs), isEnough_,
            then(&HeroSkill::practiceSkill));
    }
}

void HeroSkill::showBooks()
{
    // This runs as a callback, and the choice may have changed since the request, so the skill is
    // checked again here.
    if (!skill_ || skill_->isComingSoon)
        return;
    releaseCells(bookCells_);
    const auto condition = page_->child<TextField>("txt_condition");
    condition->setVisible(!isUnlocked(*skill_));
    // y is where the description starts. A locked skill puts it below the condition, one that can
    // be raised below its books, and one at its top level, or one that needs no books, leaves it
    // at 0.
    double y = 0;
    if (condition->visible()) {
        condition->setText(getLang("functions.hero.HeroSkill_0")
            + std::to_string(heroTemplate->getUnlockLevel(skill_->id)) + getLang("functions.hero.HeroSkill_1"));
        y = condition->bounds().bottom();
    } else if (nextSkill()) {
        // Reset before the loop, since addBook only ever turns it off.
        isEnough_ = true;
        for (const PropNeed& book : NeedPropManager::getObjs(skill_->lvUpNeedSth))
            addBook(book.propId, book.needed);
        // Centred after the loop, because the width is known once the cells are in.
        bookCells_->setX((kPage.width - bookCells_->width()) / 2);
        if (bookCells_->numChildren() > 0)
            y = bookCells_->bounds().bottom();
    }
    page_->child("txt_7")->setVisible(bookCells_->numChildren() > 0);
    // The description is placed before the effects, which take their position from its bottom
    // edge.
    page_->child("detail")->setY(y);
    effect_->view->setY(page_->child("detail")->bounds().bottom());
    effect_->show(skill_, nextSkill());
}

// Adds one needed book and keeps isEnough_ and noEnoughId_ up to date. With books A held, B
// lacking, C held and D lacking, noEnoughId_ goes A, B, B, D: a held book counts until the first
// lack, and later the last lacking one wins.
void HeroSkill::addBook(int propId, int need)
{
    const auto held = ManagerProp::playerBook.at(propId);
    const auto cell = ObjectPool::GetObject<GridMaterial>();
    cell->showData(propId, need, held ? held->num : 0);
    // The number of children is the new cell's index, so it is read before the cell is added. With
    // three columns, index 3 starts the second row.
    cell->setPosition(gridCell(bookCells_->numChildren(), kBookColumns, kBookPitch));
    bookCells_->addChild(cell);
    // While none lacks, a book of this skill stands ready in case the server disagrees.
    if (isEnough_ || !cell->enough())
        noEnoughId_ = propId;
    if (cell->enough())
        return;
    isEnough_ = false;
    if (isOwnHero())
        cell->tapped.connect(bookCells_, [propId] { robRequested.emit(propId); });
}

void HeroSkill::practiceSkill()
{
    // Lacking books lead to the purchase of the one noted, and the attempt itself is not offered.
    if (!isEnough_)
        return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_BOOK, noEnoughId_);
    // The popup gets the price, the plain rate and the paid rate, which is the plain one plus the
    // extra: 40 and 20 give a choice of 40 or 60. Its answer arrives in realPracticeSkill as
    // isPaid.
    Global::viewManager->addPopUp(Screen::RateCost,
        RateChoice{skill_->superPracticeNeed, skill_->lvUpSuccessRate,
            skill_->lvUpSuccessRate + skill_->superPracticeRateAdt, then(&HeroSkill::realPracticeSkill)});
}

void HeroSkill::realPracticeSkill(bool isPaid)
{
    if (isPaid) {
        Config::controller->onEvent(kPaidEvent,
            Value::object({{"消耗元宝", skill_->superPracticeNeed}, {"武功", skill_->name}, {"级别", skill_->level}}));
    }
    Config::controller->onEvent(kAttemptEvent, Value::object({{"消耗铜钱", skill_->lvUpNeedCoin}}));
    // The hero is captured with the request, so a raise is written to the hero it was asked for
    // even if another one is shown when the reply comes.
    const auto onReply = [this, hero = heroData, isPaid](
                             const std::string& reply) { onAttemptReply(hero, isPaid, Parser::parse(reply)); };
    Service::Instance().champion_skillLvUp(then(onReply), heroData->championId, skill_->id, isPaid ? 1 : 0);
}

void HeroSkill::onAttemptReply(const Ref<HeroData>& hero, bool isPaid, const Value& reply)
{
    const auto toast = [](const char* key) { Global::viewManager->floatTip(getLang(key)); };
    // A try is charged whether or not it raises the skill.
    Global::player->takeBalance(reply);
    switch (reply["msg"].toInt()) {
    case kRaised:
        Config::controller->onEventSuccess(kAttemptEvent, true);
        if (isPaid) {
            Config::controller->onEventSuccess(kPaidEvent, true);
            Config::controller->onGaBuy("90007", "SkillLevelUp", 288);
        }
        // The new data is imported before changed is emitted, so a listener that shows the tab
        // again reads the raised skill.
        HeroService::importIfHero(*hero, reply["info"]);
        toast("functions.hero.HeroSkill_6");
        return changed.emit();
    // A failed try also redraws the tab, since it was charged too.
    case kFailed: toast("functions.hero.HeroSkill_3"); return changed.emit();
    // This refusal and the next show a tip without emitting changed, so the tab stays as it is.
    case kAtTop: return toast("functions.hero.HeroSkill_5");
    case kLocked: return toast("functions.hero.HeroSkill_4");
    // The skill's own code and the general one lead to the same purchase; books and gold are
    // paired below in the same way.
    case kLacksCoins:
    case Msg::kNotEnoughCoins: return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN);
    case kLacksBooks:
    case kNoSuchBook: return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_BOOK, noEnoughId_);
    case kLacksGold:
    case Msg::kNotEnoughGold: return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
    default: return;
    }
}

} // namespace vaq

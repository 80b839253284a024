/*
 * Shows a hero's figures at its present and next stair, with the price of the step, and sends the
 * request to take it. show keeps the hero and calls redraw, which fills in the figures at once,
 * empties the cost and asks for fresh bag data; showCost fills the cost in when that arrives. An
 * accepted rise goes through onRisen, which deducts the cards, imports the new row into the same
 * hero record, opens an animation and redraws. goBack hands that record to the hero screen again.
 */
#include "features/hero/HeroStair.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Lang.h"
#include "core/ObjectPool.h"
#include "core/Service.h"
#include "data/NeedPropManager.h"
#include "data/handover/HeroReveal.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "display/Scroller.h"
#include "features/growth/HeroLooks.h"
#include "features/hero/Hero.h"
#include "features/heroService/HeroService.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/cells/GridStuff.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
// The values of the reply's "state", matched by position from kRefused = 0 to kHeroBusy = 5, so
// reordering them changes what an answer means.
enum StairState { kRefused, kRisen, kAtTop, kLacksCards, kLacksMaterials, kHeroBusy };

constexpr double kCellPitch = 135;
constexpr int kCellsInView = 3;
// The strip is as wide as three cell pitches, 3 * 135 = 405.
constexpr Rect kStrip{104, 566, kCellPitch* kCellsInView, 156};
constexpr Point kFirstCell{10, 6};

// Entry i belongs to the node "arrow_" + (i + 1): hp drives arrow_1 and evadeRate arrow_8. Health,
// attack and defence are compared as whole numbers, so a gain that toInt drops lights no arrow;
// speed and the rates keep their fractions.
std::array<double, ManagerHero::kStatCount> comparable(const BaseProperty& bonus)
{
    const auto whole = [](double value) { return static_cast<double>(toInt(value)); };
    return {whole(bonus.hp), whole(bonus.atk), bonus.speedAdt, whole(bonus.def), bonus.critRate, bonus.hitRate,
        bonus.resistanceAdt, bonus.evadeRate};
}
} // namespace

void HeroStair::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    materials_ = skin->add<Scroller>(kStrip.width, kStrip.height, Axes::Horizontal);
    materials_->setName("materials");
    materials_->setPosition(kStrip.x, kStrip.y);
    materials_->scrollEnded.connect(this, &HeroStair::updateArrows);

    riseButton_ = makeTextButton(skin, "child_28", "child_26");
    riseButton_->released.connect(this, &HeroStair::rise);
    const auto backButton = makeTextButton(skin, "child_29", "child_27");
    backButton->released.connect(this, &HeroStair::goBack);
    HardGuideManager::registerTarget(16014, backButton->getGuidePatch());
}

void HeroStair::show(const ViewData& data)
{
    // The form tab registers its picture for this step too.
    HardGuideManager::registerTarget(16011, riseButton_->getGuidePatch());
    // Data without a hero keeps the one shown before. redraw dereferences hero_, so it is called
    // only where one is set.
    if (const auto hero = data.record<HeroData>()) {
        hero_ = hero;
        redraw();
    }
}

// The next stair's row only proves that there is a step to take; the price stands on the row of
// the stair being left. At stair 3 the row of stair 4 must exist, and the row of stair 3 is
// returned. A hero without a template gives null too.
Ref<StairTemplate> HeroStair::stairToLeave(const HeroData& hero) const
{
    const auto row = hero.getTemplate();
    const bool hasNext = row && ManagerHero::getStair(satAdd(hero.stairLevel, 1), row->fiveElem);
    return hasNext ? ManagerHero::getStair(hero.stairLevel, row->fiveElem) : nullptr;
}

void HeroStair::redraw()
{
    const auto row = hero_->getTemplate();
    if (!row)
        return;
    const int stair = hero_->stairLevel;
    const int nextStair = satAdd(stair, 1);
    const bool isTop = !stairToLeave(*hero_);
    // The same ki and skill bonus goes into both columns, so the arrows show what the stair alone
    // adds.
    const BaseProperty extra = hero_->getKiAdd().addProperty(hero_->getSkillAdd(row));
    const BaseProperty now = ManagerHero::getStairAdd(row, stair).addProperty(extra);
    // At the top both columns are equal, so no arrow lights.
    const BaseProperty next = isTop ? now : ManagerHero::getStairAdd(row, nextStair).addProperty(extra);
    ManagerHero::showProperty(statFields(skin, "txt_"), row, now);
    ManagerHero::showProperty(statFields(skin, "txtn_"), row, next);
    for (int i = 0; i < ManagerHero::kStatCount; ++i)
        skin->child("arrow_" + std::to_string(i + 1))->setVisible(comparable(next)[i] > comparable(now)[i]);

    std::string nextTitle = std::to_string(nextStair) + getLang("functions.hero.HeroStair_5");
    // With nextNeedStair 5, a hero at stair 4 gets the extra phrase behind its next title.
    if (nextStair == row->nextNeedStair)
        nextTitle += getLang("functions.hero.HeroStair_4");
    skin->text("txt_level")->setText(std::to_string(stair) + getLang("functions.hero.HeroStair_6"));
    skin->text("txt_next")->setText(isTop ? getLang("functions.hero.HeroStair_2") : nextTitle);

    // The cost waits for the bag data. Clearing it now keeps the previous price from standing
    // beside the new figures in the meantime.
    clearCost();
    ManagerProp::refreshBagData(then(&HeroStair::showCost));
}

void HeroStair::clearCost()
{
    // The cells go to the pool first, because removeChildren empties the list this loop reads.
    for (const Ref<Node>& cell : materials_->children())
        ObjectPool::SaveObject(cell);
    materials_->removeChildren();
    materials_->setScrollX(0);
    updateArrows();
    skin->text("txt_cost")->setText("");
    skin->text("txt_has")->setText("");
    skin->child("txt_free")->setVisible(false);
}

void HeroStair::showCost()
{
    // redraw may run twice before the bag data comes. Without clearing again, the second answer
    // would append its cells to those of the first.
    clearCost();
    const auto stair = stairToLeave(*hero_);
    if (!stair)
        return;
    skin->text("txt_cost")->setText(std::to_string(stair->lvUpNeedCard));
    skin->text("txt_has")->setText(std::to_string(Global::player->recruitCard));
    for (const PropNeed& need : NeedPropManager::getObjs(stair->lvUpNeedSth)) {
        const auto cell = ObjectPool::GetObject<GridStairProp>();
        cell->clear();
        cell->showProp({need.propId, need.needed, need.owned});
        // numChildren does not count this cell yet, so the cells stand at x = 10, 145, 280 and so
        // on.
        cell->setPosition(kFirstCell + Point{kCellPitch * materials_->numChildren(), 0});
        materials_->addChild(cell);
    }
    // Three cells already scroll: they start 10 in, so the third pitch ends at 415 in a strip of
    // 405.
    materials_->setAxes(materials_->numChildren() >= kCellsInView ? Axes::Horizontal : Axes::None);
    // This speaks of materials only; the card price above is shown regardless.
    skin->child("txt_free")->setVisible(materials_->numChildren() == 0);
    updateArrows();
}

void HeroStair::updateArrows()
{
    // The left arrow shows once the strip has moved off its start, the right one while there is
    // more to scroll to.
    skin->child("child_22")->setVisible(materials_->scrollX() > 0);
    skin->child("child_23")->setVisible(materials_->scrollX() < materials_->maxScrollX());
}

void HeroStair::rise()
{
    if (!hero_)
        return;
    // The reply keeps the hero it was asked for, since show may have put another into hero_ by the
    // time it arrives.
    const auto onReply = [this, hero = hero_](const std::string& text) {
        const auto toast = [](const char* key) { Global::viewManager->floatTip(getLang(key)); };
        const Value reply = Parser::parse(text);
        // A reply without a "state" becomes -1, which matches no case and is passed over silently.
        switch (reply.has("state") ? reply["state"].toInt() : -1) {
        case kRisen: return onRisen(hero, reply["info"]);
        case kRefused: return toast("functions.hero.HeroStair_3");
        case kAtTop: return toast("functions.hero.HeroStair_2");
        case kLacksCards: return QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_HERO);
        case kLacksMaterials: return toast("functions.hero.HeroStair_1");
        case kHeroBusy: return toast("functions.hero.HeroStair_0");
        default: return;
        }
    };
    Service::Instance().champion_levelUpStair(then(onReply), hero_->championId);
}

void HeroStair::onRisen(const Ref<HeroData>& hero, const Value& row)
{
    HardGuideManager::stopGuide();
    // The id and the card price must be read before the import, which overwrites the hero's id and
    // stair in place.
    const int formerId = hero->championId;
    if (const auto left = stairToLeave(*hero))
        Global::player->recruitCard = satSub(Global::player->recruitCard, left->lvUpNeedCard);
    HeroService::importIfHero(*hero, row);

    // An unchanged id means the hero kept its form, and the plain animation is enough. A new id
    // means that the form changed as well.
    if (hero->championId == formerId) {
        Global::viewManager->addPopUp(Screen::JinjieAnimation);
    } else {
        // The caches still file the hero under its former id.
        ManagerHero::isHeroDataDirty = ManagerHero::isActiveDataDirty = true;
        // The hero carries its new id by now, so the animation is given the former one to find the
        // old picture.
        Global::viewManager->addPopUp(Screen::HeroStairAnimation, make<ComposeData>(formerId, [hero] {
            Global::viewManager->addPopUp(Screen::GetHeroView, hero->getTemplate());
            HardGuideManager::startGuideStep(16012);
        }));
    }
    redraw();
}

void HeroStair::goBack()
{
    removePopUp();
    // The hero screen is shown again only while it has a parent. keepSub has to be set before show
    // runs; the guide step starts either way.
    if (const auto screen = Hero::Instance(); screen && screen->parent()) {
        screen->keepSub = true;
        screen->show(hero_);
    }
    HardGuideManager::startGuideStep(16015);
}

} // namespace vaq

/*
 * Runs a page on which the player picks a hero in a chooser, picks a skill in a strip and asks the
 * server to raise it. show refreshes the heroes and then requests the page's records, which onInfo
 * stores in info_ and status_ before it redraws. info_ carries the choice between the methods:
 * skillTapped and the replies write it, and showProbPane and attempt read it. When the event is
 * over, by the server's status or by the countdown, endEvent empties the page.
 */
#include "features/activity/ActDamoPoint.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/ObjectPool.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/ViewManager.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerSkill.h"
#include "data/player/HeroData.h"
#include "data/player/Player.h"
#include "display/Scroller.h"
#include "features/activity/ActivityView.h"
#include "features/activity/EventCells.h"
#include "features/activity/WishSelectHero.h"
#include "features/hero/SkillCells.h"
#include "ui/FloatControl.h"
#include "ui/cells/CornerManager.h"
#include "ui/cells/GridHero.h"
#include "ui/cells/HeroItem.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

#include <cmath>

namespace vaq {
namespace {
// Keys of the records in a reply. The handlers test for each record before they read it, so a
// reply may bring just some of them.
constexpr int kInfo = 3501;
constexpr int kStatus = 2502;
constexpr int kResult = 3502;

constexpr double kCellPitch = 125;
constexpr double kBgScale = 2;
constexpr double kHintSeconds = 2;
constexpr const char* kKeys = "functions.activity.ActDamoPoint_";

const ActivityPage<ActDamoPoint> kPage(ActivityView::ACTIVITY_DAMO_POINT, "child_16");

std::string damoText(int number)
{
    return getLang(kKeys + std::to_string(number));
}

void damoToast(int number)
{
    Global::viewManager->floatTip(damoText(number));
}

// Puts the node where the named placeholder lies and adds it on top of the parent's other
// children. The placeholder has to exist in the parent, since its position is read unchecked.
Ref<Node> at(const Ref<Sprite>& parent, const Ref<Node>& node, std::string_view place)
{
    const auto spot = parent->child(place);
    node->setPosition(spot->x(), spot->y());
    parent->addChild(node);
    return node;
}
} // namespace

ActDamoPoint::ActDamoPoint(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page, "child_7")
{
    bgLoader->setScale(kBgScale, kBgScale);
    panel_ = view->group("child_6");
    heroCell_ = make<GridHeroProfile>();
    at(panel_, heroCell_, "heroPlace");
    heroCell_->setEmpty(true);
    skillCell_ = make<GridSkill>();
    at(panel_, skillCell_, "skillPlace");
    skillCell_->showName();
    skillCell_->setNumShow(false);
    practiceButton_ = makeTextButton(panel_, "child_1", "child_0");
    onClick(heroCell_, this, &ActDamoPoint::heroTapped);
    onClick(skillCell_, this, &ActDamoPoint::chosenSkillTapped);
    onClick(practiceButton_, this, &ActDamoPoint::attempt);

    const auto stripPanel = view->group("child_4");
    strip_ = addScroller(stripPanel, stripPanel->child("stripPlace")->bounds(), Axes::Horizontal);
    strip_->scrollEnded.connect(this, [this] { updateArrows(false); });
    // A swipe along the strip scrolls it and must not also turn the hall's page.
    onTouchEnd(stripPanel, this, [] { ActivityView::isAbleSliding = false; });
    // No hero is known yet, so this fills the strip with kLeastCells empty cells.
    buildSkills(nullptr);

    const auto bottom = view->group("child_2");
    eventCountDown_.setText(bottom->group("child_3")->text("txt_time_activity"));
    description_ = view->child("child_1");
    description_->setVisible(false);
    FloatControl::addFloat(description_);
    makeTextButton(bottom, "child_23", "child_21")->tapped.connect(this, [this] {
        FloatControl::toggle(description_);
    });

    chooser_ = add<WishSelectHero>();
    chooser_->showUI(view->group("child_3"));
    chooser_->setVisible(false);
    // This also disables the practice button, which stays off until a skill is on show.
    showProbPane(false);
}

void ActDamoPoint::show()
{
    // Arms the hint in showHero, which is given at most once for each call of show.
    isFirstInfo_ = true;
    // The info is requested only after the heroes are refreshed, because showHero looks the hero
    // up by id and leaves the page as it is when ManagerHero doesn't have it.
    ManagerHero::refreshHeroData(
        then([this] { Service::Instance().activ_darma_info(then(&ActDamoPoint::onInfo)); }), true);
    showBg();
}

void ActDamoPoint::onInfo(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (records.containsKey(kInfo)) {
        info_.importData(records.at(kInfo));
        // Closed first, because showHero has several early returns and opens the pane again only
        // when both a hero and a skill are found.
        showProbPane(false);
        showHero();
    }
    if (records.containsKey(kStatus)) {
        status_.importData(records.at(kStatus));
        showStatus();
    }
}

void ActDamoPoint::showStatus()
{
    const bool isEnded = status_.isActivEnd();
    const auto bottom = view->group("child_2");
    bottom->child("child_3")->setVisible(!isEnded);
    bottom->text("child_2")->setText(status_.closeText);
    bottom->child("child_2")->setVisible(isEnded);
    panel_->child("child_14")->setVisible(isEnded);
    if (isEnded)
        return endEvent();
    // A status without its end runs on untimed, rather than ending at once.
    if (std::isfinite(status_.activRemSecs))
        eventCountDown_.startCount(toInt64(status_.activRemSecs), [this] { endEvent(); });
    // A reset time of nothing left would ask again at once, and again: only a time that runs out asks.
    if (status_.remSecs > 0)
        resetCountDown_.startCount(toInt64(status_.remSecs), [this] { show(); });
}

void ActDamoPoint::endEvent()
{
    // The countdown also leads here, and then status_ still holds the seconds it was loaded with,
    // so the remaining time is overwritten before the page is cleared.
    status_.activRemSecs = -1;
    const auto bottom = view->group("child_2");
    bottom->child("child_3")->setVisible(false);
    bottom->child("child_2")->setVisible(true);
    panel_->child("child_14")->setVisible(true);
    eventCountDown_.stopCount();
    showProbPane(false);
    heroCell_->clear();
    heroCell_->setEmpty(true);
    clearChosenSkill();
    buildSkills(nullptr);
}

void ActDamoPoint::showHero()
{
    // std::exchange reads the flag and clears it in one step. It stands first in the condition, so
    // the flag is used up even if no hint is due, and the later call from onAttempt doesn't repeat
    // the hint.
    if (std::exchange(isFirstInfo_, false) && !status_.isActivEnd() && info_.champId <= 0)
        Global::viewManager->floatTip(damoText(9), kHintSeconds);
    if (info_.champId <= 0)
        return;
    const auto hero = ManagerHero::getHeroByID(info_.champId);
    if (!hero)
        return;
    heroCell_->showHeroData(hero);
    heroCell_->setEmpty(false);
    buildSkills(hero);
    clearChosenSkill();

    const auto skills = hero->getSkillDatas();
    // A skill tapped by the player, kept in selectSkillId, goes before skillId: 7 and 12 give 7,
    // while 0 and 12 give 12. If neither is above zero, the hero is shown without a chosen skill.
    const int wanted = info_.selectSkillId > 0 ? info_.selectSkillId : info_.skillId;
    if (wanted <= 0 || !skills.containsKey(wanted))
        return;
    showChosenSkill(skills.at(wanted));
    showProbPane(true);
    // attempt sends skillId, so it has to name the skill that is now on show, also when that came
    // from selectSkillId.
    info_.skillId = wanted;
}

// Fills the strip with the hero's skills, or with empty cells for a null hero. There are never
// fewer than kLeastCells cells: two skills give two filled and two empty cells, six skills give
// six filled ones.
void ActDamoPoint::buildSkills(const Ref<HeroData>& hero)
{
    // The tap handlers are connected below with the strip as their owner, and are removed by that
    // owner here. This comes before the cells are released, since a reused cell that kept its
    // handler would still pick its former skill.
    for (const Ref<Node>& child : strip_->children())
        child->touched.disconnect(strip_.get());
    releaseCells(strip_);
    const auto skills = hero ? hero->getSkillDatas().values() : std::vector<Ref<SkillTemplate>>();
    const size_t cells = std::max<size_t>(kLeastCells, skills.size());
    for (size_t i = 0; i < cells; ++i) {
        const auto cell = ObjectPool::GetObject<GridSkill>();
        cell->setPosition(static_cast<double>(i) * kCellPitch, 0);
        strip_->addChild(cell);
        if (i < skills.size()) {
            cell->showData(skills[i]);
            cell->showName();
            cell->setNumShow(true);
            // The skill is captured by value, so each handler holds its own reference and doesn't
            // depend on the local list, which is gone when the tap comes.
            onClick(cell, strip_.get(), [this, skill = skills[i]] { skillTapped(skill); });
        } else {
            cell->setNumShow(false);
        }
    }
    strip_->setScrollX(0);
    updateArrows(true);
}

// Works in two ways. After a rebuild the number of cells decides for both arrows: four cells hide
// them, five show them. After a scroll the position decides for each arrow separately.
void ActDamoPoint::updateArrows(bool afterRebuild)
{
    const auto stripPanel = view->group("child_4");
    const auto left = stripPanel->child("child_20");
    const auto right = stripPanel->child("child_4");
    if (afterRebuild) {
        const bool isLong = strip_->numChildren() > kLeastCells;
        left->setVisible(isLong);
        right->setVisible(isLong);
        return;
    }
    if (status_.isActivEnd())
        return;
    // One unit of tolerance at both ends keeps a fractional stop from leaving an arrow on: with a
    // maximum of 250, the right arrow goes at 249 and the left one appears above 1.
    right->setVisible(strip_->scrollX() < strip_->maxScrollX() - 1);
    left->setVisible(strip_->scrollX() > 1);
}

// Shows or hides the chances and the cost of a try, and enables the practice button along with
// them. Opening needs the skill ids in info_ to be set already, because getSkillProb is given no
// skill.
void ActDamoPoint::showProbPane(bool visible)
{
    setPartsVisible(panel_, {"child_12", "child_9", "child_10"}, visible);
    practiceButton_->setEnabled(visible);
    if (!visible)
        return;
    panel_->group("child_9")
        ->text("txt_count")
        ->setText(std::to_string(info_.count) + "/" + std::to_string(info_.totalCount));
    // The call above switched on both the free-try count and the price, so one of them is hidden
    // again here: 2 of 3 tries left shows "2/3", and 0 left shows the price.
    panel_->child("child_9")->setVisible(info_.count > 0);
    panel_->child("child_10")->setVisible(info_.count <= 0);
    const DamoSkillData* rates = info_.getSkillProb();
    if (!rates)
        return;
    const auto rateGroup = panel_->group("child_12");
    rateGroup->child("child_12")->setVisible(rates->incRate > 0);
    rateGroup->text("txt_prob_1")->setText(std::to_string(rates->baseRate) + "%");
    rateGroup->group("child_12")->text("txt_prob_2")->setText(std::to_string(rates->incRate) + "%");
    panel_->group("child_10")->text("txt_price")->setText(std::to_string(rates->cash));
}

void ActDamoPoint::showChosenSkill(const Ref<SkillTemplate>& skill)
{
    skillCell_->showData(skill);
    skillCell_->showName();
    skillCell_->setCorner(CornerManager::lv(skill->level));
    skillCell_->setNumShow(true);
}

void ActDamoPoint::clearChosenSkill()
{
    skillCell_->clear();
    skillCell_->setNumShow(false);
}

void ActDamoPoint::heroTapped()
{
    if (status_.isActivEnd())
        return damoToast(10);
    chooser_->show([this](const Ref<HeroItem>& icon) { heroPicked(icon->data()); });
}

// Shows the picked hero and its skills at once, from local data, and then fetches the hero's
// record. The reply closes the pane, so a skill has to be tapped before a try can be made.
void ActDamoPoint::heroPicked(const Ref<HeroData>& hero)
{
    heroCell_->showHeroData(hero);
    heroCell_->setEmpty(false);
    buildSkills(hero);
    clearChosenSkill();
    // The earlier choice belonged to another hero. If it stayed, showHero would still prefer it to
    // the skill named by the server.
    info_.selectSkillId = 0;
    Service::Instance().activ_darma_champInfo(then([this](const std::string& reply) {
        const MsgTable records = Parser::parseMsg(reply);
        if (records.containsKey(kInfo))
            info_.importData(records.at(kInfo));
        showProbPane(false);
    }),
        hero->championId);
}

// Sets both ids: skillId is what attempt sends, and selectSkillId is what showHero looks at first
// when it redraws. They are set before the pane opens, since its rates are looked up through
// info_.
void ActDamoPoint::skillTapped(const Ref<SkillTemplate>& skill)
{
    if (status_.isActivEnd())
        return damoToast(8);
    showChosenSkill(skill);
    info_.skillId = static_cast<int>(skill->id);
    info_.selectSkillId = static_cast<int>(skill->id);
    showProbPane(true);
}

void ActDamoPoint::chosenSkillTapped()
{
    if (status_.isActivEnd())
        return damoToast(13);
    // A tap on a filled cell does nothing. On an empty one the message depends on whether a hero
    // is already in place.
    if (skillCell_->skillData())
        return;
    damoToast(heroCell_->heroData() ? 11 : 12);
}

// Checks what can be known locally, then sends the try. The order matters for the message the
// player sees: a missing hero is reported before a missing skill, and that before a skill at its
// top level. A free try goes out directly, while a paid one is confirmed first.
void ActDamoPoint::attempt()
{
    if (info_.champId <= 0)
        return damoToast(7);
    if (info_.skillId <= 0)
        return damoToast(6);
    if (const auto& skill = skillCell_->skillData(); skill && ManagerSkill::isMaxLevel(skill->id, skill->level))
        return damoToast(5);
    const DamoSkillData* rates = info_.getSkillProb();
    // Having exactly the price is enough. With no free try left and a price of 50, a player with
    // 40 is pointed to the recharge screen, and one with 50 gets the question that names the
    // price.
    if (info_.count <= 0 && rates && rates->cash > Global::player->cash) {
        Global::viewManager->alert(damoText(4), true, [] { Global::viewManager->addPopUp(Screen::Recharge); });
        return;
    }
    if (info_.count <= 0 && rates) {
        Global::viewManager->alert(
            damoText(2) + std::to_string(rates->cash) + damoText(3), true, then([this] { sendAttempt(); }));
        return;
    }
    sendAttempt();
}

void ActDamoPoint::sendAttempt()
{
    Service::Instance().activ_darma_skillUp(then(&ActDamoPoint::onAttempt), info_.champId, info_.skillId);
}

void ActDamoPoint::onAttempt(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (records.containsKey(kInfo)) {
        info_.importData(records.at(kInfo));
        showProbPane(false);
    }
    if (records.containsKey(kResult)) {
        const Value& result = records.at(kResult);
        const bool isRaised = result["isSuccessed"].toInt() == 1;
        Global::viewManager->alert(damoText(isRaised ? 0 : 1));
        // The new level is written to the local hero before showHero runs, because showHero
        // rebuilds the skill cells from that hero's data and would otherwise draw the old level.
        if (const auto hero = ManagerHero::getHeroByID(info_.champId); hero && isRaised)
            hero->resetSkillLevel(info_.skillId, result["skillLev"].toInt());
    }
    showHero();
    // Without a free try left, the hall's tag for this page may have to change, so it is
    // refreshed. This holds after each paid try as well, as the count is 0 then too.
    if (info_.count == 0)
        ActivityView::instance()->refreshHeadTag();
}

void ActDamoPoint::onResize(double width, double height)
{
    ActivityBody::onResize(width, height);
    // The height beyond the design height: on a stage 100 units taller, the panel background grows
    // by 100 and the parts below it move down by 100.
    const double d = height - Config::GameHeight;
    lengthen(view->group("child_7"), {"child_6"}, d);
    moveDown(view, {"child_2", "child_1"}, d);
}

} // namespace vaq

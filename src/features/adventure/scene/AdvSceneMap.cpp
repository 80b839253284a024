/*
 * Puts an icon on the map for each task of a run and turns taps on them into fights, deployments
 * or requests to the server. Icons are rebuilt from nothing on each setProgressData, so no state
 * is carried over from one run to the next. The replies about a finished round or deployment are
 * handled by free functions, which do not touch the map but lead on to the unlock or the lottery.
 */
#include "features/adventure/scene/AdvSceneMap.h"

#include "core/Config.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/handover/ErnieViewData.h"
#include "data/manager/ManagerHero.h"
#include "features/adventure/AdventureView.h"
#include "features/adventure/scene/AdvSceneBG.h"
#include "features/adventure/scene/HeroSelector.h"
#include "features/adventure/scene/TaskIcon.h"
#include "features/adventure/scene/TaskProgressBar.h"
#include "platform/Random.h"
#include "ui/guide/HelpManager.h"
#include "ui/layout/Parts.h"
#include "ui/motion/Motions.h"
#include "ui/talk/TalkManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kDeployFinished = 709;
constexpr int kRoundFinished = 715;
constexpr int kLotteryOffered = 1401;
constexpr double kGlowSeconds = 1;

// Zero means that the template fixes no place, and each axis is judged alone: a task at (0, 200)
// keeps its y and gets a random x. The draw is repeated at each rebuild, so such an icon can
// change its place.
double placeOrRandom(int given, double extent)
{
    return given != 0 ? given : chance().next() * extent;
}

// Sets what both kinds of lottery have in common; each caller adds its own field before showing
// the screen.
Ref<ErnieViewData> campaignLottery()
{
    const auto lottery = ErnieViewData::getInstance();
    lottery->type = ErnieViewData::kCampaign;
    lottery->backView = Screen::Adventure;
    return lottery;
}

void onRoundFinished(const std::string& text)
{
    const MsgTable reply = Parser::parseMsg(text);
    if (!reply.containsKey(kRoundFinished))
        return;
    const auto unlock = make<AdvUnlockData>();
    unlock->importData(reply.at(kRoundFinished));
    // Without a lottery the unlock starts at once. With one, the unlock data travel along in the
    // lottery's data.
    if (!reply.containsKey(kLotteryOffered))
        return AdventureView::startUnlock(unlock);
    const auto lottery = campaignLottery();
    lottery->unlockData = unlock;
    Global::viewManager->show(Screen::ErnieView, lottery);
}

void onDeployFinished(const std::string& text)
{
    if (!Parser::parseMsg(text).containsKey(kDeployFinished))
        return;
    // No waiting income means no tip, but the lottery opens all the same.
    if (const auto income = IncomeManager::popIncome()) {
        Global::viewManager->floatTip(getLang("functions.adventure.scene.AdvSceneMap_1")
            + getLang("functions.adventure.scene.AdvSceneMap_0") + std::to_string(income->coin));
    }
    const auto lottery = campaignLottery();
    lottery->isDeployTask = true;
    Global::viewManager->show(Screen::ErnieView, lottery);
}
} // namespace

AdvSceneMap::AdvSceneMap(const Ref<UI>& view, const Ref<UI>& selectorView)
    : icons_(view->add<Sprite>())
    , glow_(view->child("img_twinkle"))
    , selector_(make<HeroSelector>(selectorView))
{
    addChild(view);
    // Has to come before the first createIcon, which draws with the textures taken here.
    TaskIconFactory::instance().init(*view);
    glow_->setTouchable(false);
    const auto finish = makeButton(view, "btn_finish");
    finish->released.connect(this, &AdvSceneMap::askToFinish);
    finishButton_ = finish;
    // Comes last because it hides finishButton_, which has to exist by then.
    clear();
}

void AdvSceneMap::setProgressData(const Ref<AdvProgressData>& run)
{
    clear();
    run_ = run;
    // The map has been cleared by now, so a run without a difficulty template shows no tasks.
    if (!run->diffiTemplate)
        return;
    for (const auto& task : run->diffiTemplate->taskTable.values()) {
        const auto icon = TaskIconFactory::instance().createIcon(task);
        icons_->addChild(icon);
        // The handler holds a plain pointer, so it does not own the icon it is attached to.
        onTouchEnd(icon, this, [this, tapped = icon.get()] { tapTask(*tapped); });
        icon->setX(placeOrRandom(task->positionX, AdvSceneBG::kMapSize.x));
        icon->setY(placeOrRandom(task->positionY, AdvSceneBG::kMapSize.y));

        const bool hasEnded = run->isTaskEnd(task->id);
        // A task that needs progress 3 is hidden at 2 and shows from 3 until it ends. Hidden tasks
        // get an icon too.
        icon->setVisible(task->progressNeed <= run->progress && !hasEnded);
        if (icon->visible())
            make<ShakeMotion>(icon, true);
        // Only a task still open gets its count. An ended key point brings up the finish button,
        // and the visibility check keeps a second one from starting another glow and another help
        // step.
        if (!hasEnded)
            icon->setTaskCount(run->getTaskCompleteNum(task->id));
        else if (task->isKeyPoint() && !finishButton_->visible())
            showFinishButton();
    }
}

void AdvSceneMap::addHeight(double extra)
{
    moveDown(finishButton_, extra);
    moveDown(glow_, extra);
}

void AdvSceneMap::stopGlow()
{
    // The glow repeats forever, so it has to be removed before the alpha is reset, or it would go
    // on changing it.
    removeTweens(glow_);
    glow_->setAlpha(0);
}

void AdvSceneMap::checkThirdJoinHero(const Callback& continuation)
{
    Global::hasThirdJoinHero = std::ranges::any_of(Config::thirdJoinHeros, &ManagerHero::hasHeroBySkinID);
    if (Global::hasThirdJoinHero)
        call(continuation);
    else
        selector_->show(Global::alertContainer, continuation);
}

void AdvSceneMap::clear()
{
    // Ends the tweens while the icons can still be reached through the layer; afterwards they
    // would run on for icons no longer on the map.
    for (const Ref<Node>& icon : icons_->children())
        icon.as<TaskIcon>()->removeShake();
    icons_->removeChildren();
    finishButton_->setVisible(false);
    stopGlow();
}

void AdvSceneMap::showFinishButton()
{
    finishButton_->setVisible(true);
    tween(glow_, kGlowSeconds, Ease::InOut)->alpha(1).repeat(Tween::kForever, true);
    HelpManager::instance().gotoStep(HelpManager::kFinishRoundStep);
}

// The tapped task becomes AdventureView's current one before any branch. Only a deploy icon can be
// complete, and a tap on it then claims the task instead of opening a view.
void AdvSceneMap::tapTask(const TaskIcon& icon)
{
    const Ref<AdvTaskTemplate> task = AdventureView::currentTaskTemplate = icon.taskTemplate;
    if (icon.isComplete())
        return Service::Instance().adv_finishTask(&onDeployFinished, task->id);

    // Looked up afresh just before the fight of this one task, so the flag tells whether the hero
    // was there beforehand.
    if (!icon.isDeploy && task->id == Config::secondJoinTaskID)
        Global::hasSecondJoinHero = ManagerHero::hasHeroBySkinID(Config::secondJoinHeroID);
    AdventureView::gotoView(icon.isDeploy ? AdventureView::VIEW_DEPLOY : AdventureView::VIEW_FIGHT);
    TalkManager::startCommonTalk(TalkStatusData(task->id, TalkStatusData::TASK_STATUS_BEGIN));
}

void AdvSceneMap::askToFinish()
{
    // Uses the bar's own rounding, so the question names the percentage that the bar shows. run_
    // is set by now, as only setProgressData brings up the button.
    const int percent = TaskProgressBar::percentOf(run_->getProgressRatio());
    Global::viewManager->alert(fmt::format("{}{}%", getLang("functions.adventure.scene.AdvSceneMap_2"), percent), true,
        [] { Service::Instance().adv_finishRound(&onRoundFinished); });
}

} // namespace vaq

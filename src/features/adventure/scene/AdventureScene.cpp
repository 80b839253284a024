/*
 * Holds the frame, the map and the progress bar of a round and draws all three from the current
 * run in redraw. The result text given to show decides the path: a win fetches the progress,
 * draws, talks and then reloads the player; a loss draws at once from the progress at hand;
 * anything else fetches the progress and may open with the round's talk.
 */
#include "features/adventure/scene/AdventureScene.h"

#include "core/Config.h"
#include "core/Lang.h"
#include "core/ViewUtil.h"
#include "data/handover/FightViewData.h"
#include "data/manager/ManagerAdventure.h"
#include "data/manager/ManagerPlayer.h"
#include "features/adventure/AdventureView.h"
#include "features/adventure/scene/AdvSceneBG.h"
#include "features/adventure/scene/AdvSceneMap.h"
#include "features/adventure/scene/TaskProgressBar.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/layout/Parts.h"
#include "ui/talk/TalkManager.h"

namespace vaq {
namespace {
constexpr Point kPlace{116, 99};
} // namespace

void AdventureScene::showUI(const Ref<UI>& group)
{
    skin = group;
    setPosition(kPlace);
    frame_ = add<AdvSceneBG>(skin->group("frame"));
    map_ = add<AdvSceneMap>(skin->group("mapLayer"), skin->group("New_Heros"));
    progressBar_ = add<TaskProgressBar>(skin->group("progress"));
    // A restarted round takes the same path as an entry, so its progress is fetched before it is
    // drawn.
    frame_->restarted.connect(this, [this] { show({}); });
}

void AdventureScene::onResize(double, double)
{
    frame_->addHeight(extraHeight());
    map_->addHeight(extraHeight());
    moveDown(progressBar_, extraHeight());
}

void AdventureScene::show(const ViewData& data)
{
    const std::string result = data.value().toText();
    if (result == FightViewData::kWon) {
        Config::controller->onMissionCompleted(AdventureView::getMissionId());
        ManagerAdventure::refreshCurrentProgress(then(&AdventureScene::afterWin));
    } else if (result == FightViewData::kLost) {
        Config::controller->onMissionFailed(
            AdventureView::getMissionId(), getLang("functions.adventure.AdventureScene_0"));
        redraw();
    } else {
        ManagerAdventure::refreshCurrentProgress(then(&AdventureScene::afterEntry));
    }
}

void AdventureScene::onClose()
{
    // The picture comes back with the next setProgressData, when the source differs from the
    // emptied one.
    frame_->releaseMap();
    map_->stopGlow();
}

ViewBase::HelpPoints AdventureScene::getHelpPoints()
{
    // Child 0 of the bar is the view that its constructor adds.
    return {{"step_8_1", ViewUtil::getOffsetGlobalPoint(progressBar_->childAt(0), 0.5)},
        {"step_11_1", ViewUtil::getOffsetGlobalPoint(map_->finishButton(), 0.5)}};
}

// The steps are nested because each has to wait for the last: the map is redrawn, the talk ends,
// and only then is the player's data reloaded.
void AdventureScene::afterWin()
{
    redraw();
    AdventureView::startTaskTalk(then([this] {
        ManagerPlayer::refreshPlayerData(then([this] {
            // A new level has brought stamina.
            if (const auto run = AdventureView::getCurrentProgress(); run && parent())
                frame_->setProgressData(*run);
            ViewUnlockManager::instance().unlockByRoleLevel();
        }));
    }));
}

void AdventureScene::afterEntry()
{
    redraw();
    const auto run = AdventureView::getCurrentProgress();
    // The flag is used up by any entry, even one without a run, so the talk needs a fresh click
    // and a progress still at 0.
    if (std::exchange(AdventureView::isClickEnterScene, false) && run && run->progress <= 0)
        TalkManager::startCommonTalk(TalkStatusData(AdventureView::currentRoundId, TalkStatusData::ROUND_STATUS_BEGIN));
}

void AdventureScene::redraw()
{
    const auto run = AdventureView::getCurrentProgress();
    // Without a run the three layers keep what they last showed.
    if (!run)
        return;
    // Has to precede the layers, which read the round and difficulty templates from the run.
    run->resetTemplates(AdventureView::currentRoundId, AdventureView::currentDifficulty);
    frame_->setProgressData(*run);
    map_->setProgressData(run);
    progressBar_->setProgress(run->getProgressRatio());
    // An empty list takes the old boss markers away.
    progressBar_->setBossList(run->diffiTemplate ? run->diffiTemplate->getTaskBossList() : std::vector<double>());
}

} // namespace vaq

/*
 * Decides which campaign screen comes next from the current run and the data it was shown with.
 * The run and chapters are loaded first if either the loaded flag or the run is missing.
 */
#include "features/adventure/Adventure.h"

#include "data/handover/ErnieViewData.h"
#include "data/manager/ManagerAdventure.h"
#include "features/adventure/AdventureView.h"

namespace vaq {

void Adventure::show(const ViewData& data)
{
    Global::isInit = Global::kPlaying;
    // A new login has emptied the caches, the run among them.
    if (AdventureView::isInit && AdventureView::getCurrentProgress())
        enter(data);
    else
        AdventureView::init([data] { enter(data); });
}

void Adventure::enter(const ViewData& data)
{
    const auto lottery = data.record<ErnieViewData>();
    // An unlock record ends the visit here, since startUnlock brings up the round list itself.
    if (lottery && lottery->unlockData)
        return AdventureView::startUnlock(lottery->unlockData);
    if (lottery && lottery->isDeployTask)
        AdventureView::startTaskTalk();

    if (AdventureView::hasProgress()) {
        const auto run = AdventureView::getCurrentProgress();
        // A run still at progress 0 resumes in the scene only if some data came along; with none,
        // its chapter's round list opens.
        if (run->progress > 0 || !data.empty())
            Global::viewManager->show(Screen::AdventureScene, data);
        else
            AdventureView::gotoView(AdventureView::VIEW_ROUND, run->chapterid);
    } else if (ManagerAdventure::advChapterTable.size() > 0) {
        AdventureView::selectedChapterId = ManagerAdventure::advChapterTable.keys().front();
        AdventureView::gotoView(AdventureView::VIEW_ROUND, AdventureView::selectedChapterId);
    }
}

} // namespace vaq

/*
 * Shows the rounds of one chapter and moves between chapters. A change of chapter goes through
 * show, which stores the id and asks ManagerAdventure for a refresh; build then fills the list,
 * title and arrows from the stored id. The arrows and the swipe both end in moveChapter, which
 * calls show again.
 */
#include "features/adventure/round/AdventureRound.h"

#include "core/Config.h"
#include "data/manager/ManagerAdventure.h"
#include "display/Tween.h"
#include "features/adventure/AdventureView.h"
#include "features/adventure/round/AdvRoundList.h"
#include "ui/layout/Parts.h"
#include "ui/motion/Motions.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"
#include "ui/widgets/ScrollControl.h"

namespace vaq {
namespace {
constexpr double kFadeSeconds = 1;
} // namespace

void AdventureRound::showUI(const Ref<UI>& group)
{
    skin = group;
    frame_ = skin->group("child_15");
    addChild(frame_);
    // The row template is child_1 of skin, while the right arrow below is looked up as child_1 of
    // frame_.
    list_ = add<AdvRoundList>(skin->group("child_1"));
    left_ = makeArrow("child_2", -1);
    right_ = makeArrow("child_1", 1);
    frame_->child("img_bitmap")->setVisible(false);
    frame_->child("child_3")->setVisible(false);
    swipe_ = make<ScrollControl>(frame_, [this](int step) { moveChapter(step); });

    const auto back = frame_->child("btn_back");
    back->setVisible(false);
    onTouchEnd(back, this, [] { AdventureView::gotoView(AdventureView::VIEW_CHAPTER); });
}

// Needs frame_ to be set. The picture stays hidden until build knows which neighbours the chapter
// has.
AdventureRound::Arrow AdventureRound::makeArrow(const char* name, int step)
{
    const auto picture = frame_->child(name);
    picture->setVisible(false);
    onClick(picture, this, [this, step] { moveChapter(step); });
    return {picture, make<BreathControl>(picture)};
}

void AdventureRound::Arrow::show(bool isShown) const
{
    picture->setVisible(isShown);
    if (isShown)
        pulse->play();
    else
        pulse->stop();
}

void AdventureRound::onResize(double, double)
{
    moveDown(frame_->child("btn_back"), extraHeight() + Config::bottomOffsetH);
    list_->setHeight(AdvRoundList::kArea.height + extraHeight());
}

void AdventureRound::show(const ViewData& data)
{
    chapterId_ = data.empty() ? AdventureView::currentChapterId : data.value().toInt();
    ManagerAdventure::refreshAdvRoundList(then(&AdventureRound::build), chapterId_);
}

void AdventureRound::onClose()
{
    // Only the pulses end here; the next build starts them again through Arrow::show.
    left_.pulse->stop();
    right_.pulse->stop();
}

void AdventureRound::build()
{
    const auto chapter = ManagerAdventure::playerAdvChapter.at(chapterId_);
    // For an unknown chapter the list, title and arrows stay as they were.
    if (!chapter || !chapter->templateRow)
        return;
    list_->show(*chapter);
    frame_->text("txt_title")->setText(chapter->templateRow->name);

    // Chapters count from 1 in table order, and open in that order.
    const bool isLastOpened = chapterId_ >= ManagerAdventure::playerAdvChapter.size();
    left_.show(chapterId_ > 1);
    right_.show(!isLastOpened);
    // With 3 chapters opened out of 5, chapter 3 shows this part and no right arrow; with 5 out of
    // 5 it stays hidden.
    frame_->child("child_3")->setVisible(isLastOpened && chapterId_ < ManagerAdventure::advChapterTable.size());

    // The flag is cleared before the move, because the move leads to another build, which would
    // otherwise advance again.
    if (std::exchange(AdventureView::isGotoNextChapter, false))
        moveChapter(1);
}

void AdventureRound::moveChapter(int step)
{
    // A chapter's place is its id minus 1, and a reply may name any id: the sum is taken in a wider type.
    const int64_t wanted = int64_t{chapterId_} - 1 + step;
    // With 3 chapters opened, a step of 1 from chapter 3 wants place 3 and is held at 2, so
    // chapter 3 is shown again. The lower bound is applied last: with none opened the upper bound
    // is -1, and the result is still 0.
    const auto position = static_cast<int>(
        std::max<int64_t>(0, std::min<int64_t>(wanted, ManagerAdventure::playerAdvChapter.size() - 1)));
    if (position < ManagerAdventure::advChapterTable.size()) {
        AdventureView::selectedChapterId = ManagerAdventure::advChapterTable.keys()[position];
        show(AdventureView::selectedChapterId);
    }
    // A fade still running from an earlier move would compete with the new one for the alpha.
    removeTweens(this);
    setAlpha(0);
    tween(this, kFadeSeconds, Ease::InOut)->alpha(1);
}

} // namespace vaq

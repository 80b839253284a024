/*
 * Builds one row per chapter from a cloned template, then unlocks as many as the player has
 * records for and fills in their progress bars. Showing the screen first refreshes the chapter
 * records; the list is rebuilt when that calls back. Entering a chapter from its open row leads to
 * the round list.
 */
#include "features/adventure/chapter/AdventureChapter.h"

#include "data/manager/ManagerAdventure.h"
#include "features/adventure/Accordion.h"
#include "features/adventure/AdventureView.h"
#include "features/adventure/HardProgress.h"
#include "ui/cells/CellArt.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kList{126, 90, 700, 860};
constexpr double kClosedHeight = 150;
constexpr double kOpenHeight = 620;
constexpr double kFootY = 83;
// The bar and its text, by difficulty.
constexpr std::pair<const char*, const char*> kBars[] = {
    {"child_4", "child_14"}, {"child_6", "child_15"}, {"child_8", "child_16"}, {"child_9", "child_17"}};

class AdvChapterItem : public AccordionRow {
public:
    AdvChapterItem(const Ref<UI>& view, const AdvChapterTemplate& chapter)
        : head_(view->group("mc_head"))
        , body_(view->group("mc_body"))
        , foot_(view->group("mc_foot"))
    {
        addChild(view);
        head_->child("mc_head_bright/child_1")->setVisible(false);
        head_->text("txt_title")->setText(chapter.name);
        body_->text("txt_info")->setText(chapter.comment);
        foot_->setY(kFootY);
        // Head and foot both toggle the row; the foot is hidden while the row is open, so closing
        // it is done from the head.
        toggleOnTap(head_);
        toggleOnTap(foot_);
        // The id is captured by value, because the handler outlives the constructor's reference to
        // the chapter.
        makeButton(body_, "btn_enter")->released.connect(this, [id = chapter.id] {
            AdventureView::selectedChapterId = id;
            AdventureView::gotoView(AdventureView::VIEW_ROUND, id);
        });
    }

    // Each HardProgress lives only for its call. The bars and texts belong to the row's body.
    void setData(const AdvChapterData& playerData)
    {
        const int progress[] = {playerData.hard0, playerData.hard1, playerData.hard2, playerData.hard3};
        for (size_t i = 0; i < std::size(kBars); ++i)
            HardProgress(body_->child(kBars[i].first), body_->text(kBars[i].second)).setProgress(progress[i]);
    }

private:
    // First runs when addRow locks the new row, so a chapter without a record already has its
    // dark, closed look.
    void showState() override
    {
        head_->child("mc_head_bright")->setVisible(!isLock());
        head_->child("mc_head_dark")->setVisible(isLock());
        foot_->child("child_1")->setVisible(!isLock());
        foot_->child("child_0")->setVisible(isLock());
        foot_->setVisible(!isOpen());
        body_->setVisible(isOpen());
    }

    Ref<UI> head_;
    Ref<UI> body_;
    Ref<UI> foot_;
};
} // namespace

// The accordion of chapters; it keeps the template and clones it for each row.
class AdvChapterList : public Accordion {
public:
    explicit AdvChapterList(Ref<UI> rowTemplate)
        : Accordion(kList, kClosedHeight, kOpenHeight)
        , rowTemplate_(std::move(rowTemplate))
    {
        setThumb(embedTexture("imgBlack"));
    }

    void show()
    {
        // Old rows go first, otherwise a second visit would append the chapters again.
        removeRows();
        for (const auto& chapter : ManagerAdventure::advChapterTable.values())
            addRow(make<AdvChapterItem>(rowTemplate_->clone(), *chapter));
        const auto run = AdventureView::getCurrentProgress();
        // Row and record are paired by position, so the data is fetched by the record's id and not
        // by the row's chapter. The chapter of the current run is opened; without a run it is the
        // last unlocked one.
        unlockRows(ManagerAdventure::playerAdvChapter.keys(), [&](int index, int chapterId) {
            childAt(index).as<AdvChapterItem>()->setData(*ManagerAdventure::playerAdvChapter.at(chapterId));
            return run && run->chapterid == chapterId;
        });
    }

private:
    Ref<UI> rowTemplate_;
};

void AdventureChapter::showUI(const Ref<UI>& group)
{
    skin = group;
    list_ = add<AdvChapterList>(group);
}

void AdventureChapter::show(const ViewData&)
{
    ManagerAdventure::refreshAdvChapterList(list_->then(&AdvChapterList::show));
}

void AdventureChapter::onResize(double, double)
{
    // Computed from the constant height each time, so repeated resizes do not add up.
    list_->setHeight(kList.height + extraHeight());
}

} // namespace vaq

/*
 * Fills an accordion with one row for each round of a chapter and gives the unlocked rows the
 * player's records. Rows are cloned from one template, so show has to fill the list before
 * selectItemAt can open a row, pick a difficulty in its body and register two parts of that body
 * with the guide.
 */
#include "features/adventure/round/AdvRoundList.h"

#include "features/adventure/AdventureView.h"
#include "features/adventure/round/AdvRoundBody.h"
#include "ui/guide/HardGuideManager.h"

namespace vaq {
namespace {
constexpr double kClosedHeight = 90;
constexpr double kOpenHeight = 800;

class AdvRoundItem : public AccordionRow {
public:
    AdvRoundItem(const Ref<UI>& view, const AdvRoundTemplate& round)
        : body(view->group("child_2"))
        , head_(view->group("child_1"))
    {
        addChild(view);
        head_->text("child_24")->setText(round.name);
        body.setInfo(round.comment);
        toggleOnTap(head_);
    }

    AdvRoundBody body;

private:
    // The lock state picks one of two pictures in the head, so exactly one of them shows at a
    // time.
    void showState() override
    {
        head_->child("child_0")->setVisible(!isLock());
        head_->child("child_1")->setVisible(isLock());
        body.view->setVisible(isOpen());
    }

    Ref<UI> head_;
};
} // namespace

AdvRoundList::AdvRoundList(Ref<UI> rowTemplate)
    : Accordion(kArea, kClosedHeight, kOpenHeight)
    , rowTemplate_(std::move(rowTemplate))
{
}

void AdvRoundList::show(const AdvChapterData& chapter)
{
    removeRows();
    for (const auto& round : chapter.roundTotalList.values())
        addRow(make<AdvRoundItem>(rowTemplate_->clone(), *round));
    const auto* records = chapter.roundUnlockList();
    // Without records the rows keep the state addRow gave them, and no body receives data.
    if (!records)
        return;
    const auto run = AdventureView::getCurrentProgress();
    // The callback fills the row's body first, then answers true only for the round of the current
    // run.
    unlockRows(records->keys(), [&](int index, int roundId) {
        childAt(index).as<AdvRoundItem>()->body.setData(records->at(roundId));
        return run && run->roundid == roundId;
    });
}

void AdvRoundList::selectItemAt(int rowIndex, int hardIndex)
{
    openRow(rowIndex);
    AdvRoundBody& body = childAt(rowIndex).as<AdvRoundItem>()->body;
    body.selectHardByIndex(hardIndex);
    if (rowIndex == 0)
        setScrollY(0);
    HardGuideManager::registerDisplayObject(18002, 1, body.getHardPatch());
    HardGuideManager::registerDisplayObject(18003, 1, body.getLevelPatch());
}

} // namespace vaq

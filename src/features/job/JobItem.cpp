/*
 * Draws one job slot in one of four looks and reports its buttons as signals, leaving the requests
 * to its owner. updateItem picks the look from isOpen, the model and the seconds left; the end of
 * the count-down turns a working slot into a finished one. The model is kept while the finished
 * job waits to be collected, so the slot still counts as occupied.
 */
#include "features/job/JobItem.h"

#include "core/Global.h"
#include "core/Lang.h"
#include "data/ColorManager.h"
#include "data/player/Player.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Point kIconPlace{24, 18};
constexpr double kIconScale = 0.95;
} // namespace

JobItem::JobItem(const Ref<UI>& view)
    : view_(view)
{
    addChild(view_);
    icon_ = view_->add<HeroItem>();
    icon_->setPosition(kIconPlace);
    icon_->setScale(kIconScale);
    icon_->hideName();
    collect_ = makeTextButton(view_, "chTxt", "chBtn");
    open_ = makeTextButton(view_, "kqTxt", "kqBtn");
    stop_ = makeTextButton(view_, "fqTxt", "fqBtn");
    collect_->released.connect(this, [this] { collectRequested.emit(Ref(this)); });
    open_->released.connect(this, [this] { openRequested.emit(Ref(this)); });
    stop_->released.connect(this, [this] { stopRequested.emit(Ref(this)); });
    countDown_.setText(view_->group("time")->text("txt_time"));
    // Without a model there is no hero to draw, and showFinished would read a null one.
    countDown_.complete.connect(this, [this] {
        if (model_)
            showFinished();
    });
    // The buttons take their own touches: only the rest of the slot is the slot's.
    for (const char* part : {"txt_empty", "txt_name", "txt_job", "time", "txt_comment", "img_lock"})
        view_->child(part)->setTouchable(false);
    view_->child("bg_open")->tapped.connect(this, [this] {
        if (isOpen && !model_)
            tappedEmpty.emit();
    });
}

void JobItem::show(const Ref<JobItemTemplate>& row)
{
    jobItemMod = row;
    itemId = row->id;
    view_->text("txt_comment")->setText(row->comment);
    // A new slot starts out locked; the look follows isOpen from the next updateItem on.
    showLocked();
}

void JobItem::updateItem(const Ref<HeroJobModel>& model)
{
    // The old job is dropped and its count-down stopped before a look is chosen, so that it cannot
    // finish into the new state. A locked slot ignores the model passed in and stays without one.
    model_ = nullptr;
    countDown_.stopCount();
    if (!isOpen)
        return showLocked();
    if (!model)
        return showEmpty();
    // Must be set before showWorking or showFinished, which read the hero from it.
    model_ = model;
    // With 90 seconds left the count-down runs; with 0 or less the job is shown as finished at
    // once.
    if (model->remsecs > 0) {
        showWorking();
        countDown_.startCount(model->remsecs);
    } else {
        showFinished();
    }
}

void JobItem::showLocked()
{
    clearHeroIcon();
    setPartsVisible(view_, {"bg_lock", "img_lock", "txt_comment"}, true);
    setPartsVisible(view_, {"bg_open", "txt_empty", "txt_name", "txt_job", "time"}, false);
    icon_->setVisible(false);
    setButtons(false, true, false);
}

void JobItem::showEmpty()
{
    clearHeroIcon();
    setPartsVisible(view_, {"bg_open", "txt_empty"}, true);
    setPartsVisible(view_, {"bg_lock", "img_lock", "txt_comment", "txt_name", "txt_job", "time"}, false);
    icon_->setVisible(false);
    setButtons(false, false, false);
}

void JobItem::showWorking()
{
    // Needs model_ to be set. The hero's name goes into txt_name, which is why the icon's own name
    // is hidden again after its data is shown.
    setPartsVisible(view_, {"bg_open", "txt_name", "txt_job", "time"}, true);
    setPartsVisible(view_, {"bg_lock", "img_lock", "txt_comment", "txt_empty"}, false);
    icon_->setVisible(true);
    icon_->showData(model_->heroData);
    icon_->hideName();
    const auto name = view_->text("txt_name");
    name->setText(model_->championTemplate ? model_->championTemplate->name : "");
    name->setColor(ColorManager::getHeroColor(model_->quality));
    view_->text("txt_job")->setText(model_->getTypeValue() + "......");
    setButtons(false, false, true);
}

void JobItem::showFinished()
{
    // Borrows the hero, name and visible parts from the working look, then replaces its job text,
    // time and button. In the other order showWorking would undo them.
    showWorking();
    countDown_.stopCount();
    view_->text("txt_job")->setText(getLang("functions.job.JobItem_9"));
    // JobView::stop compares the time with this very text to tell that the job is over, so both
    // must change together.
    view_->group("time")->text("txt_time")->setText("00:00:00");
    setButtons(true, false, false);
}

void JobItem::setButtons(bool collect, bool open, bool stop)
{
    collect_->setVisible(collect);
    open_->setVisible(open);
    stop_->setVisible(stop);
}

// A level slot offers its button only from its level; gold and VIP slots always do.
void JobItem::isShowOpenBtn()
{
    view_->child("bg_open")->setVisible(isOpen);
    view_->child("bg_lock")->setVisible(!isOpen);
    if (isOpen)
        return;
    // Call it after updateItem, since showLocked turns the button on without looking at the level.
    // With a param of 20, a level slot hides it from a player at level 15.
    open_->setVisible(
        jobItemMod->openFactor != JobItemTemplate::kByLevel || Global::player->level >= jobItemMod->param);
}

} // namespace vaq

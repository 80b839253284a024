/*
 * Lets the player pick heroes, a job and a duration, previews the pay and asks the server to start
 * the work. Tabs and taps change jobType_, duration_ and current_, from which refreshPreview
 * redraws the bars and the reward and start builds the request. quickList_ decides the mode: when
 * it holds a list, even an empty one, several heroes can be chosen, otherwise just one. After a
 * successful reply the heroes and the slot count are updated here, without asking JobView again.
 */
#include "features/job/JobSelect.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerHero.h"
#include "features/job/JobBars.h"
#include "features/job/JobSelectParts.h"
#include "features/job/JobView.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kGridArea{130, 236, 620, 470};
constexpr double kCellGap = 152;
constexpr double kCellInset = 16; // the level plate stands out of the cell on the left
constexpr int kStarted = 606;
constexpr int kStartGuideStep = 5007;
constexpr int kDurationGuideStep = 5006;

void toast(const std::string& key)
{
    Global::viewManager->floatTip(getLang(key));
}

std::string nameOf(const HeroJobModel& model)
{
    return model.championTemplate ? model.championTemplate->name : "";
}
} // namespace

void JobSelect::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    grid_ = addScroller(skin, kGridArea);
    top_ = make<JobSelectTop>(skin->group("top"));
    top_->setCallFun([this](const std::string& name) { onTab(name); });
    const auto bottom = skin->group("bottom");
    jobBar_ = make<JobExeBar>(bottom->group("bar_job"));
    heroBar_ = make<expBar>(bottom->group("bar_exp"));
    preview_ = make<ShowJobIncome>(bottom->group("income"));
    const auto startButton = makeTextButton(bottom, "txt_start", "btn_start");
    startButton->released.connect(this, &JobSelect::start);
    startButton_ = startButton;
    HardGuideManager::registerTarget(kStartGuideStep, startButton_);
    makeTextButton(skin, "txt_back", "btn_back")->released.connect([] { Global::viewManager->show(Screen::JobView); });
}

void JobSelect::onResize(double, double)
{
    const double extra = extraHeight() + 50;
    lengthen(skin, {"frame"}, extra);
    // Starts from the constant and not from the current height, so repeated resizes do not add up.
    grid_->setHeight(kGridArea.height + extra);
    moveDown(skin, {"bottom", "btn_back", "line"}, extra);
    HardGuideManager::registerDisplayObject(kDurationGuideStep, 0, top_->getGuidePatch());
    HardGuideManager::registerDisplayObject(kDurationGuideStep, 1, top_->getGuidePatch());
}

ViewBase::HelpPoints JobSelect::getHelpPoints()
{
    const auto bottom = skin->group("bottom");
    // The middle of the button's upper edge, in stage coordinates.
    const Point start = startButton_->localToStage({startButton_->width() / 2, 0});
    return {{"step_26_1", bottom->group("income")->child("xbText")->localToStage()},
        {"step_26_2", bottom->group("bar_job")->child("img_circle")->localToStage()}, {"step_27_1", start}};
}

void JobSelect::show(const ViewData& data)
{
    // A call without job data keeps the earlier one, so the screen can be shown again with the
    // same heroes. With none at all there is nothing to build.
    if (const auto jobs = data.record<JobData>())
        data_ = jobs;
    if (!data_)
        return;
    quickList_.reset();
    if (data_->isFast)
        quickList_.emplace();
    current_ = nullptr;
    selected_ = nullptr;
    jobType_ = 0;
    duration_ = 0;

    // Slots opened and slots in use: with 5 and 2, freeSlots gives 3.
    std::tie(open_, used_) = JobView::getFieldCount();
    refreshCount();
    for (const Ref<JobSetlectItem>& cell : cells_) {
        cell->removeFromParent();
        pool_.push_back(cell);
    }
    cells_.clear();
    for (const Ref<HeroJobModel>& model : data_->jobHeroList) {
        Ref<JobSetlectItem> cell;
        if (pool_.empty()) {
            cell = make<JobSetlectItem>();
            // Connected just once, when the cell is made, so a pooled cell does not answer a tap
            // twice. The weak reference keeps the cell's own signal from holding the cell alive.
            cell->tapped.connect(this, [this, weak = Weak<JobSetlectItem>(cell)] {
                if (const auto tapped = weak.lock())
                    tapHero(tapped);
            });
        } else {
            cell = pool_.back();
            pool_.pop_back();
        }
        grid_->addChild(cell);
        const int index = static_cast<int>(cells_.size());
        cell->setPosition(Point{kCellInset, 0} + gridCell(index, kColumns, {kCellGap, kCellGap}));
        cell->model = model;
        cell->showData(model->heroData);
        // A pooled cell may still carry the selection of an earlier visit.
        cell->unSelect();
        cells_.push_back(cell);
    }
    grid_->setScrollY(0);
    hideBars();
    jobBar_->clear();
    heroBar_->clear();
    preview_->clear();
    // Moves the marks without calling onTab, so it has to agree with the zeros given to jobType_
    // and duration_ above.
    top_->show(0, 0);
}

void JobSelect::refreshCount()
{
    skin->group("top")->text("txt_count")->setText(std::to_string(used_) + "/" + std::to_string(open_));
}

void JobSelect::hideBars()
{
    jobBar_->isShow(false);
    heroBar_->isShow(false);
}

void JobSelect::onTab(const std::string& name)
{
    // Takes the tab's name apart: "n_3_1" sets job 1, "n_5_4" sets duration 4. Names with fewer
    // than three pieces are ignored.
    const std::vector<std::string> parts = split(name, "_");
    if (parts.size() < 3)
        return;
    if (parts[1] == "3")
        jobType_ = toInt(parts[2]);
    else
        duration_ = toInt(parts[2]);
    refreshPreview();
}

void JobSelect::tapHero(const Ref<JobSetlectItem>& cell)
{
    // onStarted writes the job id into this same state field, which is how a hero just sent to
    // work comes to be judged here as well.
    if (cell->data()->state > Const::STATE_POS4)
        return toast("functions.job.JobSelect_8");
    if (quickList_) {
        const auto listed = std::ranges::find(*quickList_, cell);
        // Looked up before the limit is checked, so a hero can be taken off a full list. With 3
        // free slots a fourth hero is turned away.
        if (listed != quickList_->end()) {
            quickList_->erase(listed);
            cell->unSelect();
            current_ = nullptr;
        } else if (std::ssize(*quickList_) >= freeSlots()) {
            return toast("functions.job.JobSelect_0");
        } else {
            quickList_->push_back(cell);
            current_ = cell->model;
            refreshPreview();
        }
        for (const Ref<JobSetlectItem>& chosen : *quickList_)
            chosen->select();
        return;
    }
    // The old choice is cleared first, so tapping the chosen hero again leaves it selected.
    if (selected_)
        selected_->unSelect();
    selected_ = cell;
    cell->select();
    current_ = cell->model;
    refreshPreview();
}

void JobSelect::refreshPreview()
{
    // Before a hero is chosen, a tab just stores its value; the preview catches up with the next
    // tap on a hero.
    if (!current_)
        return;
    const auto row = current_->getJobTemplaeObj(jobType_, duration_);
    const auto reward = IncomeManager::unpackIncome(row ? row->income : "");
    hideBars();
    // The hero's own experience bar belongs to job 2, the one whose pay is previewed as hero
    // experience.
    heroBar_->isShow(jobType_ == 2);
    jobBar_->isShow(true);
    jobBar_->showSLD(*current_, jobType_);
    heroBar_->showValue(*current_->heroData);
    preview_->showIncome(*reward, jobType_, *current_, duration_);
}

std::string JobSelect::idsText(const std::vector<int>& championIds)
{
    // The last id is followed by a comma too: 12 and 7 become "12,7,".
    std::string text;
    for (const int id : championIds)
        text += std::to_string(id) + ",";
    return text;
}

void JobSelect::start()
{
    if (!current_)
        return (void)Global::viewManager->alert(getLang("functions.job.JobSelect_7"));
    if (freeSlots() < 1)
        return toast("functions.job.JobSelect_6");
    // A single hero is sent as a bare id; in quick assignment the list, in the order of the taps,
    // takes its place.
    std::string ids = std::to_string(current_->heroData->championId);
    if (quickList_) {
        std::vector<int> listed;
        for (const Ref<JobSetlectItem>& cell : *quickList_)
            listed.push_back(cell->model->heroData->championId);
        ids = idsText(listed);
    }
    // The job goes out as its type id, looked up from the tab index, while the duration goes out
    // as the index itself.
    Service::Instance().job_start(then(&JobSelect::onStarted), HeroJobModel::getTypeValue(jobType_), ids, duration_);
}

void JobSelect::onStarted(const std::string& text)
{
    const Value reply = Parser::parse(text);
    const bool isStarted = reply["msg"].toText() == std::to_string(kStarted);
    const int jobId = HeroJobModel::getTypeValue(jobType_);
    if (!quickList_) {
        // A refusal returns before anything is changed, so the choice stands and start can be
        // pressed again.
        if (!isStarted)
            return (void)Global::viewManager->alert(getLang("functions.job.JobSelect_4"));
        ManagerHero::isHeroDataDirty = true;
        Global::viewManager->floatTip("[" + nameOf(*current_) + getLang("functions.job.JobSelect_5"));
        // The state has to change before showData, which decides from it whether the fight mark is
        // shown.
        current_->heroData->state = jobId;
        selected_->showData(current_->heroData);
        selected_->unSelect();
        ++used_;
    } else {
        if (!isStarted)
            return (void)Global::viewManager->alert(getLang("functions.job.JobSelect_1"));
        ManagerHero::isHeroDataDirty = true;
        Global::viewManager->floatTip("[" + nameOf(*current_)
            + getLang(quickList_->size() == 1 ? "functions.job.JobSelect_3" : "functions.job.JobSelect_2"));
        for (const Ref<JobSetlectItem>& cell : *quickList_) {
            cell->model->heroData->state = jobId;
            cell->showData(cell->model->heroData);
            cell->unSelect();
            ++used_;
        }
        // Emptied and not reset: the optional keeps its value, and the screen stays in quick
        // assignment.
        quickList_->clear();
    }
    refreshCount();
    hideBars();
    // Comes last because the tips above still read the hero's name. From here start refuses until
    // another hero is tapped.
    current_ = nullptr;
}

} // namespace vaq

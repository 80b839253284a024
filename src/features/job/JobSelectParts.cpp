/*
 * Wires the job and duration tabs and shows the pay that fits the chosen job. A tapped tab moves
 * its row's mark and passes its name to the callback, while show moves the marks silently.
 */
#include "features/job/JobSelectParts.h"

#include "core/Lang.h"
#include "ui/layout/Parts.h"

namespace vaq {
namespace {
constexpr int kTypeRow = 3;
constexpr int kTimeRow = 5;
} // namespace

JobSelectTop::JobSelectTop(Ref<UI> view)
    : view_(std::move(view))
{
    // The label tables set the number of tabs, so HeroJobModel::DictionaryInit must have run
    // before this; an empty table would leave its row without texts and handlers.
    for (const auto& [row, count] :
        {std::pair{kTypeRow, HeroJobModel::typeDic_3.size()}, std::pair{kTimeRow, HeroJobModel::timeDic.size()}}) {
        for (int index = 0; index < count; ++index) {
            // Row 5, index 2 gives "n_5_2". JobSelect::onTab splits the same form, so the two must
            // stay in step.
            const std::string name = "n_" + std::to_string(row) + "_" + std::to_string(index);
            const auto tab = view_->group(name);
            tab->text("txt")->setText(HeroJobModel::getMenuShowValue(row, index));
            tab->tapped.connect(this, [this, name] {
                mark(name);
                call(callback_, name);
            });
        }
    }
}

void JobSelectTop::show(int jobType, int timeType)
{
    mark("n_3_" + std::to_string(jobType));
    mark("n_5_" + std::to_string(timeType));
}

void JobSelectTop::mark(const std::string& name)
{
    const auto tab = view_->child(name);
    const auto mark = view_->child(name.starts_with("n_3_") ? "mark_3" : "mark_5");
    mark->setPosition(tab->x(), tab->y());
}

ShowJobIncome::ShowJobIncome(Ref<UI> view)
    : view_(std::move(view))
{
    clear();
}

void ShowJobIncome::clear()
{
    setPartsVisible(view_, {"coin", "xbText", "txt_exp"}, false);
}

void ShowJobIncome::showIncome(const Income& reward, int typeIndex, const HeroJobModel& model, int duration)
{
    // Hiding all three first is what keeps a former job's pay from staying beside the new one.
    clear();
    if (typeIndex == 0) {
        view_->child("coin")->setVisible(true);
        view_->group("coin")->text("txt_coin")->setText(std::to_string(reward.coin));
    } else if (typeIndex == 1) {
        view_->child("xbText")->setVisible(true);
        // This text comes from the model and the duration; the reward is not used for it.
        view_->text("xbText")->setText(model.getDescribe(duration));
    } else {
        view_->child("txt_exp")->setVisible(true);
        view_->text("txt_exp")->setText(getLang("functions.job.ShowJobIncome_0") + std::to_string(reward.heroExp));
    }
}

} // namespace vaq

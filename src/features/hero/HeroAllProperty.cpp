/*
 * Fills four columns of stats, for the template with its stair bonus, the ki, the skills and the
 * total, and then the three job bars. A hero not owned has no HeroData, so its bonuses are zero
 * and its job info is empty.
 */
#include "features/hero/HeroAllProperty.h"

#include "base/Saturating.h"
#include "data/manager/ManagerJob.h"
#include "features/growth/ComponentExp.h"
#include "features/growth/HeroLooks.h"
#include "ui/widgets/Buttons.h"

#include <algorithm>
#include <fmt/format.h>

namespace vaq {
namespace {
constexpr int kFirstJob = 1000001;
constexpr int kJobCount = 3;
} // namespace

JobInfoControl::JobInfoControl(const Ref<UI>& group)
    : view(group)
    , bar_(make<Progress>(group->child("img_1")))
{
}

void JobInfoControl::show(int jobId, int level, int exp)
{
    view->text("txt_7")->setText(std::to_string(level));
    // Level 0 is looked up as level 1, so a job not yet begun reads "0" but measures its bar
    // against the first level's need.
    const auto row = ManagerJob::getJobTypeModel(jobId, std::max(level, 1), 0);
    if (!row) {
        view->text("txt_exp")->setText("");
        return bar_->setFraction(0);
    }
    // The next level's row serves only to tell whether there is one, and satAdd() keeps the sum
    // from overflowing. Without it the text reads "MAX", though the bar still follows `exp`.
    const bool hasNext = static_cast<bool>(ManagerJob::getJobTypeModel(jobId, satAdd(level, 1), 0));
    view->text("txt_exp")->setText(hasNext ? fmt::format("{}/{}", exp, row->needExp) : "MAX");
    showExpShare(*bar_, exp, row->needExp);
}

void HeroAllProperty::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    Global::viewManager->centerPopUp(this);
    Global::viewManager->popupAddBg(this, 0);
    onTouchEnd(this, this, &ViewBase::removePopUp);
    for (int i = 1; i <= kJobCount; ++i)
        jobs_.push_back(make<JobInfoControl>(skin->group("job" + std::to_string(i))));
    // Gives the bars a first state, since show() returns early when it finds no hero.
    showJobs({});
}

void HeroAllProperty::show(const ViewData& data)
{
    if (!takeHero(data))
        return;
    const BaseProperty none;
    // A blank template brings no stats of its own, so the ki and skill columns show the bonus
    // alone, behind a "+".
    const auto zeroRow = make<ChampionTemplate>();
    ManagerHero::showProperty(statFields(skin, "txtb_"), heroTemplate, heroData ? heroData->getStairAdd() : none);
    ManagerHero::showProperty(statFields(skin, "txtk_"), zeroRow, heroData ? heroData->getKiAdd() : none, "+");
    ManagerHero::showProperty(
        statFields(skin, "txts_"), zeroRow, heroData ? heroData->getSkillAdd(heroTemplate) : none, "+");
    ManagerHero::showProperty(statFields(skin, "txtl_"), heroTemplate, heroData ? totalBonus(*heroData) : none);
    showJobs(heroData ? heroData->jobinfo : Value());
}

void HeroAllProperty::showJobs(const Value& jobinfo)
{
    for (int i = 0; i < kJobCount; ++i) {
        // Job info comes either as a list of [id, level, exp] or as an object keyed by job id. In
        // the second shape, index 1 looks up "1000002" and reads its "lev" and "exp".
        if (const Value& entry = jobinfo[i]; entry.isArray()) {
            jobs_[i]->show(entry[0].toInt(), entry[1].toInt(), entry[2].toInt());
        } else {
            const Value& job = jobinfo[std::to_string(kFirstJob + i)];
            jobs_[i]->show(kFirstJob + i, job["lev"].toInt(), job["exp"].toInt());
        }
    }
}

} // namespace vaq

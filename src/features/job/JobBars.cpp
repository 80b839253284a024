/*
 * Writes a hero's progress into two small bars, one for a job and one for the hero's own level.
 * Both put the level, a current/needed pair and a filled fraction into parts of the view they are
 * given. At the top level the pair gives way to a fixed word and the bar stays empty.
 */
#include "features/job/JobBars.h"

#include "base/Saturating.h"
#include "core/Lang.h"
#include "data/manager/ManagerHero.h"

namespace vaq {
namespace {
constexpr const char* kTop = "MAX";
} // namespace

JobExeBar::JobExeBar(Ref<UI> view)
    : view_(std::move(view))
    , bar_(make<Progress>(view_->child("img_bar")))
{
    view_->child("img_circle");
}

void JobExeBar::clear()
{
    for (const char* part : {"txt_level", "txt_value", "txt_label"})
        view_->text(part)->setText("");
    bar_->setFraction(0);
}

void JobExeBar::showSLD(const HeroJobModel& model, int typeIndex)
{
    view_->text("txt_label")
        ->setText(HeroJobModel::getMenuShowValue(3, typeIndex) + getLang("functions.job.JobExeBar_0"));
    view_->text("txt_level")->setText("Lv." + std::to_string(model.getTypeLevel(typeIndex)));
    const auto [exp, needExp] = model.getTypeExp(typeIndex);
    // A need of 0 marks the top level and must be caught before the division below. With 30 of 120
    // the text is "30/120" and the bar is a quarter full.
    view_->text("txt_value")->setText(needExp == 0 ? kTop : std::to_string(exp) + "/" + std::to_string(needExp));
    bar_->setFraction(needExp == 0 ? 0 : static_cast<double>(exp) / needExp);
}

expBar::expBar(Ref<UI> view)
    : view_(std::move(view))
    , bar_(make<Progress>(view_->child("img_bar")))
{
    view_->text("txt_label")->setText(getLang("functions.job.expBar_0"));
}

void expBar::clear()
{
    view_->text("txt_level")->setText("");
    view_->text("txt_value")->setText("");
    bar_->setFraction(0);
}

void expBar::showValue(const HeroData& hero)
{
    view_->text("txt_level")->setText("Lv." + std::to_string(hero.level));
    if (ManagerHero::isMaxLevel(hero.championId, hero.level)) {
        view_->text("txt_value")->setText(kTop);
        bar_->setFraction(0);
        return;
    }
    // The need stands in the row one level up: a hero at level 7 is measured by needExp of level
    // 8.
    const auto next = ManagerHero::getChampion(hero.championId, satAdd(hero.level, 1));
    const int need = next ? next->needExp : 0;
    // Capped so that the text cannot pass the need: 500 of 300 is shown as "300/300".
    const int exp = std::min(hero.exp, need);
    view_->text("txt_value")->setText(std::to_string(exp) + "/" + std::to_string(need));
    bar_->setFraction(exp, need);
}

} // namespace vaq

/*
 * Shows a round's four difficulties with their progress and, for the chosen one, its level, score,
 * perfect reward and possible drops. Setting the round's record updates the icons and picks a
 * difficulty; a tap on an unlocked icon changes the choice. Entering stores round and difficulty
 * in ManagerAdventure and leaves the start to AdventureView.
 */
#include "features/adventure/round/AdvRoundBody.h"

#include "base/Text.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerAdventure.h"
#include "features/adventure/AdventureView.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kDifficulties = AdvRoundTemplate::kDifficulties;
constexpr const char* kHardNames[kDifficulties] = {"functions.adventure.round.AdvRoundBody_5",
    "functions.adventure.round.AdvRoundBody_4", "functions.adventure.round.AdvRoundBody_3",
    "functions.adventure.round.AdvRoundBody_2"};
constexpr int kPerfect = 100;
constexpr int kDropCells = 3;
constexpr double kDropPitch = 170;
} // namespace

// Difficulties count from 1, hence the index one lower for the name. An icon starts out locked and
// unselected until a record is set.
HardIcon::HardIcon(const Ref<UI>& view, int hard)
    : view(view)
    , hard(hard)
{
    view->text("txt_name")->setText(getLang(kHardNames[hard - 1]));
    view->child("img_progress")->setVisible(false);
    setProgress(-1);
}

void HardIcon::setProgress(int progress)
{
    // This node's visibility is the lock state itself: isLock reads it back, so hiding or showing
    // it elsewhere would change what a tap does.
    view->child("mc_lock")->setVisible(progress < 0);
    view->text("txt_progress")->setVisible(progress >= 0);
    view->text("txt_progress")->setText(std::to_string(progress) + "%");
    if (progress < 0)
        setSelected(false);
}

AdvRoundBody::AdvRoundBody(const Ref<UI>& view)
    : view(view)
    , perfectReward_(view->add<ObtainGrid>("2"))
{
    for (int i = 0; i < kDifficulties; ++i) {
        // Icon i stands for difficulty i + 1, and tapIcon and selectHardByIndex rely on that
        // offset.
        icons_.push_back(make<HardIcon>(view->group("mc_hard_" + std::to_string(i + 1)), i + 1));
        onTouchEnd(icons_.back()->view, this, [this, i] { tapIcon(i); });
    }
    perfectReward_->setPosition(view->child("reward")->position());
    perfectReward_->hideName();
    for (int i = 0; i < kDropCells; ++i) {
        drops_.push_back(view->add<GridStuffQuality>());
        // The cells sit 0, 170 and 340 to the right of the drops marker.
        drops_.back()->setPosition(view->child("drops")->position() + Point{i * kDropPitch, 0});
        drops_.back()->setNumShow(false);
    }
    makeButton(view, "btn_enter")->released.connect(this, &AdvRoundBody::enter);
}

void AdvRoundBody::setData(const Ref<AdvRoundData>& playerData)
{
    round_ = playerData;
    for (const auto& icon : icons_)
        icon->setProgress(round_->getDiffiProgress(icon->hard));
    // The last played difficulty counts from 1, so 3 selects index 2. A value outside 1 to 4
    // selects no icon, and the details come from getLatestDiff if it has a record.
    if (round_->latelyDiffi >= 1 && round_->latelyDiffi <= kDifficulties)
        selectHardByIndex(round_->latelyDiffi - 1);
    else if (const auto hardest = round_->getLatestDiff())
        showDifficulty(*hardest);
}

// Call only after setData, and only for a difficulty the round has a record of, since both are
// dereferenced.
void AdvRoundBody::selectHardByIndex(int index)
{
    selectedHard_ = index + 1;
    for (const auto& icon : icons_)
        icon->setSelected(icon->hard == selectedHard_);
    showDifficulty(*round_->getDiffiByIndex(selectedHard_));
}

// A run in another round, or none, leaves the present choice alone.
void AdvRoundBody::selectHard(const Ref<AdvProgressData>& run)
{
    if (run && run->isSameRound(round_) && run->diffi >= 1 && run->diffi <= kDifficulties)
        selectHardByIndex(run->diffi - 1);
}

// A locked icon only brings up a tip, and tapping the chosen one again does nothing.
void AdvRoundBody::tapIcon(int index)
{
    if (icons_[index]->isLock())
        Global::viewManager->floatTip(getLang("functions.adventure.round.AdvRoundBody_0"));
    else if (icons_[index]->hard != selectedHard_)
        selectHardByIndex(index);
}

void AdvRoundBody::showDifficulty(const AdvDifficultyData& difficulty)
{
    const auto row = difficulty.templateRow;
    // Without a template row the player gets an alert and the details already on display stay.
    if (!row) {
        Global::viewManager->alert(getLang("functions.adventure.round.AdvRoundBody_1"));
        return;
    }
    view->text("txt_level")->setText(std::to_string(row->suggestLevel));
    view->text("txt_score")->setText(std::to_string(difficulty.score));
    setInfo(row->comment);
    if (const auto reward = AdventureView::getIncomeResult(row->perfectIncome)) {
        perfectReward_->showStuffQuality(reward->url, reward->name, CornerManager::num(reward->num), reward->quality);
        view->text("txt_item")->setText(reward->name);
    }
    // Marked as received from 100 on; 99 still shows it as open.
    perfectReward_->setGotten(difficulty.progress >= kPerfect);
    showDrops(row->showPropId);
}

void AdvRoundBody::showDrops(const std::string& itemIds)
{
    std::vector<std::string> ids = split(itemIds, ",");
    // Forces exactly three entries: two ids leave the third cell cleared, and a fourth id is
    // dropped.
    ids.resize(kDropCells);
    for (int i = 0; i < kDropCells; ++i) {
        drops_[i]->clear();
        if (!ids[i].empty()) {
            const ItemInfo item = IncomeManager::getInfoById(toInt(ids[i]));
            drops_[i]->showStuffQuality(item.url, item.name, "", item.quality);
        }
    }
}

void AdvRoundBody::enter()
{
    // Both selections must be in place before gotoView, which reads them at once to ask the server
    // for the round.
    ManagerAdventure::selectedRoundId = round_->id;
    ManagerAdventure::selectedDifficulty = selectedHard_;
    AdventureView::isClickEnterScene = true;
    AdventureView::gotoView(AdventureView::VIEW_SCENE);
}

} // namespace vaq

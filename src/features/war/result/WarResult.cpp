/*
 * Shows who won a duel and the winner's reward, then passes the player's choice on to the fight.
 * show keeps the WarData and derives two flags from it: with no reward in the data neither is set,
 * so both pictures and the cell are hidden and the line is empty. On a win showReward fills the
 * cell with a single entry. Either button ends in endFight, which gives up the reference.
 */
#include "features/war/result/WarResult.h"

#include "core/Config.h"
#include "core/Lang.h"
#include "data/IncomeManager.h"
#include "data/player/Player.h"
#include "features/war/WarData.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr const char* kWinPicture = "child_0";
constexpr const char* kLossPicture = "child_1";
constexpr const char* kLineText = "child_6";
constexpr Point kCellPlace{243, 290};

// The first of these that the reward has is shown.
constexpr std::pair<int Income::*, const char*> kCurrencies[] = {{&Income::coin, "coin.png"},
    {&Income::dice, "dice.png"}, {&Income::reddice, "reddice.png"}, {&Income::card, "card.png"},
    {&Income::cash, "cash.png"}};

// Looks just at the two ends of the unit list: if the first unit bears the player's name, the last
// one's is taken for the opponent's. An empty list gives an empty name.
std::string opponentName()
{
    const auto& units = HeroModel::UnitArr;
    if (units.empty())
        return "";
    return units.front()->name == Global::player->name ? units.back()->name : units.front()->name;
}
} // namespace

void WarResult::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    skin->setPosition((Config::GameWidth - skin->width()) / 2, (Config::GameHeight - skin->height()) / 2);
    gridStuffItem_ = skin->add<GridStuffQuality>();
    gridStuffItem_->setPosition(kCellPlace);

    const auto submitBtn = makeTextButton(skin->group("child_8"), "child_8", "child_10");
    submitBtn->setName("submitBtn");
    submitBtn->released.connect(this, [this] { endFight(WarData::kLeave); });
    const auto rewordBtn = makeTextButton(skin->group("child_7"), "child_9", "child_7");
    rewordBtn->setName("rewordBtn");
    rewordBtn->released.connect(this, [this] { endFight(WarData::kReplay); });
}

void WarResult::show(const ViewData& data)
{
    warData_ = data.record<WarData>();
    const Value& reward = warData_->dataW["reward"];
    const bool isWin = !reward.isNull() && warData_->isWin();
    const bool isLoss = !reward.isNull() && !isWin;
    skin->child(kWinPicture)->setVisible(isWin);
    skin->child(kLossPicture)->setVisible(isLoss);
    gridStuffItem_->clear();
    gridStuffItem_->setVisible(isWin);

    std::string line;
    if (isWin) {
        line = getLang("functions.arena.WarResult_2") + opponentName() + "]";
        showReward(reward["income"].toText());
    } else if (isLoss) {
        line = getLang("functions.arena.WarResult_0") + opponentName() + getLang("functions.arena.WarResult_1");
    }
    skin->text(kLineText)->setText(line);
}

void WarResult::showReward(const std::string& rewardText)
{
    const auto income = IncomeManager::unpackIncome(rewardText);
    for (const auto& [amount, icon] : kCurrencies) {
        // Returning here leaves out the rest: with 0 coins, 3 dice and an item, the cell shows
        // dice.png with 3.
        if ((*income).*amount > 0)
            return gridStuffItem_->showStuff(icon, "", CornerManager::num((*income).*amount));
    }
    if (income->obj.empty())
        return;
    // Of several items the last is shown; the check above keeps back() off an empty list.
    const ItemInfo item = IncomeManager::getInfoById(income->obj.back().id);
    gridStuffItem_->showStuff(item.url, item.name, CornerManager::num(income->obj.back().num));
    if (item.type == ItemKind::kKi)
        gridStuffItem_->showQuality(item.quality);
}

void WarResult::endFight(int code)
{
    // The member is emptied before the call, so a second press finds null and the fight isn't
    // ended twice.
    if (const auto fight = std::exchange(warData_, nullptr))
        fight->endFight(code);
}

} // namespace vaq

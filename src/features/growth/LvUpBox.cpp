/*
 * Offers two ways to try for a level. The ordinary button goes straight to attempt(false), while
 * the paid one first compares the player's cash with the cost last given to offer(). The box
 * starts hidden, and offer() fills and shows it.
 */
#include "features/growth/LvUpBox.h"

#include "base/Text.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/widgets/Buttons.h"

#include <algorithm>
#include <cmath>

namespace vaq {

void LvUpBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    setVisible(false);
    defLvUpBtn_ = makeTextButton(skin, "txt_def", "defLvUpBtn");
    defLvUpBtn_->released.connect(this, [this] { attempt(false); });
    makeTextButton(skin, "txt_cost", "costLvUpBtn")->released.connect(this, &LvUpBox::attemptPaid);
    makeTextButton(skin, "txt_cancel", "cancelBtn")->released.connect(this, [this] { setVisible(false); });
}

std::string LvUpBox::percentText(double rate)
{
    // Rounds to hundredths of a percent: 0.12346 becomes 1234.6, then 1235, then "12.35%".
    return formatNumber(std::floor(std::min(rate, 1.0) * 10000 + 0.5) / 100) + "%";
}

void LvUpBox::offer(double rate, double paidBonus, int cost)
{
    cost_ = cost;
    skin->text("defLvUpRate")->setText(percentText(rate));
    // The sum may pass 1, so 0.9 with a bonus of 0.3 reads "100%".
    skin->text("costLvUpRate")->setText(percentText(rate + paidBonus));
    skin->text("costVal")->setText(std::to_string(cost));
    setVisible(true);
}

void LvUpBox::attemptPaid()
{
    if (Global::player->cash < cost_)
        QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
    else
        attempt(true);
}

} // namespace vaq

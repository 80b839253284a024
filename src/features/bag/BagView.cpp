/*
 * Shows the owned props and carries out their use, with the selection in PropList driving
 * everything else. Each change of selection is signalled to showText, which fills the details
 * panel and switches the two buttons. Using a prop sends its id to the server, shows an outcome
 * that depends on the type in the reply, and then reloads the bag so that the list can refresh in
 * place. Selling is left to the box laid over the view.
 */
#include "features/bag/BagView.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerProp.h"
#include "features/bag/PropList.h"
#include "features/bag/SellPropBox.h"
#include "features/quickBuy/FightCountManager.h"
#include "ui/boxes/GetView.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kUsed = 1;
constexpr int kNotForSale = -1;
enum UseType { kGift = 200, kPurse = 201, kLuckyBox = 203, kRefill = 204, kSoulStone = 205 };
enum SoulState { kSummoned = 1, kTooFewStones, kHeroOwned };

void toast(const char* key)
{
    Global::viewManager->floatTip(getLang(key));
}

// Opens the reward popup when the income text yields at least one drop, and otherwise floats the
// given message, so the player gets an answer either way.
void showRewards(const std::string& income, const char* keyWhenNone)
{
    if (const Value drops = dropsOf(income); drops.size() > 0)
        Global::viewManager->addPopUp(Screen::GetView, RewardList{drops});
    else
        toast(keyWhenNone);
}

// Only a successful summoning carries income to book; the other states just tell the player why
// nothing came of it.
void showSummoning(int state, const std::string& income)
{
    switch (state) {
    case kSummoned:
        IncomeManager::sendIncome(income);
        showRewards(income, "functions.bagview.BagView_5");
        break;
    case kTooFewStones: toast("functions.bagview.BagView_4"); break;
    case kHeroOwned: toast("functions.bagview.BagView_3"); break;
    default: toast("functions.bagview.BagView_2");
    }
}

void showOutcome(int type, const Value& info)
{
    const std::string income = info["income"].toText();
    switch (type) {
    case kGift:
    case kPurse:
    case kLuckyBox:
        showRewards(income, "functions.bagview.BagView_6");
        IncomeManager::sendIncome(income);
        break;
    case kRefill:
        // Without the daily record there is nothing to pass on, so such a reply neither books
        // income nor shows anything.
        if (!info["daily"].isNull()) {
            IncomeManager::sendIncome(income);
            FightCountManager::Instance().fullSucessByIncome(
                info["type"].toText(), info["canUse"].toInt(), info["isFull"].toInt(), info["daily"]);
        }
        break;
    case kSoulStone: showSummoning(info["state"].toInt(), income); break;
    default: toast("functions.bagview.BagView_1");
    }
}
} // namespace

void BagView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    propTab_ = makeToggle(skin, "prop2", "prop1");
    propTab_->released.connect(this, &BagView::selectPropTab);

    const Rect area = skin->child("listArea")->bounds();
    propList = skin->add<PropList>(area.width, area.height);
    propList->setPosition(area.x, area.y);
    propList->selected.connect(this, &BagView::showText);

    details_ = skin->group("child_1");
    btnUse_ = makeTextButton(details_, "child_6", "child_5");
    btnUse_->released.connect(this, &BagView::use);
    btnSell_ = makeTextButton(details_, "child_8", "child_7");
    // The selection is read at the click, so the box gets the stack that is selected then.
    btnSell_->released.connect(this, [this] { sellBox_->show(propList->SelectingItem()); });
    sellBox_ = add<SellPropBox>(skin->group("sellBox"), propList);
}

void BagView::onResize(double width, double height)
{
    const auto background = skin->child("child_0");
    lengthen(background, extraHeight());
    moveDown(details_, extraHeight());
    lengthen(propList, extraHeight());
    sellBox_->onResize(width, height);
}

void BagView::show(const ViewData&)
{
    // The list is filled once the bag data has been refreshed. The panel is emptied right here, so
    // it does not show the prop of an earlier visit meanwhile.
    ManagerProp::refreshBagData(then(&BagView::selectPropTab));
    showText(nullptr);
}

void BagView::onClose()
{
    sellBox_->setVisible(false);
}

void BagView::selectPropTab()
{
    propList->show();
    // The list signals only a change of selection. If nothing was selected before, its show()
    // stays silent, and the panel has to be emptied here.
    showText(nullptr);
    propTab_->setSelected(true);
}

void BagView::showText(const Ref<PropData>& stack)
{
    // Without a stack a default ItemInfo stands in, which leaves the panel without a prop's name
    // and comment.
    const ItemInfo info = stack ? IncomeManager::getInfoById(stack->propId) : ItemInfo{};
    details_->text("child_2")->setText(info.name);
    details_->text("child_3")->setText(info.comment);
    btnUse_->setEnabled(info.useable);
    btnUse_->setText(getLang("functions.bagview.BagView_9"));
    btnSell_->setEnabled(stack && info.sellCoin != kNotForSale);
    // Differs from the test above: a price of 0 still enables the button but gives it the other
    // label, while -1 gives it that label and disables it.
    const bool isWorthless = stack && info.sellCoin <= 0;
    btnSell_->setText(getLang(isWorthless ? "functions.bagview.BagView_7" : "functions.bagview.BagView_8"));
}

void BagView::use()
{
    Service::Instance().prop_use(then(&BagView::onUsed), propList->SelectingItem()->propId);
}

void BagView::onUsed(const std::string& reply)
{
    const Value result = Parser::parse(reply);
    if (result["state"].toInt() != kUsed)
        return toast("functions.bagview.BagView_0");
    showOutcome(result["type"].toInt(), result["info"]);
    // Goes through the list's own then, and calls refresh and not show, so that the scroll
    // position survives the use.
    ManagerProp::refreshBagData(propList->then(&PropList::refresh));
}

} // namespace vaq

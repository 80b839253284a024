/*
 * Lets the player pick one item from a row of cells, buy more of it with gold, and hand its id to
 * a callback. showUI builds both rows and files each cell in itemList_, the table that the other
 * methods share. show then picks the row by the request's kind, drops the last choice and asks the
 * server for counts and prices, which onSupplies fills in. A chosen id of 0 stands for no choice,
 * so it is tested before the table is read.
 */
#include "features/war/result/WarItemUse.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "features/goods/ManagerShop.h"
#include "ui/FilterManager.h"
#include "ui/cells/GridStuff.h"

namespace vaq {
namespace {
constexpr auto kHealItems = {202000, 202001, 202002, 202003};
constexpr auto kReviveItems = {202004, 202006};
constexpr Point kRowPlace{52, 96};
constexpr double kCellPitch = 140;
constexpr int kPayWithGold = 2;
constexpr int kBought = 1506;
constexpr const char* kDescriptionText = "child_4";
constexpr const char* kPriceText = "txt_cost";

int countInBag(int itemId)
{
    const auto stack = ManagerProp::playerProp.at(itemId);
    return stack ? stack->num : 0;
}

// Bubbling stops for each phase of a touch, not just for its end, so the containers above get none
// of it.
void onTouchEndAlone(const Ref<Node>& node, Object* owner, Callback action)
{
    node->touched.connect(owner, [action](TouchEvent& event) {
        event.stopBubbling();
        if (event.ended())
            action();
    });
}
} // namespace

void WarItemUse::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    keepCentred(0.5, false);
    Global::viewManager->popupAddBg(this);
    healRow_ = buildRow(kHealItems);
    reviveRow_ = buildRow(kReviveItems);

    const auto button = [this](const char* child, const char* name, Callback action) {
        const auto part = skin->child(child);
        part->setName(name);
        onTouchEndAlone(part, this, std::move(action));
        return part;
    };
    button("child_1", "ui_buy", [this] { buy(); });
    useButton_ = button("child_2", "ui_Use", [this] { use(); });
    button("child_3", "ui_res", [this] { removePopUp(); });
    updateUseButton();
}

Ref<Sprite> WarItemUse::buildRow(std::initializer_list<int> itemIds)
{
    const auto row = skin->add<Sprite>();
    row->setPosition(kRowPlace);
    for (const int itemId : itemIds) {
        const auto cell = make<GridStuff>();
        cell->setName("item_" + std::to_string(itemId));
        // The cell isn't a child yet, so the number of children is its index: the four healing
        // cells stand at 0, 140, 280 and 420.
        cell->setX(row->numChildren() * kCellPitch);
        onTouchEndAlone(cell, this, [this, itemId] { choose(itemId); });
        row->addChild(cell);
        itemList_[itemId].cell = cell;
    }
    return row;
}

void WarItemUse::show(const ViewData& data)
{
    const auto& request = data.get<SupplyRequest>();
    // With a state of "1_3" the part before the underscore gives 1, which is kHeal.
    currType_ = toInt(split(request.state, "_").front());
    backCall_ = request.backCall;
    for (auto& [itemId, item] : itemList_) {
        item.cell->setSelected(false);
        // showCount stores its 0 as well, so the bag's count must be written after it. The cell
        // itself shows 0 until the reply comes.
        showCount(itemId, 0);
        item.count = countInBag(itemId);
    }
    currItemId_ = 0;
    // Both rows stand in the same place, so just one may be visible. Any kind but kHeal gets the
    // one for reviving.
    healRow_->setVisible(currType_ == SupplyRequest::kHeal);
    reviveRow_->setVisible(currType_ != SupplyRequest::kHeal);
    skin->text(kDescriptionText)->setText("");
    skin->text(kPriceText)->setText("");
    Service::Instance().prop_getSupplyProp(then(&WarItemUse::onSupplies));
}

void WarItemUse::showCount(int itemId, int count)
{
    const ItemInfo info = IncomeManager::getInfoById(itemId);
    Item& item = itemList_.at(itemId);
    item.count = count;
    item.cell->showStuff(info.url, info.name, CornerManager::num(count));
}

void WarItemUse::onSupplies(const std::string& reply)
{
    const Value supplies = Parser::parse(reply);
    for (const Value& stack : supplies["props"].items()) {
        // Other ids are passed over: at() in showCount would throw for them, and operator[] below
        // would add an entry without a cell.
        if (itemList_.contains(stack["propId"].toInt()))
            showCount(stack["propId"].toInt(), stack["num"].toInt());
    }
    for (const Value& pair : supplies["temps"].items()) {
        if (itemList_.contains(pair[0].toInt()))
            itemList_[pair[0].toInt()].price = pair[1].toInt();
    }
}

void WarItemUse::choose(int itemId)
{
    currItemId_ = itemId;
    for (const auto& [id, item] : itemList_)
        item.cell->setSelected(id == itemId);
    skin->text(kDescriptionText)->setText(IncomeManager::getInfoById(itemId).comment);
    skin->text(kPriceText)->setText(std::to_string(itemList_.at(itemId).price));
    updateUseButton();
}

void WarItemUse::updateUseButton()
{
    const bool isUsable = currItemId_ != 0 && itemList_.at(currItemId_).count > 0;
    useButton_->setTouchable(isUsable);
    Global::filterManager->setGrey(useButton_, !isUsable);
}

void WarItemUse::buy()
{
    ViewManager& views = *Global::viewManager;
    if (currItemId_ == 0) {
        views.alert(getLang("functions.war.views.WarItemUse_3"));
    } else if (Global::player->cash < itemList_.at(currItemId_).price) {
        views.alert(
            getLang("functions.war.views.WarItemUse_2"), true, [] { Global::viewManager->addPopUp(Screen::Recharge); });
    } else {
        // The id is captured by value, since the player may choose another item before the reply
        // arrives.
        const auto onBought = [this, itemId = currItemId_](const std::string& reply) {
            if (!Parser::parseMsg(reply).containsKey(kBought))
                return;
            Global::viewManager->floatTip(getLang("functions.war.views.WarItemUse_1"));
            // The purchase was for one piece, so the count grows by one here without asking the
            // server again.
            showCount(itemId, itemList_.at(itemId).count + 1);
            updateUseButton();
        };
        ManagerShop::buySpecific(then(onBought), currItemId_, kPayWithGold, 1);
    }
}

void WarItemUse::use()
{
    if (currItemId_ == 0) {
        Global::viewManager->alert(getLang("functions.war.views.WarItemUse_0"));
        return;
    }
    // The callback is moved out before the call, so one request gets at most one answer.
    call(std::exchange(backCall_, {}), currItemId_);
    removePopUp();
}

} // namespace vaq

/*
 * Lets the player pick spares from a list and feed them to one item, with a preview of the
 * experience and the coins needed. show leads to draw, which starts over with an empty selection;
 * pick moves a spare from the list into selected_ and updates the preview, and onFeed sends the
 * picked tids. The base is a shared cell: onFed writes the reply's experience into it and redraws
 * after the equipment data is refreshed. The level-up box reports back through show, so an
 * answered attempt there also discards the current picks.
 */
#include "features/roleInfo/EquipLevelUp.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Reply.h"
#include "core/Service.h"
#include "core/ViewUtil.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "features/roleInfo/EquipLvUpBox.h"
#include "features/vip/VipManager.h"
#include "ui/cells/CornerManager.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/ItemTouchEvent.h"
#include "ui/widgets/ToggleTextButton.h"

#include <algorithm>
#include <cmath>

namespace vaq {
namespace {
constexpr uint32_t kShortColor = 0xFF0000;
constexpr uint32_t kEnoughColor = 0x008000;
constexpr Point kPatchShift{8, 15};

constexpr int kPatchStep = 3013;
constexpr int kPickedStep = 3015;
constexpr int kFedStep = 3016;
// The same number as kBoxStep in EquipLvUpBox.cpp, which registers the target for the step started
// here, so the two have to change together.
constexpr int kBoxStep = 3017;

int provideExpOf(const EquipData& spare)
{
    const auto row = ManagerProp::getEquipModel(spare.equipId);
    return row ? row->provideExp : 0;
}
} // namespace

void EquipLevelUp::showUI(const Ref<UI>& group)
{
    FeedView::showUI(group);
    const auto mark = skin->child("list");
    list_ = makeEquipTiles(mark->width(), mark->height());
    addList(list_);
    ItemTouchEvent::listen(list_, this, [this](ItemTouchEvent& event) { pick(event.data.record<EquipData>()); });
    lvUpBox_ = make<EquipLvUpBox>();
    lvUpBox_->setCallback(then([this](const Ref<EquipItem>& item) { show(item); }));
    addLvUpBox(lvUpBox_);

    const auto patch = skin->child("img_patch_1");
    patch->moveBy(kPatchShift.x, kPatchShift.y);
    HardGuideManager::registerTarget(kPatchStep, patch);
    HardGuideManager::registerTarget(kPickedStep, addExpBtn_->getGuidePatch());
    HardGuideManager::registerTarget(kFedStep, levelUpBtn_->getGuidePatch());
    // Coins bought while the screen is up may make the picked spares affordable.
    Player::balanceChanged.connect(this, &EquipLevelUp::colourNeededCoins);
}

ViewBase::HelpPoints EquipLevelUp::getHelpPoints()
{
    return {{"step_1203_1", ViewUtil::getOffsetGlobalPoint(addExpBtn_, 0.5, 0)}};
}

void EquipLevelUp::show(const ViewData& data)
{
    if (const auto item = data.record<EquipItem>())
        draw(item);
}

EquipRecords EquipLevelUp::sparesFor(int64_t baseTid, int type)
{
    EquipRecords spares;
    for (const auto& [tid, record] : Global::player->equipments) {
        // Worn items have a slot index of 0 or more and are left out, as is the base itself even
        // when it is in the bag.
        if (record->equipIdx == -1 && record->tid != baseTid && record->type == type
            && std::ranges::count(kUnfedIds, record->equipId) == 0)
            spares.push_back(record);
    }
    sortCandidates(spares);
    return spares;
}

int EquipLevelUp::expWith(int exp, const EquipRecords& spares, double multiplier)
{
    // Truncating inside the loop makes the result differ from a single sum: 10 exp with two spares
    // of 5 at 1.5 gives 17, then 24, not 25.
    for (const auto& spare : spares)
        exp = toInt(std::trunc(exp + provideExpOf(*spare) * multiplier));
    return exp;
}

void EquipLevelUp::draw(const Ref<EquipItem>& item)
{
    base_ = item;
    lvUpBox_->setVisible(false);
    const auto row = ManagerProp::getEquipModel(base_->equipId);
    if (row) {
        baseCell_->clear();
        baseCell_->showStuffQuality(row->resources, row->name, CornerManager::lv(row->level), row->quality);
    }
    // Judged by the experience already stored in the base, not by the preview, so picked spares
    // have to be fed before they count.
    levelUpBtn_->setEnabled(row && base_->exp >= row->lvUpNeedExp);
    selected_.clear();
    neededCoins_ = 0;
    list_->stopScrolling();
    list_->setItems(sparesFor(base_->tid, base_->type));
    list_->setScroll(0, 0);
    list_->setSelectedIndex(-1);
    showPreview();
    setVisible(true);
}

void EquipLevelUp::pick(const Ref<EquipData>& spare)
{
    if (!spare)
        return;
    selected_.push_back(spare);
    auto rest = list_->items();
    std::erase(rest, spare);
    list_->setItems(std::move(rest));
    list_->setSelectedIndex(-1);
    // One coin per point of experience before the VIP multiplier: a spare worth 300 costs 300 even
    // if it adds 450.
    neededCoins_ += provideExpOf(*spare);
    showPreview();
    colourNeededCoins();
    HardGuideManager::startGuideStep(kPickedStep);
}

void EquipLevelUp::colourNeededCoins()
{
    needCoin_->setColor(neededCoins_ > Global::player->coin ? kShortColor : kEnoughColor);
}

void EquipLevelUp::showPreview()
{
    const auto row = ManagerProp::getEquipModel(base_->equipId);
    const double multiplier = VipManager::getVipEquipExpMult(Global::player->vipLev);
    showExp(expWith(base_->exp, selected_, multiplier), row ? row->lvUpNeedExp : 0);
    showCoins(neededCoins_);
    addExpBtn_->setEnabled(!selected_.empty());
}

void EquipLevelUp::onFeed()
{
    std::vector<std::string> tids;
    for (const auto& spare : selected_)
        tids.push_back(std::to_string(spare->tid));
    Service::Instance().equip_compose(then(&EquipLevelUp::onFed), base_->tid, join(tids, ","));
    HardGuideManager::startGuideStep(kFedStep);
}

void EquipLevelUp::onFed(const std::string& reply)
{
    const Value record = Parser::parse(reply);
    switch (record["msg"].toInt()) {
    case EquipMsg::kFed: {
        // The gain has to be taken before base_->exp is overwritten: 120 before and 200 in the
        // reply announce 80.
        const int gained = satSub(record["nowExp"].toInt(), base_->exp);
        Global::viewManager->floatTip(getLang("functions.roleInfo.EquipLevelUp_1") + std::to_string(gained));
        base_->exp = record["nowExp"].toInt();
        Global::player->coin = record["nowCoin"].toInt64();
        // sparesFor reads the player's equipment list, so the redraw waits for the refresh;
        // otherwise the fed spares could be offered again.
        ManagerProp::refreshEquipData(then([this] { draw(base_); }));
        break;
    }
    // The picks stay as they are here, so the player can feed the same ones after buying coins.
    case Msg::kNotEnoughCoins: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN); break;
    default: Global::viewManager->alert(getLang("functions.roleInfo.EquipLevelUp_0"));
    }
}

void EquipLevelUp::onLevelUp()
{
    lvUpBox_->show(base_);
    HardGuideManager::startGuideStep(kBoxStep);
}

void EquipLevelUp::onBack()
{
    removePopUp();
    if (!closeCallback_)
        return;
    // The callback is static and the lambda captures nothing, so it does not depend on this
    // pop-up, which has already been removed.
    ManagerProp::refreshEquipData([] { call(closeCallback_); });
}

} // namespace vaq

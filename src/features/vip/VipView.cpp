/*
 * Lists the VIP levels with their prizes and collects one prize or all of them through the
 * service. The server's flags go into collectable_, which has one place per listed level, while
 * rows_ may still be growing. For that reason a flag reaches a row in two ways: showList updates
 * the rows already built, and the builder reads collectable_ for each new one.
 */
#include "features/vip/VipView.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/DataManager.h"
#include "display/Scroller.h"
#include "features/vip/VipComponent.h"
#include "features/vip/VipItem.h"
#include "ui/boxes/GetView.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kPrizeFlags = 1601;
constexpr int kPrizeCollected = 1602;
constexpr int kNothingToCollect = 1603;
constexpr int kAllLevels = 0;
constexpr double kListWidth = 700;
constexpr double kListHeight = 610;
} // namespace

void VipView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    bar_ = make<VipComponent>(skin->group("child_1"), [] { Global::viewManager->addPopUp(Screen::Recharge); });
    buildRows();

    const auto back = makeButton(skin, "btn_back");
    back->released.connect(this, [] { Global::viewManager->back(); });
    btnBack_ = back;
    btnCollectAll_ = makeTextButton(skin, "btn_txt", "btn_img");
    btnCollectAll_->released.connect(this, [this] { collect(kAllLevels); });
    btnCollectAll_->setEnabled(false);
}

void VipView::buildRows()
{
    const auto model = skin->group("item");
    list_ = skin->add<Scroller>(kListWidth, kListHeight);
    list_->setPosition(model->position());
    model->removeFromParent();

    auto levels = DataManager::vipTable.values();
    // Drops the rows of level 0 except when such a row is the table's last one. An empty table
    // gives a null last and an empty list.
    std::erase_if(levels, [last = levels.empty() ? nullptr : levels.back()](const auto& level) {
        return level->vipLev == 0 && level != last;
    });
    // Must be sized before the building starts, as the callback reads it by the row's index.
    collectable_.assign(levels.size(), false);
    // Each row lays out its privileges to know its height.
    const double shown = kListHeight + extraHeight();
    // The callback returns the row's height, and its top comes in as an argument, so rows can
    // differ in height. It holds its own copies of model and levels, because it can run after
    // buildRows has returned.
    building_.start(*list_, static_cast<int>(levels.size()), shown, [this, model, levels](int at, double top) {
        const auto& level = levels[static_cast<size_t>(at)];
        const auto row = list_->add<VipItem>(model->clone(), *level, [this, lev = level->vipLev] { collect(lev); });
        row->setY(top);
        row->setCollectable(collectable_[static_cast<size_t>(at)]);
        rows_.push_back(row);
        return row->height();
    });
}

void VipView::onResize(double, double)
{
    // Worked out from the base height each time, so repeated resizes don't add up.
    list_->setHeight(kListHeight + extraHeight());
    building_.setShownHeight(list_->height());
    moveDown(btnBack_, extraHeight());
    moveDown(btnCollectAll_, extraHeight());
}

void VipView::show(const ViewData&)
{
    bar_->show();
    Service::Instance().vip_getList(then([this](const std::string& reply) { showList(Parser::parse(reply)["info"]); }));
}

void VipView::showList(const Value& flags)
{
    // Flags are matched to levels by position, and 0 means ready to collect. A level without a
    // flag counts as not ready: flags 1, 0 for three levels give false, true, false.
    for (size_t i = 0; i < collectable_.size(); ++i)
        collectable_[i] = i < flags.items().size() && flags[i].toInt() == 0;
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setCollectable(collectable_[i]);
    btnCollectAll_->setEnabled(std::ranges::find(collectable_, true) != collectable_.end());
}

void VipView::collect(int vipLev)
{
    Service::Instance().vip_getPrize(then(&VipView::onCollected), vipLev);
}

// One reply can hold several of these records, so each is tested on its own. A flags record brings
// the rows and the collect-all button up to date without another request.
void VipView::onCollected(const std::string& reply)
{
    const MsgTable records = Parser::parseMsg(reply);
    if (records.containsKey(kPrizeCollected)) {
        const std::string income = records.at(kPrizeCollected)["income"].toText();
        Global::viewManager->addPopUp(Screen::GetView, RewardList{dropsOf(income)});
    }
    if (records.containsKey(kPrizeFlags))
        showList(records.at(kPrizeFlags)["info"]);
    if (records.containsKey(kNothingToCollect))
        Global::viewManager->floatTip(getLang("functions.vip.VipView_0"));
}

} // namespace vaq

/*
 * Feeds chosen spare ki to one ki and opens the level-up box once its exp suffices. A tap moves a
 * ki from the list to selected_, and showPreview adds up what the selection would give without
 * changing the record. Only the server's reply writes the real exp and coins, after which show
 * starts afresh from base_. The level-up box works on that same record and leads back to show
 * through its callback, so show must have set base_ before anything else runs.
 */
#include "features/ki/KiStrengThen.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Lang.h"
#include "core/Service.h"
#include "data/handover/StrengthData.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "features/ki/KiLvUpBox.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/ItemTouchEvent.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr ListLayout kFoodLayout{
    .width = KiItemRender::kWidth, .height = KiItemRender::kHeight, .gap = 10, .tiled = true};
constexpr Point kListSize{590, 320};
} // namespace

void KiStrengThen::showUI(const Ref<UI>& group)
{
    FeedView::showUI(group);
    list_ = make<KiList>(kListSize.x, kListSize.y, kFoodLayout, [] { return make<KiItemRender>(); });
    addList(list_);
    ItemTouchEvent::listen(list_, this, [this](ItemTouchEvent& event) { pick(event.data.record<KiData>()); });
    lvUpBox_ = make<KiLvUpBox>();
    lvUpBox_->setCallback(then([this](const Ref<StrengthData>& record) { show(record); }));
    addLvUpBox(lvUpBox_);

    HardGuideManager::registerTarget(2013, skin->child("img_patch_1"));
    HardGuideManager::registerTarget(2014, skin->child("img_patch_1"));
    HardGuideManager::registerTarget(2015, addExpBtn_->getGuidePatch());
    HardGuideManager::registerTarget(2016, levelUpBtn_->getGuidePatch());
}

void KiStrengThen::show(const ViewData& data)
{
    base_ = data.record<StrengthData>();
    const auto row = ManagerProp::getKiById(base_->kiId);
    lvUpBox_->setVisible(false);
    // Compares the exp already held, not the preview, so selected food has to be fed before it
    // counts. Exp equal to fullRate is enough.
    levelUpBtn_->setEnabled(row && base_->exp >= row->fullRate);
    selected_.clear();
    // The old food is cleared before the request, so a ki that was just fed cannot be tapped again
    // while new data loads.
    list_->setItems({});
    showPreview();
    ManagerProp::refreshKiData(then(&KiStrengThen::fill));
}

void KiStrengThen::fill()
{
    const auto row = ManagerProp::getKiById(base_->kiId);
    // Food must share the base's colour, and the tid test keeps a spare base ki from being fed to
    // itself. Without a row nothing is offered.
    auto food = spareKi([&](const KiData& ki) { return row && ki.color() == row->color && ki.tid != base_->tid; });
    // Lowest level first, the reverse of the bag and the picker.
    std::ranges::stable_sort(food, {}, [](const auto& ki) { return std::pair(ki->kiLevel(), ki->kiId); });
    list_->setItems(std::move(food));
    list_->setScrollY(0);
    // The list holds all food again, so the selection has to be emptied or a ki could be picked
    // and sent twice. The reset button uses this to undo the taps without a new request.
    selected_.clear();
    showPreview();
}

void KiStrengThen::pick(const Ref<KiData>& ki)
{
    selected_.push_back(ki);
    auto rest = list_->items();
    // A selected ki leaves the list, so one tap is all it can get.
    std::erase(rest, selected_.back());
    list_->setItems(std::move(rest));
    showPreview();
    HardGuideManager::startGuideStep(2015);
    HardGuideManager::startGuideStep(2014);
}

void KiStrengThen::showPreview()
{
    int gain = 0;
    for (const auto& ki : selected_) {
        // A ki without a row adds nothing. With 30 exp held, two foods of 20 each preview as 70.
        if (const auto food = ManagerProp::getKiById(ki->kiId))
            gain = satAdd(gain, food->provideRate);
    }
    const auto row = ManagerProp::getKiById(base_->kiId);
    if (row)
        showKi(*baseCell_, *row);
    else
        baseCell_->clear();
    showExp(satAdd(base_->exp, gain), row ? row->fullRate : 0);
    showCoins(gain);
    // An empty selection cannot be fed, so onFeed has at least one tid to send.
    addExpBtn_->setEnabled(!selected_.empty());
}

void KiStrengThen::onFeed()
{
    std::vector<std::string> tids;
    for (const auto& ki : selected_)
        tids.push_back(std::to_string(ki->tid));
    // The base goes as its own argument and the food as one text, such as "12,15".
    Service::Instance().ki_compose(then(&KiStrengThen::onFed), base_->tid, join(tids, ","));
    HardGuideManager::startGuideStep(2016);
}

void KiStrengThen::onFed(const std::string& reply)
{
    const Value record = Parser::parse(reply);
    switch (record["msg"].toInt()) {
    case KiMsg::kFed:
        // The server's exp replaces the preview and must be stored before show reads it. In the
        // other cases the selection stays, so the player can try again, for example after buying
        // coins.
        base_->exp = record["nowExp"].toInt();
        Global::player->coin = record["nowCoin"].toInt64();
        show(base_);
        break;
    case Msg::kNotEnoughCoins: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_COIN); break;
    case KiMsg::kNoSuchKi: Global::viewManager->alert(getLang("functions.hero.KiStrengThen_5")); break;
    case KiMsg::kUnfit: Global::viewManager->alert(getLang("functions.hero.KiStrengThen_4")); break;
    default: Global::viewManager->alert(getLang("functions.hero.KiStrengThen_3"));
    }
}

void KiStrengThen::onLevelUp()
{
    lvUpBox_->show(base_);
    HardGuideManager::startGuideStep(2017);
}

void KiStrengThen::onBack()
{
    removePopUp();
    // Runs after the pop-up is gone; for the ki bag this is its refresh. base_ is still there,
    // since onClose clears only the selection.
    call(base_->onBack);
}

} // namespace vaq

/*
 * Offers the spare ki that fit a request and hands the one picked to the requester's callback.
 * show stores the request and asks for ki data; when that arrives, fill filters, sorts and chooses
 * the first entry in advance. Confirming and cancelling each call their own callback and then
 * close the pop-up.
 */
#include "features/ki/KiSelectView.h"

#include "data/manager/ManagerProp.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ItemTouchEvent.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr Rect kList{36, 92, 560, 280};
} // namespace

bool KiSelectData::offers(const KiData& ki) const
{
    // A ki without a row counts as type 0, so a request for a KiType never offers it. A filterId
    // of 0 excludes nothing, and colour filtering with an empty colour list offers nothing.
    const auto row = ManagerProp::getKiById(ki.kiId);
    return (filterId == 0 || filterId != ki.kiId) && (row ? row->type : 0) == type
        && (!isFilterColor || std::ranges::count(color, ki.color()) > 0);
}

void KiSelectView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    list_ = makeKiList(kList);
    skin->addChild(list_);
    ItemTouchEvent::listen(list_, this, [this](ItemTouchEvent& event) {
        choose(event.data.record<KiData>());
        HardGuideManager::startGuideStep(2007);
    });

    const auto confirmButton = makeTextButton(skin, "txt_confirm", "btn_confirm");
    confirmButton->released.connect(this, &KiSelectView::confirm);
    makeTextButton(skin, "txt_cancel", "btn_cancel")->released.connect(this, [this] {
        call(request_.cancelCallback);
        close();
    });
    skin->child("txt_alert")->setVisible(false);
    skin->child("img_patch")->setVisible(false);
    HardGuideManager::registerTarget(2006, skin->child("img_patch"));
    HardGuideManager::registerTarget(2007, confirmButton->getGuidePatch());
}

void KiSelectView::show(const ViewData& data)
{
    // Drops the choice of an earlier opening, so confirm does nothing until a ki is chosen again.
    reset();
    if (const auto* request = data.find<KiSelectData>()) {
        request_ = *request;
        // Tiles of the previous request must not be tapped while the data is on its way.
        list_->setItems({});
        ManagerProp::refreshKiData(then(&KiSelectView::fill));
    }
}

void KiSelectView::fill()
{
    auto offered = spareKi([this](const KiData& ki) { return request_.offers(ki); });
    // Negating the level puts the highest first, and equal levels go by the lower id: level 5 id
    // 12, level 5 id 20, then level 3.
    std::ranges::stable_sort(offered, {}, [](const auto& ki) { return std::pair(-ki->kiLevel(), ki->kiId); });
    skin->child("txt_alert")->setVisible(offered.empty());
    list_->setItems(offered);
    list_->setScrollY(0);
    if (!offered.empty()) {
        list_->setSelectedIndex(0);
        choose(offered.front());
    }
}

void KiSelectView::choose(const Ref<KiData>& ki)
{
    chosen_ = ki;
    const auto row = ki ? ManagerProp::getKiById(ki->kiId) : nullptr;
    skin->text("txt_name")->setText(row ? row->name : "");
    skin->text("txt_add")->setText(row ? row->getAdditional() : "");
}

void KiSelectView::confirm()
{
    if (!chosen_)
        return;
    // The callback gets its own Ref, so the ki stays alive for it even if chosen_ is reset during
    // the call.
    call(request_.callBack, Ref(chosen_));
    close();
    HardGuideManager::startGuideStep(2008);
}

} // namespace vaq

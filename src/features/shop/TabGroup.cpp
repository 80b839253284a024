/*
 * Keeps the chosen tab bright and tells the owner its name. Taps and calls from code both end in
 * selectTab, so the owner's callback runs alike for either.
 */
#include "features/shop/TabGroup.h"

#include "ui/widgets/Buttons.h"

namespace vaq {

GoodsTab::GoodsTab(const Ref<UI>& group)
    : view(group)
{
    setSelected(false);
}

void GoodsTab::setSelected(bool selected)
{
    for (const char* bright : {"bg_bright", "txt_bright"})
        view->child(bright)->setVisible(selected);
    for (const char* dark : {"bg_dark", "txt_dark"})
        view->child(dark)->setVisible(!selected);
}

void TabGroup::addTab(const Ref<GoodsTab>& goodsTab)
{
    tabs_[goodsTab->name()] = goodsTab;
    onTouchEnd(goodsTab->view, this, [this, name = goodsTab->name()] { selectTab(name); });
}

void TabGroup::selectTab(const std::string& name)
{
    const auto found = tabs_.find(name);
    if (found == tabs_.end())
        return;
    if (selected_)
        selected_->setSelected(false);
    selected_ = found->second;
    selected_->setSelected(true);
    // Comes last, so a callback that selects another tab finds selected_ up to date.
    call(callback_, found->first);
}

} // namespace vaq

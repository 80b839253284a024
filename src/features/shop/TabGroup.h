// The shop's tabs.
#pragma once

#include "ui/layout/UI.h"

#include <map>

namespace vaq {

/// One tab group of the layout, with its dark and its bright look.
class GoodsTab : public Object {
public:
    explicit GoodsTab(const Ref<UI>& group);

    const Ref<UI> view;

    const std::string& name() const { return view->name(); }
    bool selected() const { return view->child("bg_bright")->visible(); }
    void setSelected(bool selected);
};

class TabGroup : public Object {
public:
    using OnSelect = std::function<void(const std::string& tabName)>;

    explicit TabGroup(OnSelect callback)
        : callback_(std::move(callback))
    {
    }

    void addTab(const Ref<GoodsTab>& goodsTab);
    /// Calls back also for the tab that is selected already; an unknown name does nothing.
    void selectTab(const std::string& name);

private:
    std::map<std::string, Ref<GoodsTab>> tabs_;
    Ref<GoodsTab> selected_;
    OnSelect callback_;
};

} // namespace vaq

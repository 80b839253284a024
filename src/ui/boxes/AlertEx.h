// The one titled box, which announces a newly unlocked feature.
#pragma once

#include "ui/boxes/TitledBox.h"

namespace vaq {

class AlertEx : public TitledBox {
public:
    AlertEx()
        : TitledBox("alertEx")
    {
        setName("AlertEx");
    }

    // Built at the first call and kept for the run; later calls return the same box.
    static const Ref<AlertEx>& instance()
    {
        static const auto box = make<AlertEx>();
        return box;
    }

    // A call while the box is up overwrites its content, so two announcements cannot stand side by
    // side.
    static Ref<AlertEx> show(
        const Ref<Sprite>& container, const std::string& title, const std::string& content, Callback okFunc = {})
    {
        instance()->open(container, title, std::move(okFunc));
        instance()->content_->setText(content);
        return instance();
    }
};

} // namespace vaq

// The one titled box with a row of reward cells.
#pragma once

#include "base/Value.h"
#include "ui/boxes/TitledBox.h"

namespace vaq {

class Scroller;

class DropAlertEx : public TitledBox {
public:
    DropAlertEx();

    static const Ref<DropAlertEx>& instance();
    /// `drops` is a list of objects with `url`, `name`, `num` and, optionally, `quality`.
    static Ref<DropAlertEx> show(const Ref<Sprite>& container, const std::string& title, const Value& drops,
        Callback okFunc = {}, const std::string& btnLabel = "");

private:
    void fill(const Value& drops);

    Ref<Scroller> strip_;
};

} // namespace vaq

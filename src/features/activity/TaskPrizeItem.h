// The stage-prize marker on a task chain's bar: the prize's icon, grey once taken, the stage number, and the prize's
// detail on a tap.
#pragma once

#include "base/Value.h"
#include "display/Image.h"
#include "ui/layout/UI.h"

namespace vaq::tasklist {

class PrizeItem : public Sprite {
public:
    /// `layout`: a copy of the page's hidden marker template.
    void showUI(const Ref<UI>& layout);
    /// A stage of the chain, with its `num` set.
    void show(const Value& stage);

private:
    void showDetail();

    Ref<UI> layout_;
    Ref<Image> icon_;
    std::string suffix_;
    Value stage_;
};

} // namespace vaq::tasklist

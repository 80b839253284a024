// The page on which a gift code is redeemed.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {

class StageTextInput;

class ExchangeCode : public Object {
public:
    explicit ExchangeCode(const Ref<UI>& group);

    const Ref<UI> view;

private:
    void submit();

    Ref<StageTextInput> input_;
};

} // namespace vaq

// The page of the seven login prizes.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {

class LoginAwardItem;

class LoginAward : public Object {
public:
    explicit LoginAward(const Ref<UI>& group);

    const Ref<UI> view;

    void show();
    void onResize();

private:
    void onList(const std::string& text);

    std::vector<Ref<LoginAwardItem>> rows_;
};

} // namespace vaq

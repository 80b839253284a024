// Sells horns for gold, in four packs. It is never removed, only hidden.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class AddHornBox : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;

private:
    void select(size_t pack);
    void showGold();
    void buy();
    void onBought(const std::string& text);

    std::vector<Ref<UI>> cells_;
    size_t selected_ = 0;
};

} // namespace vaq

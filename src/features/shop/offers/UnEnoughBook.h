// Offers the two ways to a missing rare book: the shop, or robbing it. Shown with the book's prop id.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class UnEnoughBook : public SkinView {
public:
    /// With the book's prop id; the rare books' feature answers it.
    static inline Signal<int> robRequested;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void goShopping();

    Ref<Node> btnShop_;
    int bookId_ = 0;
    bool isShopEnabled_ = true;
};

} // namespace vaq

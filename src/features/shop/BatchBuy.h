// The choice of how many to buy, shown with a BatchData. BuyProp is its older form, which no screen opens.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

struct BatchData {
    bool isCash = false; ///< gold, or else coins
    int price = 0; ///< of one
    std::function<void(int count)> callBack;
};

class BatchBuy : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void choose(int count);

    std::vector<Ref<UI>> items_;
    BatchData batch_;
};

/// Always in gold; checks nothing, and stays open after a choice.
class BuyProp : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    /// Throws for anything but a BatchData.
    void show(const ViewData& data) override;

private:
    BatchData batch_;
};

} // namespace vaq

// The pop-up that sells gold for money. It only hands the chosen offer to the platform controller:
// the gold arrives with the server's answer to the receipt.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class RechargeItem;
class Scroller;
class VipComponent;

class Recharge : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void close() { removePopUp(); }

private:
    void buildCloseButton();
    void buildPayButton();
    void onDetail(const std::string& reply);
    void showOffers(const Value& offers);
    void showFirstPrizes(const Value& record);
    static void pay(const Ref<RechargeItem>& row);

    Ref<UI> rowModel_;
    Ref<UI> strip_;
    Ref<Scroller> offers_;
    Ref<Scroller> prizes_;
    Ref<VipComponent> bar_;
};

} // namespace vaq

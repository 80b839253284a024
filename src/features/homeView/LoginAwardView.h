// A pop-up with the login prizes and the gift code behind two tabs. No screen of this edition opens it: players
// find both in the events hall.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class ExchangeCode;
class LoginAward;

class LoginAwardView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override { showPage(kPrizePage); }
    void onResize(double, double) override;

private:
    static constexpr int kPrizePage = 1;
    static constexpr int kCodePage = 2;

    void buildTabs();
    void showPage(int page);

    Ref<Sprite> tabs_;
    Ref<LoginAward> prizes_;
    Ref<ExchangeCode> code_;
};

} // namespace vaq

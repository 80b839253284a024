/*
 * Puts the prize page and the code page in the same place and shows one at a time, chosen by two
 * tabs. showUI creates both pages before the tabs, because showPage, which a tab calls, uses both.
 * Opening the view goes through showPage as well.
 */
#include "features/homeView/LoginAwardView.h"

#include "features/homeView/ExchangeCode.h"
#include "features/homeView/LoginAward.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kDimmerAlpha = 0.1;
constexpr double kTabPitch = 130;
constexpr double kIdleTabAlpha = 0.55;
} // namespace

void LoginAwardView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    Global::viewManager->popupAddBg(this, kDimmerAlpha);
    onTouchEnd(child("dimmer"), this, &LoginAwardView::removePopUp);
    prizes_ = make<LoginAward>(skin->group("child_1"));
    code_ = make<ExchangeCode>(skin->group("child_2"));
    for (const auto& page : {prizes_->view, code_->view})
        page->setPosition(skin->child("child_0")->position());
    buildTabs();
}

void LoginAwardView::buildTabs()
{
    tabs_ = addScroller(skin, skin->child("tabs")->bounds(), Axes::Horizontal);
    for (const auto& [page, name] : {std::pair{kPrizePage, "child_3"}, {kCodePage, "child_4"}}) {
        const auto picture = skin->image(name);
        // The skin's picture only lends its texture and place in the layout file; the tab that is
        // pressed is a new image inside the scroller.
        picture->setVisible(false);
        const auto tab = tabs_->add<Image>(picture->texture());
        tab->setName("tab_" + std::to_string(page));
        // Pages count from 1, so page 1 sits at 0 and page 2 at 130.
        tab->setX((page - 1) * kTabPitch);
        tab->tapped.connect(this, [this, page = page] { showPage(page); });
    }
}

void LoginAwardView::onResize(double, double)
{
    lengthen(skin, {"child_0"}, extraHeight());
    prizes_->onResize();
    moveDown(code_->view, extraHeight() / 2);
}

// Child i is taken to be the tab of page i + 1, so buildTabs must add the tabs in page order. The
// prize list is asked for on each switch to its page, which keeps the rows current.
void LoginAwardView::showPage(int page)
{
    for (int i = 0; i < tabs_->numChildren(); ++i)
        tabs_->childAt(i)->setAlpha(i + 1 == page ? 1 : kIdleTabAlpha);
    prizes_->view->setVisible(page == kPrizePage);
    code_->view->setVisible(page == kCodePage);
    if (page == kPrizePage)
        prizes_->show();
}

} // namespace vaq

/*
 * Fetches the announcements and lays them out as a scrolling column of items copied from one skin
 * template. showUI has to run before show, because the reply handler fills the list and copies the
 * template made there. show sends a request unless the freshness timer is running. The reply then
 * replaces the whole column, each item standing below the summed heights and gaps of those before
 * it.
 */
#include "features/notice/NoticeView.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "display/Scale9Image.h"
#include "ui/guide/HelpManager.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/layout/Parts.h"
#include "ui/layout/SkinManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kList{80, 100, 550, 680};
// Added to the height of the body text to get the plate's height: a text 70 high gives a plate of
// 200.
constexpr double kItemPadding = 130;
constexpr double kItemGap = 10;
constexpr double kGoButtonMargin = 15;
constexpr Point kGoButtonSize{120, 50};
constexpr Point kGoTextSize{110, 35};
constexpr double kGoTextY = 10;
constexpr double kGoFontSize = 28;
constexpr const char* kNeedsNothing = "0";
constexpr const char* kHeroListTarget = "101";
} // namespace

void NoticeView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    Global::viewManager->popupAddBg(this);
    itemTemplate_ = takeTemplate(skin, "child_1");
    list_ = addScroller(skin, kList);
    makeTextButton(skin, "child_2", "child_0")->tapped.connect(this, &NoticeView::close);
}

void NoticeView::onResize(double, double)
{
    // An extraHeight() of 100 gives a gain of 50: the list is lengthened by 40, child_5 by 50, and
    // child_0 moves down 50.
    const double gain = extraHeight() / 2;
    lengthen(skin, {"list"}, gain - kItemGap);
    lengthen(skin, {"child_5"}, gain);
    moveDown(skin, {"child_0"}, gain);
    const ViewManager& view = *Global::viewManager;
    skin->setPosition(view.centeredX(skin->width()), (view.viewHeight - skin->height()) / 2);
}

void NoticeView::show(const ViewData&)
{
    // Counts every show, including those that send no request because the last list is still
    // fresh.
    ++isFirst;
    if (!freshness_.running())
        Service::Instance().system_notice(then(&NoticeView::onNotices));
}

void NoticeView::onNotices(const std::string& text)
{
    const Value notices = Parser::parse(text)["notice"];
    list_->removeChildren();
    double y = 0;
    // addItem gets the old y and its result moves y on: items 200 and 180 high stand at 0 and 210,
    // and a third would start at 400.
    for (const Value& notice : notices.items())
        y += addItem(notice, y) + kItemGap;
    list_->setScrollY(0);
    // A reply without "notice" leaves the timer alone, so the next show asks the server again.
    if (!notices.isNull())
        freshness_.restart();
}

double NoticeView::addItem(const Value& notice, double y)
{
    const auto item = addCopy(list_, itemTemplate_, {0, y});
    item->text("child_3")->setText(notice["title"].toText());
    const auto body = item->text("child_0");
    body->setAutoHeight(true);
    // The server's text marks a line break with a backslash and an n. They become real breaks
    // before textHeight() is read, since each break adds to the height.
    body->setText(replaceAll(notice["text"].toText(), "\\n", "\n"));
    const double height = body->textHeight() + kItemPadding;
    item->child("child_1")->setHeight(height);
    // Comes after the plate has its height, because the button is placed from the plate's bottom
    // edge.
    addGoButton(item, notice);
    return height;
}

void NoticeView::addGoButton(const Ref<UI>& item, const Value& notice)
{
    const auto button = item->add<Sprite>();
    button->setName("go");
    button->add<Scale9Image>(Global::skinManager->getLibraryScale9Texture("img_44"), kGoButtonSize.x, kGoButtonSize.y);
    const auto caption = button->add<TextField>(
        kGoTextSize.x, kGoTextSize.y, getLang("functions.notice.NoticeView_1"), Config::fontName, kGoFontSize);
    caption->setY(kGoTextY);
    const Rect plate = item->child("child_1")->bounds();
    // Centred on the plate, just above its lower edge: with a plate bottom at 200 and a button 50
    // high, y is 200 - 15 - 50 = 135.
    button->setPosition(plate.center().x - button->width() / 2, plate.bottom() - kGoButtonMargin - button->height());
    // Captures the notice by value, because the parsed reply it belongs to is gone once onNotices
    // returns.
    button->tapped.connect(this, [this, notice] { go(notice); });
    button->setVisible(false); // this edition offers no links
}

void NoticeView::go(const Value& notice)
{
    const std::string unlockType = notice["systemNum"].toText();
    // A locked target only shows a tip and leaves the board open; "0" skips the unlock check.
    if (unlockType != kNeedsNothing && !ViewUnlockManager::instance().isViewUnlock(unlockType))
        return Global::viewManager->floatTip(getLang("functions.notice.NoticeView_0"));
    // The board closes for any target that gets this far, even one for which no screen is opened
    // below.
    removePopUp();
    if (notice["buttonGoto"].toText() == kHeroListTarget)
        Global::viewManager->show(Screen::HeroList);
}

void NoticeView::close()
{
    removePopUp();
    HelpManager::instance().unlockTrigger(HelpManager::kHomeStep);
}

} // namespace vaq

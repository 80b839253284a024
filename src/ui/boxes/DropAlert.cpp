/*
 * Each call of show builds one box from the parts that Alert provides: the constructor moves them
 * apart to make room for an item cell and a bottom line, then show fits the box to the view, hands
 * texts and callbacks to showDetail, fills the cell and adds the box to the container. Closing
 * resets the box before taking it off its parent.
 */
#include "ui/boxes/DropAlert.h"

#include "core/Config.h"
#include "core/Global.h"
#include "ui/cells/GridStuff.h"

namespace vaq {
namespace {
constexpr Point kBorderSize{481, 400};
constexpr Point kCellPlace{185, 180};
constexpr Rect kBottomLine{0, 310, 480, 50};
constexpr double kButtonY = 380;
constexpr double kDividerShift = 70;
} // namespace

DropAlert::DropAlert()
    : cell_(view->add<GridStuff>())
    , bottomLine_(view->add<TextField>(kBottomLine.width, kBottomLine.height, "", Config::fontName, 30, 0x000000))
{
    setName("DropAlert");
    cell_->setPosition(kCellPlace);
    bottomLine_->setY(kBottomLine.y);
    bottomLine_->setAutoScale(true);
    borderBG->setSize(kBorderSize.x, kBorderSize.y);
    textField->setVAlign(VAlign::Top);
    // The message ends where the cell begins: if the text stood at y 60, it would get 180 - 60 =
    // 120.
    textField->setHeight(kCellPlace.y - textField->y());
    btnConfirm->setY(kButtonY);
    btnCancel->setY(kButtonY);
    // Relative, unlike the positions above: the divider moves 70 from wherever Alert has put it.
    divideLine->moveBy(0, kDividerShift);
    // Measured last, after the parts above have their places and sizes.
    boxHeight = view->height();
}

Ref<DropAlert> DropAlert::show(const Ref<Sprite>& container, const std::string& topMsg, const std::string& iconURL,
    const std::string& iconName, int itemNum, const std::string& bottomMsg, bool isCancelShow, Callback enterFunc,
    Callback cancelFunc)
{
    const auto box = make<DropAlert>();
    box->fit(Global::viewManager->viewWidth, Global::viewManager->viewHeight);
    box->showDetail(topMsg, isCancelShow, std::move(enterFunc), std::move(cancelFunc));
    box->cell_->showStuff(iconURL, iconName, CornerManager::num(itemNum));
    box->bottomLine_->setText(bottomMsg);
    container->addChild(box);
    return box;
}

void DropAlert::close()
{
    reset();
    removeFromParent();
}

} // namespace vaq

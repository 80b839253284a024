/*
 * Fills one row from a level's template and stretches it to fit the privileges text. The collect
 * button starts hidden and appears through setCollectable; its release runs the callback given by
 * the owner.
 */
#include "features/vip/VipItem.h"

#include "data/template/RoleTemplates.h"
#include "ui/layout/BitmapFontManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kGrowthPerLine = 50;
} // namespace

VipItem::VipItem(const Ref<UI>& view, const VipTemplate& level, Callback collect)
{
    view->setPosition(0, 0);
    addChild(view);
    view->child("line")->setVisible(false);

    const auto title = view->text("txt_title");
    title->setFontName(BitmapFontManager::VIP_FONT);
    title->setHAlign(HAlign::Center);
    title->setText("VIP" + std::to_string(level.vipLev));

    const auto detail = view->text("detail");
    detail->setBold(true);
    detail->setLeading(0);
    detail->setText(level.comment);
    detail->setAutoHeight(true);

    const auto button = makeTextButton(view, "txt_btn", "img_btn");
    button->released.connect(this, std::move(collect));
    button_ = button;
    setCollectable(false);

    // The layout has room for one line, so three lines add 2 * 50 = 100 and an empty text adds
    // nothing. The line count is read after the text is set, and the button moves down by as much
    // as the background grows.
    const double growth = std::max(0, detail->numLines() - 1) * kGrowthPerLine;
    const auto background = view->child("child_3");
    background->setHeight(background->height() + growth);
    button->moveBy(0, growth);
}

} // namespace vaq

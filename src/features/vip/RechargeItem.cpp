/*
 * Reads one offer record into constant fields and shows them on the given view, which becomes its
 * child. A tap on the pay button is passed on through select, so the owner of the row decides how
 * to pay.
 */
#include "features/vip/RechargeItem.h"

#include "base/Text.h"
#include "core/Config.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kBahtPlatform = 402;
} // namespace

RechargeItem::RechargeItem(const Ref<UI>& view, const Value& offer)
    : money(offer["money"].numberOr())
    , chip(offer["text"].toInt())
    , gift(offer["extraInc"].toInt())
    , productID(offer["product_id"].toText())
{
    setName(productID);
    addChild(view);
    view->text("child_4")->setText(formatNumber(money));
    view->text("child_2")->setText(std::to_string(chip));
    view->text("child_6")->setText(std::to_string(gift));

    const auto meiyuan = view->child("child_5");
    const auto taizhu = view->child("child_9");
    // Just one of the two currency marks is shown, the second being the opposite of the first.
    taizhu->setVisible(Config::iOSPlatformID == kBahtPlatform);
    meiyuan->setVisible(!taizhu->visible());

    const auto payBtn = makeButton(view, "child_8");
    payBtn->tapped.connect(this, [this] { select.emit(); });
}

} // namespace vaq

/*
 * Drives two screens that share the group, cell and resize handling of KiWorkshop. KiCondense asks
 * the server to turn a hundred of the held item into a ki and presents the result in the KiReward
 * pop-up. KiCompose shows the held item next to a ki that the player picks in KiSelectView, which
 * comes back through selectKiHandler. In both, takeGroups has to run before addCell, and show
 * keeps the held item for the later steps.
 */
#include "features/ki/KiWorkshop.h"

#include "base/Saturating.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/KiManager.h"
#include "data/manager/ManagerProp.h"
#include "features/ki/KiReward.h"
#include "features/ki/KiSelectView.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

#include <fmt/format.h>

namespace vaq {
namespace {
// Values of the reply's `state`, counted from 0, so their order matters.
enum CondenseState { kRefused, kCondensed, kTooFew, kBagFull };

// Both the amount shown as needed and the amount taken off the held item after a success.
constexpr int kCondenseCount = 100;

void showHeld(KiItem& cell, int kiId, int held, int needed)
{
    // An item without a row still shows its count, such as "37/100", with no icon or name.
    const auto row = ManagerProp::getKiById(kiId);
    cell.showStuff(row ? row->icon : "", row ? row->name : "", fmt::format("{}/{}", held, needed));
    cell.cornerAutoShow();
}

void showUnidentified(KiItem& cell, const char* nameKey)
{
    // The outcome is not known in advance, so a fixed icon and a count of 1 stand in its place.
    cell.showStuff("weizhizhenyuan.png", getLang(nameKey), CornerManager::num(1));
    cell.cornerAutoShow();
}
} // namespace

void KiWorkshop::takeGroups(const char* middle, const char* bottom, const char* backButton)
{
    middle_ = skin->group(middle);
    bottom_ = skin->group(bottom);
    makeButton(bottom_, backButton)->released.connect(this, [] { Global::viewManager->back(); });
}

Ref<KiItem> KiWorkshop::addCell(const char* mark)
{
    // The skin's placeholder gives way to a real cell with the same name and position. Its number
    // stays hidden until an item is shown.
    const auto place = middle_->child(mark);
    place->removeFromParent();
    auto cell = middle_->add<KiItem>();
    cell->setName(mark);
    cell->setPosition(place->position());
    cell->setNumShow(false);
    return cell;
}

void KiWorkshop::onResize(double, double)
{
    // With 100 extra, the middle moves by 50 and stays centred while the bottom moves by the full
    // 100.
    moveDown(middle_, extraHeight() / 2);
    moveDown(bottom_, extraHeight());
}

void KiCondense::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    takeGroups("child_0", "child_1", "child_5");
    heldCell_ = addCell("held");
    resultCell_ = addCell("result");
    makeTextButton(bottom_, "txt_compose", "img_compose")->released.connect(this, [this] {
        Service::Instance().ki_condense(then(&KiCondense::onReply));
    });
}

void KiCondense::show(const ViewData& data)
{
    // Empty data keeps the item from before, which lets onReply call show({}) just to redraw the
    // new count.
    if (const auto held = data.record<PropData>())
        held_ = held;
    if (!held_)
        return;
    showHeld(*heldCell_, held_->propId, held_->num, kCondenseCount);
    showUnidentified(*resultCell_, "functions.ki.KiCondense_7");
    bottom_->text("txt_result")
        ->setText(getLang("functions.ki.KiCondense_5") + "\n" + getLang("functions.ki.KiCondense_6"));
}

void KiCondense::onReply(const std::string& text)
{
    ViewManager& views = *Global::viewManager;
    const Value reply = Parser::parse(text);
    // A reply without a state becomes -1 and ends in the default case, so it cannot pass for
    // kRefused, which is 0.
    switch (reply.has("state") ? reply["state"].toInt() : -1) {
    case kCondensed:
        if (held_)
            held_->num = satSub(held_->num, kCondenseCount);
        show({});
        views.addPopUp(Screen::KiReward, KiRewardData{getLang("functions.ki.KiCondense_4"), reply["reward"].toText()});
        break;
    case kRefused: views.alert(getLang("functions.ki.KiCondense_3")); break;
    case kTooFew: views.alert(getLang("functions.ki.KiCondense_2")); break;
    case kBagFull: views.alert(getLang("functions.ki.KiCondense_1")); break;
    default: views.alert(getLang("functions.ki.KiCondense_0"));
    }
}

void KiCompose::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    takeGroups("child_2", "child_3", "img_back");
    leftCell_ = addCell("held");
    rightCell_ = addCell("chosen");
    resultCell_ = addCell("result");
    onTouchEnd(rightCell_, this, &KiCompose::openPicker);
    composeButton_ = makeTextButton(bottom_, "txtStrong", "imgBack1");
}

void KiCompose::show(const ViewData& data)
{
    const auto held = data.record<PropData>();
    if (!held)
        return;
    held_ = held;
    // Removes the previous pairing; the button stays disabled until a ki has been picked.
    for (const auto& cell : {rightCell_, resultCell_}) {
        cell->clear();
        cell->cornerAutoShow();
    }
    bottom_->text("txtResult")->setText("");
    composeButton_->setEnabled(false);
    showHeld(*leftCell_, held_->propId, held_->num, 1);
}

void KiCompose::openPicker()
{
    // Hidden while the picker is open. Picking and cancelling both have to show it again, which is
    // why the request carries two callbacks.
    composeButton_->setVisible(false);
    Global::viewManager->addPopUp(Screen::KiSelectView,
        KiSelectData{.type = KiType::KI, .callBack = then(&KiCompose::selectKiHandler), .cancelCallback = then([this] {
                         composeButton_->setVisible(true);
                     })});
}

void KiCompose::selectKiHandler(const Ref<KiData>& ki)
{
    composeButton_->setVisible(true);
    composeButton_->setEnabled(true);
    // Counts the spare ki of the same row, the picked one included, so three alike show as "3/1".
    const auto alike = spareKi([&ki](const KiData& other) { return other.kiId == ki->kiId; });
    showHeld(*rightCell_, ki->kiId, static_cast<int>(alike.size()), 1);
    showUnidentified(*resultCell_, "functions.ki.KiCompose_5");
    // The text depends on the colours of both sides, with 0 used when no item is held.
    bottom_->text("txtResult")
        ->setText(getLang("functions.ki.KiCompose_6") + "\n"
            + KiManager::getComposeString(held_ ? held_->color() : 0, ki->color()));
}

} // namespace vaq

/*
 * Builds one row for each board of the table, then fills the rows when the server's list arrives.
 * showUI makes the rows and the shared plate textures, show asks for the list and refreshes the
 * dice counts, and onMapList merges the reply into the records before fillRows pairs rows with
 * boards by index. A tap goes through enter, which opens the board view with the board's id.
 */
#include "features/meet/MeetList.h"

#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerMeet.h"
#include "features/meet/MeetItem.h"
#include "features/meet/MeetManager.h"
#include "ui/FloatControl.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr Rect kListArea{126, 168, 630, 760};
constexpr int kRowGuideStep = 4004;
constexpr int kEnteredGuideStep = 4006;

// The picture serves only as a source: its node leaves the skin, and the returned reference keeps
// the texture.
Ref<Texture> takePicture(const Ref<UI>& skin, std::string_view name)
{
    const auto picture = skin->image(name);
    picture->removeFromParent();
    return picture->texture();
}
} // namespace

void MeetList::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    // Taken out once as a pattern; each row below gets its own clone.
    const auto pattern = takeTemplate(skin, "item");
    light = takePicture(skin, "light");
    grey = takePicture(skin, "grey");
    list_ = addScroller(skin, kListArea);
    for (int index = 0; index < ManagerMeet::meetTable.size(); ++index) {
        const auto row = list_->add<MeetItem>();
        row->setView(pattern->clone());
        // Rows stand at fixed steps: the third, index 2, starts at 500.
        row->setY(kRowHeight * index);
        // A weak reference, because the row holds this handler through its own signal and a strong
        // one would keep the row alive in a cycle.
        row->tapped.connect(this, [this, weak = Weak<MeetItem>(row)] {
            if (const auto tapped = weak.lock())
                enter(tapped);
        });
        rows_.push_back(row);
    }
    rule_ = skin->child("child_0");
    rule_->setVisible(false);
    FloatControl::addFloat(rule_);
    makeTextButton(skin, "child_10", "child_9")->released.connect(this, [this] { FloatControl::toggle(rule_); });
    onTouchEnd(skin->child("meetTop"), this,
        [] { Global::viewManager->addPopUp(Screen::MeetDetail, MeetManager::recoveryCount()); });
    // The note lies over the list.
    skin->addChild(rule_);
}

void MeetList::onResize(double, double)
{
    lengthen(list_, extraHeight());
    lengthen(skin, {"child_2"}, extraHeight());
    moveDown(skin, {"child_9", "child_0"}, extraHeight());
}

void MeetList::onClose()
{
    // The note is hidden on closing so that the list does not reopen with it unfolded.
    rule_->setVisible(false);
}

void MeetList::show(const ViewData&)
{
    // The rows stay unfilled until the reply comes; the dice counts are already known and are
    // shown at once.
    Service::Instance().meet_getMapList(then(&MeetList::onMapList));
    refreshCounts();
}

void MeetList::refreshCounts()
{
    const auto top = skin->group("meetTop");
    top->text("child_6")->setText("×" + std::to_string(MeetManager::action));
    top->text("child_7")->setText("×" + std::to_string(MeetManager::superAction));
}

void MeetList::onMapList(const std::string& text)
{
    const Value reply = Parser::parse(text);
    if (reply.isArray()) {
        for (const Value& record : reply.items())
            records_[record["id"].toInt()] = record;
    }
    // Runs even when the reply is no array, so that the rows still show their boards, with the
    // records kept from earlier replies.
    fillRows();
}

void MeetList::fillRows()
{
    const auto& boards = ManagerMeet::meetTable.keys();
    // Rows were made in the table's key order, so the same index names the same board; the double
    // bound guards against differing lengths.
    for (size_t index = 0; index < rows_.size() && index < boards.size(); ++index) {
        const auto found = records_.find(boards[index]);
        // A board without a record gets an empty Value, which the row shows as locked and without
        // souls.
        rows_[index]->show(ManagerMeet::meetTable.at(boards[index]), found != records_.end() ? found->second : Value());
    }
    if (!rows_.empty()) {
        // The first row is the guide's target for both parts of the step.
        HardGuideManager::registerDisplayObject(kRowGuideStep, 0, rows_.front());
        HardGuideManager::registerDisplayObject(kRowGuideStep, 1, rows_.front());
    }
}

void MeetList::enter(const Ref<MeetItem>& row)
{
    if (row->isLocked())
        return;
    chosenMapId_ = row->mapId();
    Global::viewManager->show(Screen::MeetView, chosenMapId_);
    HardGuideManager::startGuideStep(kEnteredGuideStep);
}

} // namespace vaq

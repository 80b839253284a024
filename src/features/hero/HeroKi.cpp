/*
 * Shows a hero's ki holes together in one picture, and those of one channel again as rows. show()
 * refreshes the player's ki and then has redraw() fill both. A tap on a hole or a row ends in
 * handleHole(), which answers with a message, the panel of the ki in that hole, or the picker.
 * Panel and picker work on currentHole_; equip() sends the choice and redraws on success, while
 * strengthen() reports back through `changed`.
 */
#include "features/hero/HeroKi.h"

#include "core/Lang.h"
#include "core/Service.h"
#include "data/Entries.h"
#include "data/handover/StrengthData.h"
#include "data/manager/ManagerProp.h"
#include "features/hero/HeroKiParts.h"
#include "features/heroService/HeroService.h"
#include "features/ki/KiItem.h"
#include "features/ki/KiSelectView.h"
#include "ui/FloatControl.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
// The values of `state` in the server's answer to champion_equipKi. Any other value falls to the
// default in equip() and shows nothing.
enum EquipState { kEquipped = 1, kHoleClosed, kWrongKind, kNotInBag };

constexpr double kRowPitch = 160;
constexpr double kShareOfExtraHeight = 0.4;
} // namespace

void HeroKi::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    const auto area = skin->group("meridian");
    for (int hole = 0; hole < KiManager::kHoleCount; ++hole) {
        holes_[hole] = area->add<KiHole>(area->child("hole_" + std::to_string(hole)));
        onTouchEnd(holes_[hole], this, [this, hole] {
            // Neighbouring holes belong to different channels: with two channels, hole 5 is in
            // channel 1, row 2. The channel is switched first, so that the rows include the tapped
            // hole.
            showChannel(hole % kChannels);
            handleHole(hole);
        });
    }
    channelButtons_ = {makeToggle(area, "btn_left", "btn_left_on"), makeToggle(area, "btn_right", "btn_right_on")};
    for (int channel = 0; channel < kChannels; ++channel)
        channelButtons_[channel]->released.connect(this, [this, channel] { showChannel(channel); });
    buildRows();
    buildPanel();

    comment_ = area->child("comment");
    comment_->setVisible(false);
    FloatControl::addFloat(comment_);
    makeButton(area, "btn_help")->released.connect(this, [this] { FloatControl::toggle(comment_); });
    // The rows were added after the comment, so it is added once more to lie above them.
    area->addChild(comment_);
}

void HeroKi::buildRows()
{
    const auto area = skin->group("meridian");
    const auto pattern = area->group("row");
    for (int row = 0; row < kRows; ++row) {
        rows_[row] = area->add<HeroKiItem>(pattern->clone());
        rows_[row]->setName("row_" + std::to_string(row));
        // Row 0 lies lowest and the last row takes the pattern's own place, with 160 from one to
        // the next.
        rows_[row]->setPosition(pattern->x(), pattern->y() + (kRows - 1 - row) * kRowPitch);
        onTouchEnd(rows_[row], this, [this, row] { onRow(row); });
    }
    pattern->removeFromParent();
}

void HeroKi::buildPanel()
{
    operate_ = skin->group("operate");
    operate_->setVisible(false);
    chosenCell_ = operate_->add<KiItem>();
    chosenCell_->setPosition(operate_->child("cell")->position());
    chosenCell_->hideName();
    makeButton(operate_, "btnChange")->released.connect(this, &HeroKi::openPicker);
    btnStrong_ = makeButton(operate_, "btnStrong");
    btnStrong_->released.connect(this, &HeroKi::strengthen);
}

void HeroKi::onResize(double, double)
{
    moveDown(operate_, extraHeight());
    moveDown(skin->child("meridian"), kShareOfExtraHeight * extraHeight());
    // Steps 2005 and 2010 share the lowest row as their target; onRow() starts the step after
    // each.
    HardGuideManager::registerTarget(2005, rows_[0]->getGuidePatch());
    HardGuideManager::registerTarget(2010, rows_[0]->getGuidePatch());
    HardGuideManager::registerTarget(2011, btnStrong_->getGuidePatch());
}

void HeroKi::show(const ViewData& data)
{
    operate_->setVisible(false);
    if (Global::isHardGuiding) // the guide's ki fits only the first hole
        channel_ = 0;
    // Nothing is drawn here directly: redraw() runs once refreshKiData() calls back.
    if (takeHero(data))
        ManagerProp::refreshKiData(then(&HeroKi::redraw));
}

// A result above kHoleEmpty is the id of the ki in the hole. The hero's own entry decides where
// there is one; a hole past the end of the list is judged by the template's level, so an unlock
// level of 20 is locked at 19 and empty at 20. Without HeroData each hole counts as locked.
int HeroKi::stateOf(int hole) const
{
    if (!heroData)
        return kHoleLocked;
    if (const auto entries = entriesOf(heroData->ki); hole < std::ssize(entries))
        return entries[hole].number(1);
    return heroTemplate->getUnlockKiLevel(hole) > heroTemplate->level ? kHoleLocked : kHoleEmpty;
}

void HeroKi::redraw()
{
    if (!heroTemplate)
        return;
    for (int hole = 0; hole < KiManager::kHoleCount; ++hole)
        holes_[hole]->showState(stateOf(hole));
    showChannel(channel_);
}

void HeroKi::showChannel(int channel)
{
    channel_ = channel;
    for (const auto& button : channelButtons_)
        button->setSelected(button == channelButtons_[channel]);
    for (int row = 0; row < kRows; ++row) {
        // The reverse of the split by channel: row 2 of channel 1 is hole 5 again.
        const int hole = row * kChannels + channel;
        rows_[row]->setSelected(false);
        rows_[row]->showHole(hole, stateOf(hole), heroTemplate->getUnlockKiLevel(hole));
    }
}

void HeroKi::onRow(int row)
{
    for (const auto& each : rows_)
        each->setSelected(each == rows_[row]);
    handleHole(row * kChannels + channel_);
    // The tap may answer step 2010 or step 2005, so the follower of each is asked for.
    HardGuideManager::startGuideStep(2011);
    HardGuideManager::startGuideStep(2006);
}

void HeroKi::handleHole(int hole)
{
    if (!isOwnHero())
        return;
    // The panel acts on the current hole, so it must not stay up for the former one.
    operate_->setVisible(false);
    currentHole_ = hole;
    // The order of the tests matters. The hero's level comes first, then a filled hole opens its
    // panel, and an empty one opens the picker only if the hole one row before it in the same
    // channel is filled. Hole 4 thus needs a ki in hole 2, while holes 0 and 1 need none before
    // them.
    if (const int unlockLevel = heroTemplate->getUnlockKiLevel(hole); unlockLevel > heroData->level) {
        Global::viewManager->alert(getLang("functions.hero.ki.HeroKi_1") + std::to_string(unlockLevel)
            + getLang("functions.hero.ki.HeroKi_2"));
    } else if (stateOf(hole) > kHoleEmpty) {
        showPanel(stateOf(hole));
    } else if (hole < kChannels || stateOf(hole - kChannels) > kHoleEmpty) {
        openPicker();
    } else {
        Global::viewManager->floatTip(getLang("functions.hero.ki.HeroKi_0"));
    }
}

void HeroKi::showPanel(int kiId)
{
    const auto ki = ManagerProp::getKiById(kiId);
    if (!ki)
        return;
    chosenCell_->showTemplate(ki);
    operate_->text("txt_name")->setText(ki->name);
    operate_->text("txt_add")->setText(ki->getAdditional());
    // A ki whose nextId has no row cannot be strengthened further, so the button is disabled.
    btnStrong_->setEnabled(static_cast<bool>(ManagerProp::getKiById(ki->nextId)));
    operate_->setVisible(true);
}

void HeroKi::openPicker()
{
    operate_->setVisible(false);
    // The filter lets one colour through, the hole's index plus one: hole 3 asks for colour 4.
    Global::viewManager->addPopUp(Screen::KiSelectView,
        KiSelectData{.type = KiType::TRUE_KI,
            .callBack = then(&HeroKi::equip),
            .isFilterColor = true,
            .color = {currentHole_ + 1}});
}

void HeroKi::equip(const Ref<KiData>& ki)
{
    // The hero is captured when the request goes out, since heroData may be another one by the
    // time the reply comes.
    const auto onReply = [this, hero = heroData](const std::string& text) {
        const auto toast = [](const char* key) { Global::viewManager->floatTip(getLang(key)); };
        const Value reply = Parser::parse(text);
        switch (reply["state"].toInt()) {
        case kEquipped:
            // The import comes before redraw(), which reads the holes from the hero's data.
            HeroService::importIfHero(*hero, reply["champion"]);
            redraw();
            return toast("functions.hero.ki.HeroKi_6");
        case kHoleClosed: return toast("functions.hero.ki.HeroKi_5");
        case kWrongKind: return toast("functions.hero.ki.HeroKi_4");
        case kNotInBag: return toast("functions.hero.ki.HeroKi_3");
        default: return;
        }
    };
    Service::Instance().champion_equipKi(then(onReply), heroData->championId, ki->tid, currentHole_);
}

void HeroKi::strengthen()
{
    const auto entries = entriesOf(heroData->ki);
    // handleHole() opens the panel for a filled hole, and such a hole has an entry at its own
    // index. Field 0 is the item's tid, field 1 the ki's id.
    const Entry& hole = entries.at(currentHole_);
    const auto record = make<StrengthData>();
    record->tid = Value(hole.text(0)).toInt64();
    record->kiId = hole.number(1);
    record->heroData = heroData;
    record->idx = currentHole_;
    // For an item that is not in the player's table, `exp` keeps the value the record was made
    // with.
    if (const auto owned = ManagerProp::playerKi.at(record->tid))
        record->exp = owned->exp;
    // Hero listens to `changed` and shows the current tab again, so this tab is redrawn from the
    // hero's new data.
    record->onBack = then([this] { changed.emit(); });
    Global::viewManager->addPopUp(Screen::KiStrengThen, record);
    HardGuideManager::startGuideStep(2012);
}

} // namespace vaq

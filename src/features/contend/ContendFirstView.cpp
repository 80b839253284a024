/*
 * Shows the last champion and a count-down to the start, and lets the player into the brackets.
 * show sends the request, onInfo fills the screen from the reply, and the end of the count-down
 * swaps the clock for the started text. The entry button does not rely on that clock: it asks the
 * server again and lets the new reply decide.
 */
#include "features/contend/ContendFirstView.h"

#include "base/Durations.h"
#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "display/Picture.h"
#include "features/contend/ContendDataMgr.h"
#include "platform/Files.h"
#include "ui/FloatControl.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/CountDown.h"

namespace vaq {
namespace {
constexpr int kWinnerInfo = 3401;
constexpr int kRefused = 3407;
constexpr double kPortraitScale = 2;
constexpr const char* kNoChampion = "???";
constexpr const char* kDefaultAvatar = "boy_1.png";
} // namespace

ContendFirstView::ContendFirstView()
{
    // The groups must exist before the group view looks one up. Later calls leave the existing
    // groups alone.
    ContendDataMgr::init();
}

void ContendFirstView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    const Ref<UI> middle = skin->group("middle");
    // The layout's node is a marker only. The picture takes over its position and its place in the
    // drawing order, so the index has to be read before the marker is removed.
    const Ref<Node> mark = middle->child("portrait");
    portrait_ = make<Picture>();
    portrait_->setName("portrait");
    portrait_->setPosition(mark->position());
    portrait_->setScale(kPortraitScale);
    middle->addChildAt(portrait_, middle->childIndex(mark));
    mark->removeFromParent();

    countDown_ = make<CountDownWithDay>();
    countDown_->setText(middle->text("txt_count"));
    const Ref<Node> help = middle->child("help");
    help->setVisible(false);
    middle->addChild(help); // above the rest of the middle
    FloatControl::addFloat(help);
    makeButton(middle, "btn_help")->released.connect(this, [help] { FloatControl::toggle(help); });
    onTouchEnd(middle->child("img_reward"), this, [] { Global::viewManager->addPopUp(Screen::ContendReward); });
    makeTextButton(skin, "txt_enter", "btn_enter")->released.connect(this, &ContendFirstView::enter);
}

void ContendFirstView::onResize(double, double)
{
    moveDown(skin, {"middle"}, extraHeight() / 2);
    moveDown(skin, {"btn_enter"}, extraHeight());
}

void ContendFirstView::show(const ViewData&)
{
    Service::Instance().battle_getWinnerInfo(then(&ContendFirstView::onInfo));
}

void ContendFirstView::showStarted(bool isStarted)
{
    const Ref<UI> middle = skin->group("middle");
    // The clock with its label and the started text exclude each other, so one flag drives both.
    setPartsVisible(middle, {"txt_count", "txt_countLabel"}, !isStarted);
    middle->child("txt_started")->setVisible(isStarted);
}

void ContendFirstView::onInfo(const std::string& text)
{
    // The clock is reset before the reply is read. A reply without the winner info then leaves it
    // stopped, not running on from an earlier one, and showing the started text no longer.
    showStarted(false);
    countDown_->stopCount();
    const MsgTable reply = Parser::parseMsg(text);
    if (!reply.containsKey(kWinnerInfo))
        return;
    const Value& info = reply.at(kWinnerInfo);
    ContendDataMgr::startTime = info["time"].toInt64();
    ContendDataMgr::firstName = info["name"].toText();
    // The reply's time is in milliseconds and the count-down takes seconds, so 90000 starts it at
    // 90.
    countDown_->startCount(ContendDataMgr::startTime / kSecondMs, then([this] { showStarted(true); }));

    // An empty name means that there is no champion yet: both name fields then get the question
    // marks and the shadow picture is shown.
    const bool hasChampion = !ContendDataMgr::firstName.empty();
    const std::string name = hasChampion ? ContendDataMgr::firstName : kNoChampion;
    skin->group("top")->text("txt_champion")->setText(name);
    const Ref<UI> middle = skin->group("middle");
    middle->text("txt_championName")->setText(name);
    middle->child("img_shadow")->setVisible(!hasChampion);
    // A name from the server must not lead out of the pack's folder.
    const std::string avatar = info["avatar"].toText();
    // An empty avatar is tested apart from the file name check, as it would leave a path to the
    // folder itself. Both cases fall back to the default picture.
    portrait_->setSource(FilePathHelper::getPath(
        "assets/heroImage/" + (!avatar.empty() && isBareFileName(avatar) ? avatar : std::string(kDefaultAvatar))));
}

void ContendFirstView::enter()
{
    // The request is the same as in show, but here a refusal gets a tip of its own, while a reply
    // with neither code is ignored.
    Service::Instance().battle_getWinnerInfo(then([](const std::string& text) {
        const MsgTable reply = Parser::parseMsg(text);
        if (reply.containsKey(kRefused))
            return Global::viewManager->floatTip(getLang("functions.contend.ContendFirstView_1"));
        if (!reply.containsKey(kWinnerInfo))
            return;
        // Zero or less means that the start has been reached; with time left, the player gets a
        // tip and stays here.
        if (reply.at(kWinnerInfo)["lefttime"].numberOr() <= 0)
            Global::viewManager->show(Screen::ContendGroupView);
        else
            Global::viewManager->floatTip(getLang("functions.contend.ContendFirstView_0"));
    }));
}

} // namespace vaq

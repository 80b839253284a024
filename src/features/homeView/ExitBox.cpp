/*
 * Asks the player whether to quit, or first points out free job places. show stores the quit
 * callback and finds out the number of places, from the server where needed; ask then picks the
 * wording and makes the box visible.
 */
#include "features/homeView/ExitBox.h"

#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr int kJobHintLevel = 11;
} // namespace

void ExitBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    Global::viewManager->popupAddBg(this);
    skin->text("child_10")->setText(getLang("functions.homeView.ExitBox_2"));
    setPartsVisible(skin, {"child_10", "child_3"}, false);

    makeTextButton(skin, "child_9", "child_1")->tapped.connect(this, [this] { setVisible(false); });
    makeTextButton(skin, "child_7", "child_6")->tapped.connect(this, [this] { call(quit_); });
    makeTextButton(skin, "child_5", "child_4")->tapped.connect(this, [this] {
        Global::viewManager->show(Screen::JobView);
        setVisible(false);
    });
}

void ExitBox::onResize(double, double)
{
    moveDown(skin, extraHeight() / 2);
}

void ExitBox::show(const ViewData& data)
{
    const auto* quit = data.find<Callback>();
    // Shown without a Callback, the box drops the one from last time.
    quit_ = quit ? *quit : nullptr;
    // Without a session, or at level 10 and below, the plain question appears at once. From level
    // 11 the box waits for the server's answer.
    if (Global::session.empty() || Global::player->level < kJobHintLevel)
        return ask({});
    Service::Instance().player_status(then([this](const std::string& text) { ask(Parser::parse(text)["freeJob"]); }));
}

void ExitBox::ask(const Value& freeJob)
{
    // With 2 free places the hint and the job button appear; with 0 only the plain question does.
    const bool hasIdlePlaces = freeJob.toInt() > 0;
    skin->text("child_3")->setText(
        getLang("functions.homeView.ExitBox_0") + freeJob.toText() + getLang("functions.homeView.ExitBox_1"));
    setPartsVisible(skin, {"child_3", "child_4"}, hasIdlePlaces);
    skin->child("child_10")->setVisible(!hasIdlePlaces);
    setVisible(true);
}

} // namespace vaq

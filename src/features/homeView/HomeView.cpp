/*
 * Builds the landing screen from named parts of the skin and keeps it in step with Global::player.
 * showUI makes the panel, ring, bottom row and animation, then fills badges and money from the
 * record already held. show asks ManagerPlayer for a fresh record, and the answer runs realShow
 * and then registerGuideTargets, provided home is still on stage. The panel must be built before
 * anything is filled in, since the filling methods write through panel_, avatar_ and the three
 * meters.
 */
#include "features/homeView/HomeView.h"

#include "base/Faults.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/ViewUtil.h"
#include "data/manager/ManagerPlayer.h"
#include "data/player/Player.h"
#include "display/Quad.h"
#include "features/homeView/HomeAnimation.h"
#include "features/homeView/RoundClickContainer.h"
#include "features/lobby/Lobby.h"
#include "features/lobby/MenuBar.h"
#include "features/notice/NoticeView.h"
#include "ui/cells/GridHero.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Progress.h"

namespace vaq {
namespace {
constexpr double kDetailAreaWidth = 470;
constexpr Point kUserCenterPlace{115, 840};

// These names are looked up inside the group "bottom". The same child numbers stand for other
// parts in the ring, the panel and the badges, so a name means nothing without its group.
constexpr std::pair<const char*, Screen> kBottomRow[] = {
    {"child_5", Screen::ChatRoom},
    {"child_13", Screen::MessageView},
    {"child_14", Screen::PropertyAddView},
    {"child_15", Screen::BagView},
    {"child_16", Screen::AchieveView},
};

// The lock is read at the moment of the press, so a button unlocked later needs no new handler.
// The tip puts the level number between two language strings, which lets a translation place words
// on both sides of it.
void showUnlessLocked(const ToggleButton& button, Screen screen, const char* before, int level, const char* after)
{
    if (button.locked())
        Global::viewManager->floatTip(getLang(before) + std::to_string(level) + getLang(after));
    else
        Global::viewManager->show(screen);
}

void showBadge(const Ref<UI>& badge, const char* label, int count)
{
    // A count of zero hides the whole badge. Touches are turned off so that a badge lying over a
    // button does not take the press meant for it.
    badge->setVisible(count > 0);
    badge->setTouchable(false);
    badge->text(label)->setText(std::to_string(count));
}
} // namespace

void HomeView::Meter::show(int amount, int most) const
{
    // With 30 of 120 the bar is given that pair and the text reads "30/120".
    bar->setFraction(amount, most);
    text->setText(fmt::format("{}/{}", amount, most));
}

void HomeView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    buildPanel();
    buildRing();
    buildBottomRow();
    buildAnimation();
    showBadges();
    addUserCenter();
    Config::controller->showFloatButton();
    // The money held shows from the start, not only once home's own ask for the record is answered: that ask may be
    // given up.
    showMoney();
    Player::balanceChanged.connect(this, &HomeView::showMoney);
}

void HomeView::buildPanel()
{
    panel_ = skin->group("child_0");
    panel_->child("child_1")->setVisible(false);
    const auto vipLabel = panel_->text("child_30");
    // Even when hidden, the label still gives the detail area below its position and upper edge.
    vipLabel->setVisible(!Global::isAppStore);
    const auto expFill = panel_->child("child_24");
    // Measured from the top of the VIP label to the bottom of the experience bar: a label at y 100
    // and a bar ending at 180 give a height of 80. Both values must be in the panel's coordinates.
    const double detailHeight = expFill->bounds().bottom() - vipLabel->y();
    exp_ = {make<Progress>(expFill), panel_->text("child_39")};
    stamina_ = {make<Progress>(panel_->child("child_25")), panel_->text("child_40")};
    energy_ = {make<Progress>(panel_->child("child_26")), panel_->text("child_41")};

    avatar_ = panel_->add<HomeViewGridHero>();
    avatar_->setPosition(panel_->child("avatar")->position());
    avatar_->hideName();
    onTouchEnd(avatar_, this, [] { Global::viewManager->show(Screen::RoleInfoView); });

    const auto detailArea = panel_->add<Quad>(kDetailAreaWidth, detailHeight, 0, 0);
    detailArea->setName("detail");
    detailArea->setPosition(vipLabel->position());
    // The pop-up gets realShow as its closing callback. It recovers stamina and energy while it is
    // open, so the panel has to be filled again afterwards.
    detailArea->tapped.connect(
        this, [this] { Global::viewManager->addPopUp(Screen::VipDetailBox, Callback(then(&HomeView::realShow))); });
}

void HomeView::buildRing()
{
    addRingButton("child_14", "child_15", [] { MenuBar::doSelect(MenuBar::adventure); });
    // jobs_ is read when the button is pressed, not when this callback is made, so it already
    // holds the button that addRingButton returns. The dice board's handler depends on the same
    // order.
    jobs_ = addRingButton("child_11", "child_12", then([this] {
        showUnlessLocked(*jobs_, Screen::JobView, "functions.homeView.HomeView_2",
            ViewUnlockManager::ROLE_LEVEL_UNLOCK_EXP, "functions.homeView.HomeView_3");
    }));
    diceBoard_ = addRingButton("child_6", "child_7", then([this] {
        showUnlessLocked(*diceBoard_, Screen::Meet, "functions.homeView.HomeView_0",
            ViewUnlockManager::ROLE_LEVEL_UNLOCK_MEET, "functions.homeView.HomeView_1");
    }));
    rareBooks_ = addRingButton("child_9", "child_10", [] { Global::viewManager->show(Screen::RareBook); });
    addRingButton("child_16", "child_17", [] { MenuBar::doSelect(MenuBar::hero); });

    const auto ring = skin->group("circle");
    // Added again after the ring buttons so that the job badge lies over them. It stays in the
    // same group, so showBadges still finds it as "circle/corner_job".
    ring->addChild(ring->child("corner_job"));
    // Registration needs the finished buttons, so it comes after both have been assigned.
    ViewUnlockManager::instance().registerView(UnlockType::kDiceBoard, diceBoard_);
    ViewUnlockManager::instance().registerView(UnlockType::kJobs, jobs_);
}

Ref<ToggleButton> HomeView::addRingButton(const char* normal, const char* pressed, Callback action)
{
    const auto ring = skin->group("circle");
    const auto button = makeButton(ring, normal, pressed);
    // The circle takes over the button's place in the ring and the button moves to the circle's
    // origin, so nothing shifts on screen. The centre is in the button's own coordinates, which
    // match the circle's once the button is at 0, 0. A square picture 100 wide whose local bounds
    // start at 0 gives the centre 50, 50 and the radius 50.
    const auto circle = ring->add<RoundClickContainer>(button->localBounds().center(), button->width() / 2);
    circle->setPosition(button->position());
    circle->addChild(button);
    button->setPosition(0, 0);
    button->released.connect(this, std::move(action));
    return button;
}

void HomeView::buildBottomRow()
{
    const auto row = skin->group("bottom");
    for (const auto& [name, screen] : kBottomRow)
        makeButton(row, name)->released.connect(this, [screen = screen] { Global::viewManager->show(screen); });
    // The two badges go back in after the buttons, which would otherwise cover them.
    for (const char* badge : {"child_11", "child_12"})
        row->addChild(row->child(badge));
    makeButton(skin, "child_3")->released.connect(this, [] { Global::viewManager->addPopUp(Screen::NoticeView); });
    // The row is added again last, to lie over what the skin holds so far.
    skin->addChild(row);
}

void HomeView::buildAnimation()
{
    animation_ = make<HomeAnimation>();
    animation_->setName(nameOf(Screen::HomeAnimation));
    animation_->showUI(skin->group("child_2"));
    // Its paths reach over the menu and beyond the right edge.
    const Rect ground = skin->child("child_1")->bounds();
    // Only x and width come from child_1. The height is Config::maxHeight rather than the present
    // stage height, so onResize can leave the clip alone.
    animation_->setClip(Rect{ground.x, 0, ground.width, Config::maxHeight});
    // Index 1 keeps the decoration above the lowest child and behind the panel and buttons.
    skin->addChildAt(animation_, 1);
}

void HomeView::addUserCenter()
{
    const auto picture = Config::controller->userCenterImage();
    // Without a picture there is no user centre button and userCenter_ stays null, which is why
    // onResize tests it.
    if (!picture)
        return;
    userCenter_ = skin->add<Image>(picture);
    userCenter_->setPosition(kUserCenterPlace);
    onTouchEnd(userCenter_, this, [] { Config::controller->openUserCenter(); });
}

void HomeView::onResize(double, double)
{
    // The ring gets half the extra height and the bottom parts get all of it. With 120 to spare
    // that is 60 for the ring and 120 for the row, so the ring stays midway.
    moveDown(skin, {"circle"}, extraHeight() / 2);
    moveDown(skin, {"bottom", "child_1", "child_3"}, extraHeight());
    if (userCenter_)
        moveDown(userCenter_, extraHeight());
}

void HomeView::show(const ViewData& data)
{
    Lobby::instance()->refreshLock();
    ManagerPlayer::refreshPlayerData(then([this] {
        // Left while the record was on its way: the next showing asks again, and the notice board must not open over
        // the screen that took home's place.
        if (!isOnStage())
            return;
        Faults::guard("HomeView", [this] {
            realShow();
            registerGuideTargets();
        });
    }));
    // Starts at once, without waiting for the record. onClose stops it again.
    animation_->show(data);
}

void HomeView::onClose()
{
    animation_->stop();
}

// Runs from showUI, from each balanceChanged signal and from realShow, so it may only use what
// buildPanel has already set up.
void HomeView::showMoney()
{
    panel_->text("child_32")->setText(std::to_string(Global::player->coin));
    panel_->text("child_31")->setText(std::to_string(Global::player->cash));
}

void HomeView::realShow()
{
    const Player& player = *Global::player;
    avatar_->showHero(player.avatar, player.name, player.level, player.fiveElem);
    panel_->text("child_0")->setText(player.name);
    panel_->text("child_1")->setText(std::to_string(player.level));
    panel_->text("child_4")->setText("ID:" + player.showId);
    panel_->text("child_30")->setText(player.vipLev > 0 ? "VIP" + std::to_string(player.vipLev) : "VIP");
    showMoney();
    panel_->text("child_2")->setText(std::to_string(player.recruitCard));

    // At the highest level there is no next row and so no needExp to divide by. The bar is then
    // set full and the text reads "max".
    if (const auto next = player.getNextLevel()) {
        exp_.show(player.exp, next->needExp);
    } else {
        exp_.bar->setFraction(1);
        exp_.text->setText("max");
    }
    const auto level = player.getCurrentLevel();
    stamina_.show(player.sp, level->sp);
    energy_.show(player.ep, level->ep);
    showBadges();

    // All three conditions must hold for the notice board to open. They are also tested when
    // VipDetailBox closes, because that runs realShow too.
    if (Global::isInit >= Global::kPlaying && !Global::isHardGuiding && NoticeView::isFirst == 0)
        Global::viewManager->addPopUp(Screen::NoticeView);
}

void HomeView::showBadges()
{
    const Player& player = *Global::player;
    showBadge(skin->group("bottom/child_11"), "child_13", player.mailCount);
    showBadge(skin->group("bottom/child_12"), "child_14", player.achievementRewardCount);
    showBadge(skin->group("circle/corner_job"), "child_14", player.jobCount);
}

// The avatar becomes the target of step 3002 once 3001 is finished, but that step is not started
// here. A ring step is registered and started only if the step before it is finished and it is
// not: 4002 needs 4001 done and 4002 still open. The target is registered first so that the step
// has something to point at when it starts.
void HomeView::registerGuideTargets()
{
    if (HardGuideManager::isGuideStepFinish(3001))
        HardGuideManager::registerTarget(3002, avatar_->getGuidePatch());

    const std::pair<int, Ref<Node>> ringSteps[] = {{4002, diceBoard_}, {5002, jobs_}, {11002, rareBooks_}};
    for (const auto& [step, button] : ringSteps) {
        if (HardGuideManager::isGuideStepFinish(step - 1) && !HardGuideManager::isGuideStepFinish(step)) {
            HardGuideManager::registerTarget(step, button);
            HardGuideManager::startGuideStep(step);
        }
    }
}

ViewBase::HelpPoints HomeView::getHelpPoints()
{
    // Moves the point left of the text's own x: a text at x 200 with a distance of 40 gives 160,
    // before the change to global coordinates. The points are worked out on each call, so they
    // follow the present layout.
    const auto leftOf = [](const Ref<Node>& text, double distance) {
        return ViewUtil::getGlobalPoint(text, text->x() - distance, text->y());
    };
    return {
        {"step_1_1", leftOf(energy_.text, 40)},
        {"step_2_1", leftOf(panel_->child("child_32"), 30)},
        {"step_12_1", ViewUtil::getOffsetGlobalPoint(panel_->child("child_30"), 0.5, 1)},
    };
}

} // namespace vaq

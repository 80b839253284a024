/*
 * Builds the one frame that surrounds the main screens and passes outside events on to its menu.
 * showUI() stacks the menu, the top strip and the ticker, then connects the signals that update
 * the badge and the scroll position. Main screens are later slipped in under the strip by
 * addChild().
 */
#include "features/lobby/Lobby.h"

#include "data/manager/ManagerPlayer.h"
#include "features/lobby/Marquee.h"
#include "features/lobby/MenuBar.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/sound/GameSoundManager.h"
#include "ui/widgets/ClipRect.h"

namespace vaq {
namespace {
constexpr Rect kTicker{114, 20, 638, 40};
} // namespace

const Ref<Lobby>& Lobby::instance()
{
    static const auto frame = make<Lobby>();
    return frame;
}

void Lobby::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    const auto menuLayout = skin->group("menu");
    menu_ = skin->add<MenuBar>();
    menu_->showUI(menuLayout);
    top_ = skin->child("top");
    // Added again so that the strip lies in front of the menu, which was added after it.
    skin->addChild(top_);

    const auto window = skin->add<ClipRect>(Rect{0, 0, kTicker.width, kTicker.height});
    window->setPosition(kTicker.x, kTicker.y);
    window->add<Marquee>()->play();

    ManagerPlayer::refreshed.connect(this, &Lobby::showCorner);
    ViewUnlockManager::instance().resetTabRequested.connect(this, &Lobby::resetTab);
    HardGuideManager::indicateRequested.connect(this, &Lobby::showIndicate);
}

void Lobby::show(const ViewData&)
{
    Global::soundManager->playCommon();
    resetTab();
}

void Lobby::onResize(double width, double height)
{
    // The frame's grounds cover the whole stage: on a view taller than the usable height the slack above and below
    // continues the frame instead of showing the tiles behind it.
    const ViewManager& view = *Global::viewManager;
    for (const Ref<Node>& ground : skin->group("lobby")->children()) {
        ground->setY(-view.topMargin());
        ground->setHeight(view.viewAllHeight);
    }
    menu_->onResize(width, height);
}

void Lobby::addChild(const Ref<Node>& screen)
{
    // Detached first: if the screen were already below the strip, taking it out later would shift
    // the index read on the next line.
    screen->removeFromParent();
    skin->addChildAt(screen, skin->childIndex(top_));
}

void Lobby::resetTab()
{
    // Null until showUI() has run.
    if (menu_)
        menu_->slideScrollTo(Global::tabScrollTop);
}

void Lobby::showCorner()
{
    if (menu_)
        menu_->showCorner();
}

} // namespace vaq

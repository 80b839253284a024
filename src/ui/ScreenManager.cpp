#include "ui/ScreenManager.h"

#include "base/Faults.h"
#include "core/Debug.h"
#include "core/Shell.h"
#include "data/handover/FightViewData.h"
#include "platform/ClockCause.h"
#include "ui/SkinView.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/HelpManager.h"
#include "ui/layout/Loaders.h"
#include "ui/layout/SkinManager.h"

#include <fmt/format.h>

namespace vaq {
namespace {
constexpr Screen kWithoutLeftNav[] = {
    Screen::LoginView, Screen::SelectZoneControl, Screen::WarScene, Screen::WarSceneAI};

// One broken screen must not stop the showing, nor the game.
void guarded(Screen screen, const char* step, const Callback& work)
{
    Faults::guard(std::string(nameOf(screen)) + step, work);
}
} // namespace

ScreenManager::ScreenManager(Factory factory)
    : factory_(std::move(factory))
    , fightViewData_(make<FightViewData>())
{
}

void ScreenManager::show(Screen screen, ViewData data, bool isForce)
{
    const bool isCurrent = screen == current_ && isShown(screen) && isShown(Screen::Lobby);
    if (!isCurrent || isForce)
        request(screen, {Place::Main, std::move(data)});
}

void ScreenManager::back()
{
    if (last_ != Screen::None)
        show(last_);
}

void ScreenManager::addPopUp(Screen screen, ViewData data, Callback overCallback)
{
    request(screen, {Place::Window, std::move(data), std::move(overCallback)});
}

void ScreenManager::addTopPopUp(Screen screen, ViewData data)
{
    request(screen, {Place::Top, std::move(data)});
}

void ScreenManager::addNewHelp(Screen screen, ViewData data)
{
    request(screen, {Place::Help, std::move(data)});
}

void ScreenManager::addTalkView(Screen screen, ViewData data)
{
    request(screen, {Place::Talk, std::move(data)});
}

void ScreenManager::removePopUp(Screen screen)
{
    currentPop_ = Screen::None;
    leave(screen);
    if (const auto view = instanceOf(screen)) {
        // A screen that is removed while it still loads must not turn up afterwards.
        entries_[screen].waiting.clear();
        view->removeFromParent();
        if (!view.as<SkinView>() || entries_[screen].fittedFor)
            guarded(screen, "onCloseError", [&] { view->onClose(); });
    }
}

bool ScreenManager::getHasLeftNav() const
{
    return std::ranges::none_of(kWithoutLeftNav, [this](Screen screen) { return isShown(screen); });
}

Ref<ViewBase> ScreenManager::instanceOf(Screen screen) const
{
    const auto found = entries_.find(screen);
    return found != entries_.end() ? found->second.view : nullptr;
}

bool ScreenManager::isShown(Screen screen) const
{
    return std::ranges::count(shown_, screen) > 0;
}

bool ScreenManager::holdsAScreen() const
{
    if (!Global::scene) // the layers come later in the start
        return true;
    // The comic is on the talk layer without being one of these screens.
    if (Global::scene->numChildren() > 0 || Global::talkContainer->numChildren() > 0)
        return true;
    // A main screen that waits for the lobby counts through the lobby's own loading.
    return std::ranges::any_of(entries_, [](const auto& each) {
        const Entry& entry = each.second;
        return entry.isFetching && !entry.waiting.empty() && entry.waiting.front().place != Place::Help
            && entry.waiting.front().place != Place::Top;
    });
}

Ref<FightViewData> ScreenManager::fighViewData()
{
    fightViewData_->reset();
    return fightViewData_;
}

void ScreenManager::popupAddBg(const Ref<ViewBase>& popUp, double alpha)
{
    popUp->Sprite::addChildAt(makeDimmer(alpha), 0);
}

void ScreenManager::centerPopUp(const Ref<SkinView>& popUp)
{
    popUp->keepCentred();
}

void ScreenManager::onViewResized()
{
    if (Global::scene) {
        // Layer by layer from the bottom, so that the guide's overlay finds its target where it now lies.
        for (const auto& layer : {Global::scene, Global::alertContainer, Global::helpContainer, Global::talkContainer,
                 Global::topContainer}) {
            for (const Ref<Node>& child : std::vector(layer->children()))
                fitOnShow(child);
        }
    }
    // A screen kept in a frame that is off the stage; one that is kept alone is fitted at its next showing (present).
    for (const auto& [screen, entry] : entries_) {
        if (isStale(entry) && entry.view->parent())
            fit(screen);
    }
}

void ScreenManager::fitOnShow(const Ref<Node>& node)
{
    const auto view = node.as<ViewBase>();
    if (!view || view->screen() == Screen::None) {
        // The boxes are no screens of this table; they fit themselves at each showing too.
        if (auto* const box = dynamic_cast<Fitted*>(node.get()))
            Faults::guard(node->name() + "onResizeError", [&] { box->fit(viewWidth, viewHeight); });
        return;
    }
    if (isStale(entries_[view->screen()]))
        fit(view->screen());
    if (view->screen() != Screen::Lobby)
        return;
    // The main screen stands in the frame, beneath its top bar.
    for (const auto& [screen, entry] : entries_) {
        if (screen != Screen::Lobby && isStale(entry) && entry.view->parent() && entry.view->isInside(*view))
            fit(screen);
    }
}

bool ScreenManager::isStale(const Entry& entry) const
{
    return entry.fittedFor && *entry.fittedFor != viewSize();
}

void ScreenManager::request(Screen screen, Showing showing)
{
    Debug::Trace(std::string("showView ") + nameOf(screen));
    if (!instanceOf(screen)) {
        const Ref<ViewBase> made = factory_(screen);
        if (!made) {
            // Every screen class is built, so a request for one without a class is a fault of its caller.
            Faults::caught(std::string(nameOf(screen)) + ":no screen class to show");
            return;
        }
        made->screen_ = screen;
        made->setName(nameOf(screen));
        entries_[screen].view = made;
        if (screen == Screen::Lobby)
            Global::lobby = made;
    }
    if (!isShown(screen))
        shown_.push_back(screen);

    Entry& entry = entries_[screen];
    showing.isTimed = ClockCause::active();
    entry.waiting.push_back(std::move(showing));
    if (entry.isFetching)
        return;

    const auto skinned = entry.view.as<SkinView>();
    entry.isFetching = true;
    holdLeavingScreen();
    if (!skinned) {
        onFetched(screen, true);
    } else if (std::exchange(skinned->isNeedSkin, false)) {
        Global::skinManager->getUI(screen, then([this, screen](const Ref<UI>& group) { onSkin(screen, group); }));
    } else {
        Global::skinManager->reloaderTexture(
            screen, then([this, screen](bool isReady) { onFetched(screen, isReady); }));
    }
}

void ScreenManager::onSkin(Screen screen, const Ref<UI>& group)
{
    const auto view = entries_[screen].view.as<SkinView>();
    if (group)
        guarded(screen, "showUIError", [&] { view->showUI(group); });
    else
        view->isNeedSkin = true; // the next showing tries the file again
    onFetched(screen, static_cast<bool>(group));
}

void ScreenManager::onFetched(Screen screen, bool isReady)
{
    Entry& entry = entries_[screen];
    entry.isFetching = false;
    holdLeavingScreen();
    if (!isReady) {
        entry.waiting.clear();
        leave(screen);
        if (!holdsAScreen())
            endAtDeadEnd(screen);
    }
    runWaiting(screen);
    if (screen != Screen::Lobby || !isLobbyReady())
        return;
    for (const Screen each : std::vector(shown_))
        runWaiting(each);
}

// A screen that has handed over takes no second tap while its successor's pictures load.
void ScreenManager::holdLeavingScreen()
{
    const bool isLeaving = std::ranges::any_of(entries_, [](const auto& each) {
        const Entry& entry = each.second;
        return entry.isFetching && !entry.waiting.empty() && entry.waiting.front().place == Place::Main;
    });
    if (const auto released = std::exchange(held_, isLeaving ? instanceOf(current_) : nullptr))
        released->setTouchable(true);
    if (held_)
        held_->setTouchable(false);
}

void ScreenManager::runWaiting(Screen screen)
{
    Entry& entry = entries_[screen];
    while (!entry.waiting.empty() && !entry.isFetching) {
        if (entry.waiting.front().place == Place::Main && !isLobbyReady()) {
            if (!isShown(Screen::Lobby))
                addPopUp(Screen::Lobby); // comes back here once it is ready
            return;
        }
        const Showing next = std::move(entry.waiting.front());
        entry.waiting.erase(entry.waiting.begin());
        present(screen, next);
    }
}

void ScreenManager::present(Screen screen, const Showing& showing)
{
    if (showing.isTimed && !ClockCause::active()) {
        const ClockCause::Scope timed;
        return present(screen, showing);
    }
    Entry& entry = entries_[screen];
    const Ref<ViewBase> view = entry.view;
    attach(screen, showing.place);
    if (!view.as<SkinView>() || entry.fittedFor != viewSize())
        fit(screen);
    guarded(screen, "ERROR:showDataError", [&] { view->show(showing.data); });
    HardGuideManager::triggerByView(view);
    HelpManager::instance().triggerByView(view);
    call(showing.overCallback);
}

void ScreenManager::fit(Screen screen)
{
    Entry& entry = entries_[screen];
    entry.fittedFor = viewSize();
    guarded(screen, "onResizeError", [&] { entry.view->fit(viewWidth, viewHeight); });
}

void ScreenManager::attach(Screen screen, Place place)
{
    const Ref<ViewBase> view = instanceOf(screen);
    switch (place) {
    case Place::Main: replaceMainScreen(screen); break;
    case Place::Help: Global::helpContainer->addChild(view); break;
    case Place::Talk: Global::talkContainer->addChild(view); break;
    case Place::Top: Global::topContainer->addChild(view); break;
    case Place::Window:
        Global::scene->addChild(view);
        if (screen != Screen::Lobby)
            currentPop_ = screen;
        break;
    }
}

void ScreenManager::replaceMainScreen(Screen screen)
{
    last_ = std::exchange(current_, screen);
    if (const auto former = instanceOf(last_); former && last_ != screen && former->parent()) {
        former->removeFromParent();
        guarded(last_, "onCloseError", [&] { former->onClose(); });
        if (entries_[last_].waiting.empty())
            leave(last_);
    }
    Global::lobby->addChild(instanceOf(screen));
}

bool ScreenManager::isLobbyReady() const
{
    return Global::lobby && Global::lobby->parent();
}

// A screen whose file cannot be read leaves the one beneath it, which the player goes on from. With none, as when the
// home screen cannot open after the login, nothing would take a tap: the game ends once its box has been read.
void ScreenManager::endAtDeadEnd(Screen screen)
{
    afterUnreadableSaid([screen] {
        Shell::endForFault.emit(
            fmt::format("the content pack's {} cannot be read, and the game cannot go on without {}", lastUnreadable(),
                nameOf(screen)));
    });
}

void ScreenManager::leave(Screen screen)
{
    std::erase(shown_, screen);
    Global::skinManager->disposeTexture(screen, shown_);
}

} // namespace vaq

/*
 * Starts the client's services once the shell is on the stage, then ties the stage and the sound
 * to the application's life events. The constructor only makes the view manager and waits; the
 * rest needs the stage. Main is queued for a later turn, by which time the services made here
 * exist for it.
 */
#include "app/Game.h"

#include "app/GiveUps.h"
#include "app/Main.h"
#include "app/MsgListeners.h"
#include "app/ScreenTable.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Debug.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "display/Stage.h"
#include "platform/Loop.h"
#include "ui/ScreenManager.h"
#include "ui/layout/SkinManager.h"
#include "ui/sound/GameSoundManager.h"

#include <fmt/format.h>

namespace vaq {

Game::Game()
{
    Global::viewManager = make<ScreenManager>(&makeScreen);
    addedToStage.connect(this, &Game::onAddedToStage);
}

void Game::onAddedToStage()
{
    Stage& stage = Stage::instance();
    Config::controller->setStageFB(&stage);
    // Any system whose name lacks "linux" counts as iOS; the server-closed box reads this flag.
    Global::isIOS = !contains(toLower(Application::osName()), "linux");

    // In a later turn, so that the rest of the shell has started by then.
    Loop::post([] { Stage::instance().addChild(Main::Instance()); });
    Application& application = Application::instance();
    application.deactivated.connect(this, &Game::onDeactivate);
    application.activated.connect(this, &Game::onActivate);
    application.throttled.connect(this, &Game::onThrottle);

    // Has to come before watchGiveUps(), which connects to the web service that IOManager holds.
    IOManager::init();
    initMsgListeners();
    watchGiveUps();
    Resource::init();
    Global::skinManager = make<SkinManager>();
    Global::skinManager->usePng = Config::usePng;
    if (Global::isDebug)
        Debug::initial(&stage.overlay());
}

void Game::onDeactivate()
{
    Stage::instance().stop();
    Global::soundManager->pauseSound();
}

void Game::onActivate()
{
    Stage::instance().start();
    Global::soundManager->resumeSound();
}

void Game::onThrottle(ThrottleState state)
{
    switch (state) {
    case ThrottleState::Resume:
        // exchange() sets the flag and answers its old value, so the controller is called only on
        // the first resume after a throttle that found the application in the background.
        if (!std::exchange(isAppForeground, true))
            Config::controller->Pause();
        Debug::Trace("pauseHandler: resume");
        break;
    case ThrottleState::Pause: Debug::Trace("pauseHandler: pause"); break;
    case ThrottleState::Throttle: {
        const bool isForeground = Config::controller->CheckAppOnForeground();
        // Only ever cleared here; a resume alone sets it again.
        if (!isForeground)
            isAppForeground = false;
        Debug::Trace(fmt::format("pauseHandler: THROTTLE, foreground:{}", isForeground));
        break;
    }
    }
}

} // namespace vaq

#include "app/VaqMobileBase.h"

#include "app/Settings.h"
#include "app/bridges/GoogleConfig.h"
#include "core/Config.h"
#include "core/Debug.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Shell.h"
#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <cstdio>
#include <fmt/format.h>

namespace vaq {
namespace {
std::string logPath()
{
    return Files::folders().documents + "/logs/tavo.log";
}

// Readers of the log know its last field as the milliseconds, not the seconds.
std::string timeLine()
{
    const LocalTime now = Clock::local(Clock::epoch());
    return fmt::format("时间:{}{}{} {}:{}:{}\n", now.year, now.month, now.day, now.hour, now.minute, now.millisecond);
}

/// For services that the game can do without.
void tryToStart(const Callback& service)
{
    try {
        service();
    } catch (const std::exception& error) {
        Debug::Trace(error.what());
    }
}
} // namespace

void VaqMobileBase::start()
{
    Application::instance().keepAwake = true;
    initController();
    initConfig();
    Stage::instance().overlay().addChild(this);
}

void VaqMobileBase::initConfig()
{
    Config::url = Settings::gameServerUrl;
    Config::setServiceListUrl(Settings::platformZoneListUrl);
    Config::app_key_pt_ios = Settings::appKeyIos;
    Config::app_key_pt_android = Settings::appKeyAndroid;
    Config::enableSoftGuide = true;
}

void VaqMobileBase::onAddedToStage()
{
    Game::onAddedToStage();
    startImg();
    Application::instance().keyDown.connect(this, &VaqMobileBase::onKeyDown);
    Application::instance().closeRequested.connect(this, &VaqMobileBase::quit);
    EventLanch::lanchEventInitOver.connect(this, &VaqMobileBase::onInitOver);
    Shell::exitGame.connect(this, &VaqMobileBase::quit);
    Shell::endForFault.connect(this, &VaqMobileBase::endForFault);

    if (Config::isOBB)
        tryToStart([] { GoogleConfig::getInstance().obb(); });
    tryToStart([] { Config::controller->initNotification(); });
}

void VaqMobileBase::onDeactivate()
{
    Game::onDeactivate();
    saveLog();
    Config::controller->onDeactivate();
}

void VaqMobileBase::onKeyDown(int key)
{
    // Until start-up has made the layers there is nowhere to show the box.
    if (key == Application::kBackKey && !Config::controller->Quit() && Global::topContainer)
        Global::viewManager->addTopPopUp(Screen::ExitBox, Callback(then(&VaqMobileBase::quit)));
}

void VaqMobileBase::onInitOver()
{
    EventLanch::lanchEventInitOver.disconnect(this);
    deleteStartLoader();
}

void VaqMobileBase::quit()
{
    Config::controller->logout();
    realQuit();
}

void VaqMobileBase::realQuit()
{
    saveLog();
    Application::instance().exit(0);
    closed.emit();
}

void VaqMobileBase::endForFault(const std::string& why)
{
    constexpr int kFailed = 1;
    // Not fmt::print, which throws when the write fails: the game would not end.
    std::fprintf(stderr, "vaq: %s\n", why.c_str());
    IOManager::addLog(why);
    Application::instance().exit(kFailed);
    closed.emit();
}

void VaqMobileBase::keepLog()
{
    // Without a state folder there is no log.
    if (Files::folders().documents.empty())
        return;
    // Not fmt::print, which throws when the write fails.
    if (const std::string notice = IOManager::keepLogIn(logPath(), timeLine()); !notice.empty())
        std::fprintf(stderr, "vaq: %s\n", notice.c_str());
}

void VaqMobileBase::saveLog()
{
    IOManager::saveLog();
}

void VaqMobileBase::appendLog(const std::string& line)
{
    if (IOManager::keepsLog())
        IOManager::addLog(line);
    else if (!Files::folders().documents.empty())
        Files::append(logPath(), timeLine() + line + "\n");
}

} // namespace vaq

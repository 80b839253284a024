/*
 * Starts the client and fills in the base class's hooks with this edition's settings, controller
 * and start pictures. launch prepares the log, the extensions and the font, reports a font fault
 * without stopping for good, and then creates the object. Its start installs the controller before
 * the settings and joins the stage, upon which startImg shows the logo. The second picture is laid
 * over the logo a second later, and both stay until deleteStartLoader.
 */
#include "app/VaqMobile.h"

#include "app/StartupFault.h"

#include "app/Descriptor.h"
#include "app/DesktopBox.h"
#include "app/SDKControllerDazEdid.h"
#include "app/Settings.h"
#include "base/Faults.h"
#include "core/Config.h"
#include "core/IOManager.h"
#include "core/R.h"
#include "display/Image.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "platform/Files.h"
#include "platform/extensions/DesktopExtensions.h"

#include <cstdio>
#include <fmt/format.h>

namespace vaq {
namespace {
constexpr int kPlatformId = 402;
constexpr int kLogoTimeMs = 1000;
constexpr double kStartPictureScale = 0.3;
} // namespace

Ref<VaqMobile> VaqMobile::launch()
{
    // Comes first so that the lines added below, font faults among them, go to this run's file.
    keepLog();
    installDesktopExtensions();
    if (Files::exists(R::MyFont))
        TextField::registerFont(*Files::resolve(R::MyFont));
    // Without a font, or with one that is there but damaged, every text is blank, the game's own boxes too, which
    // says nothing of why: the desktop's box says it.
    if (const auto fault = TextField::fontFault(Config::fontName)) {
        // Not fmt::print, which throws when the write fails.
        std::fprintf(stderr, "vaq: %s\n", fault->c_str());
        IOManager::addLog(*fault);
        showMessageBox("Vaq", faultBoxText(kFontFault, *fault));
    } else if (const auto blank = TextField::blankTextFault(Config::fontName)) {
        Faults::content(*blank); // printed on standard error
        IOManager::addLog(*blank);
        showMessageBox("Vaq", faultBoxText(kFontFault, *blank));
    }
    IOManager::addLog("VaqMobile_Default");
    const auto application = make<VaqMobile>();
    application->start();
    return application;
}

std::string VaqMobile::getUrlParam()
{
    return fmt::format(
        "method=game_activ~~~{}~1.0.4~{}", getElement(Application::descriptor(), "id"), Config::iOSPlatformID);
}

// Call it after launch: initConfig writes the same Config values, the zone list address included,
// and would undo the switch.
void VaqMobile::switchTo(TestBuild build, const std::string& zoneListUrl)
{
    Config::setServiceListUrl(zoneListUrl);
    switch (build) {
    case TestBuild::AllFormats: Config::atfType = Config::kAtfAll; break;
    case TestBuild::PngPages: Config::usePng = true; break;
    case TestBuild::EveryGuide:
        Config::enableSoftGuide = Config::enableHardGuide = Config::enableModuleUnlock = true;
        break;
    }
}

void VaqMobile::initConfig()
{
    // The base goes first because some of its values are replaced below: it turns enableSoftGuide
    // on, and this edition turns it off.
    VaqMobileBase::initConfig();
    Config::version = "v1.0.4";
    Config::usePng = false;
    Config::atfType = Config::kAtfEtc;
    Config::isOBB = true;
    Config::enableModuleUnlock = true;
    Config::enableSoftGuide = false;
    Config::enableHardGuide = true;
    Config::isAppRecharge = true;
    Config::iOSPlatformID = kPlatformId;
    Config::setServiceListUrl(Settings::zoneListUrl);
    // Must follow the setting of iOSPlatformID, which getUrlParam puts at the end of the text,
    // here "~1.0.4~402".
    Config::serviceListUrlParam = getUrlParam();
}

void VaqMobile::initController()
{
    Config::controller = make<SDKControllerDazEdid>();
}

void VaqMobile::startImg()
{
    showStartPicture(R::logo);
    startTimer_ = Loop::setTimeout(kLogoTimeMs, then([this] { showStartPicture(R::startPicture); }));
    Stage::instance().resized.connect(this, &VaqMobile::centerStartPictures);
}

void VaqMobile::deleteStartLoader()
{
    // Without this, a start-up that ends within the logo's second would have the second picture
    // appear after the children were removed.
    Loop::clearTimeout(startTimer_);
    removeChildren();
}

void VaqMobile::showStartPicture(const char* location)
{
    const auto picture = add<Image>(Texture::fromBytes(Files::read(location).value_or(""), location));
    picture->setName(location);
    picture->setScale(kStartPictureScale);
    centerStartPictures();
}

void VaqMobile::centerStartPictures()
{
    const Stage& stage = Stage::instance();
    // Centres the logo and the picture over it alike, at each resize too. On a stage 960 wide, a
    // picture 300 wide goes to x = 330.
    for (const Ref<Node>& picture : children())
        picture->setPosition((stage.width() - picture->width()) / 2, (stage.height() - picture->height()) / 2);
}

} // namespace vaq

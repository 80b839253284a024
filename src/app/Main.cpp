/*
 * Runs the start-up as a chain in which each step passes the next one on as a callback: path list,
 * tables, skin, fonts, then the layers and the zone screen. A step that does not call back stops
 * the chain. After that, the Shell's signals bring in initResource and initData, which lead to the
 * home screen or the first fight. Every resize works the scale out anew and shares it through the
 * view manager.
 */
#include "app/Main.h"

#include "app/Wiring.h"
#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "core/Funnel.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/Shell.h"
#include "data/DataManager.h"
#include "data/manager/ManagerAdventure.h"
#include "display/Image.h"
#include "display/Stage.h"
#include "features/adventure/AdventureView.h"
#include "features/adventure/task/AdventureTaskFight.h"
#include "features/war/TalkCartoon.h"
#include "ui/FilterManager.h"
#include "ui/FloatControl.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/HelpManager.h"
#include "ui/layout/BitmapFontManager.h"
#include "ui/layout/Loaders.h"
#include "ui/layout/ResourceManager.h"
#include "ui/layout/SkinManager.h"

namespace vaq {
namespace {
constexpr int kFirstChapter = 1;
constexpr int kFirstRound = 801001;
constexpr int kTileColumns = 4;
constexpr double kTileHeight = 192;
constexpr int kHomeReachedTrigger = 10; // of the soft guide
} // namespace

// The background is added before anything else, so it lies beneath the layers that realShow() adds
// later.
Main::Main()
    : background_(add<Sprite>())
{
    background_->setName("background");
    reportFunnel(FunnelStep::GameOpened);
    // Nothing is loaded until Game puts this object on the stage.
    addedToStage.connect(this, &Main::readPathList);
    Shell::initResource.connect(&Main::initResource);
    Shell::initData.connect(&Main::initData);
    wireFeatures();
}

// Made at the first call and shared from then on. The constructor connects to the Shell's signals,
// so a second Main would make each of them run its work twice.
Ref<Main> Main::Instance()
{
    static const auto instance = make<Main>();
    return instance;
}

void Main::readPathList()
{
    // Set before init(), so that it is in place however soon the list is ready.
    FilePathHelper::onReady = then(&Main::readTables);
    FilePathHelper::init();
    FloatControl::init();
}

void Main::readTables()
{
    DataManager::loadData(then([this] {
        // Every screen after the login is built from the tables: without them the game cannot start.
        if (!DataManager::isLoaded())
            return reportUnreadable(DataManager::kTableFile);
        initSkin();
    }));
}

void Main::initSkin()
{
    IOManager::addLog(getLang("Main_2"));
    Global::skinManager->initEmbed(then(&Main::initFonts));
}

void Main::initFonts()
{
    IOManager::addLog(getLang("Main_1"));
    BitmapFontManager::Instance().init(then(&Main::initShow));
}

void Main::initShow()
{
    IOManager::addLog(getLang("Main_0"));
    // The view manager needs its measures before the first screen is built. Resizes are followed
    // only from here on, because drawBg() takes its texture from the skin, which is now loaded.
    onResize();
    Stage::instance().resized.connect(this, &Main::onResize);
    realShow();
}

void Main::realShow()
{
    // Later children are drawn over earlier ones, so the order of these calls is the stacking
    // order, from the window up to the top layer.
    const auto addLayer = [this](const char* name) {
        const auto layer = add<Sprite>();
        layer->setName(name);
        return layer;
    };
    Global::scene = addLayer("window");
    Global::alertContainer = addLayer("alert");
    Global::helpContainer = addLayer("help");
    Global::talkContainer = addLayer("talk");
    Global::topContainer = addLayer("top");
    Global::viewManager->addPopUp(Screen::SelectZoneControl);
}

void Main::onResize()
{
    adaptResolution(Config::GameWidth, Config::GameHeight);
}

// Takes the larger scale at which the whole design still fits, and gives the view its measures in
// design units. A 480 x 800 design on a 960 x 2000 stage has the ratio min(2, 2.5) = 2, a view
// width of 480 and a full height of 1000. If the margins were 100 and maxHeight 860, viewHeight
// would be 860 and viewMainY (1000 - 860 - 100) / 2 = 20.
void Main::adaptResolution(double w, double h)
{
    const Rect stage = Stage::instance().localBounds();
    // An empty stage would give a ratio of 0, by which the lines below divide; the last measures
    // stay instead.
    if (stage.isEmpty())
        return;
    ratio = std::min(stage.width / w, stage.height / h);

    constexpr double kMargins = ViewManager::header + ViewManager::footer;
    ViewManager& view = *Global::viewManager;
    view.viewRatio = ratio;
    view.viewWidth = stage.width / ratio;
    view.viewAllHeight = stage.height / ratio;
    view.viewMainX = (view.viewWidth - w) / 2;
    if (view.viewAllHeight >= h + kMargins) {
        view.viewHeight = std::min(view.viewAllHeight - kMargins, Config::maxHeight);
        view.viewMainY = (view.viewAllHeight - view.viewHeight - kMargins) / 2;
    } else {
        // Without room for the header the root moves up by what is missing.
        view.viewHeight = h;
        // The minimum with 0 keeps the root from moving down when the header fits and only the
        // footer lacks room.
        view.viewMainY = std::min(0.0, view.viewAllHeight - h - ViewManager::header);
    }
    setScale(ratio);
    // The view's offsets are in design units, the position in screen pixels.
    setPosition(view.viewMainX * ratio, view.viewMainY * ratio);
    drawBg();
    // Comes last, when all the measures are set.
    view.onViewResized();
}

void Main::drawBg()
{
    const ViewManager& view = *Global::viewManager;
    const auto texture = Global::skinManager->getEmbedTexture("z-04_0");
    // Whole rows that cover the height: 1000 / 192 rounds up to 6 rows, so 24 tiles.
    const int tiles = static_cast<int>(std::ceil(view.viewAllHeight / kTileHeight)) * kTileColumns;
    // The tiles of the last size are laid again, so that a resize makes or drops only the rows that differ.
    while (background_->numChildren() > tiles)
        background_->removeChild(background_->childAt(background_->numChildren() - 1));
    while (background_->numChildren() < tiles)
        background_->add<Image>(texture);
    for (int i = 0; i < tiles; ++i) {
        const auto tile = background_->childAt(i);
        // The root is itself shifted by viewMainY, so that is taken off again to start the tiles
        // at the screen's top edge.
        tile->setPosition(Point{0, -view.viewMainY} + gridCell(i, kTileColumns, {tile->width(), tile->height()}));
    }
}

void Main::initResource()
{
    DataManager::init();
    Global::filterManager->init();
    Global::resourceManager->init();
}

void Main::initData()
{
    HelpManager::instance().init();
    HardGuideManager::init();
    if (Config::controller)
        Config::controller->Init();
    // Every state but the one before the first fight goes straight home.
    if (Global::isInit != Global::kBeforeFirstFight) {
        HelpManager::instance().unlockTrigger(kHomeReachedTrigger);
        return Global::viewManager->show(Screen::HomeView);
    }

    Global::viewManager->removePopUp(Screen::Lobby);
    if (Config::skipFightDemo)
        return startFirstFight();
    reportFunnel(FunnelStep::ComicStarted);
    // The fight is the comic's callback, so both ways meet in startFirstFight().
    TalkCartoon::show(&Main::startFirstFight);
}

void Main::startFirstFight()
{
    reportFunnel(FunnelStep::FirstFightStarted);
    // startFight() takes no arguments: the choice travels in these static fields, which have to be
    // set before it.
    AdventureView::currentChapterId = kFirstChapter;
    AdventureView::currentRoundId = kFirstRound;
    AdventureView::currentDifficulty = 1;
    AdventureView::currentTaskTemplate = ManagerAdventure::getAdventureTask(Config::firstFightTaskID);
    AdventureTaskFight::startFight();
}

} // namespace vaq

/*
 * Builds the main menu from one table, kEntries, which ties each button to its screen, its
 * pictures and its lock. showUI() creates the buttons and moves all but home into a scrolling list
 * together with the badges. Taps and calls from other screens both go through doSelect(), which
 * looks the button up in the table and opens its screen. The buttons and the marked entry are
 * static, so there can be only one menu at a time.
 */
#include "features/lobby/MenuBar.h"

#include "core/Config.h"
#include "core/Lang.h"
#include "data/player/Player.h"
#include "display/MovieClip.h"
#include "display/Scroller.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kListHeight = 760;
constexpr double kScrolledDown = 127;
constexpr double kCornersDrop = 10;
constexpr double kHighlightFps = 8;
constexpr int kArenaOpenedStep = 19003;

// The message for a locked entry is beforeLevel, level and afterLevel joined. A null type means
// that the entry is not registered for unlocking.
struct Lock {
    const char* type = nullptr;
    int level = 0;
    const char* beforeLevel = nullptr;
    const char* afterLevel = nullptr;
};

struct MenuEntry {
    // A reference to the static member, so the constant table can be set up while the buttons are
    // still null and buildEntries() can fill them through it.
    Ref<ToggleButton>& button;
    Screen screen;
    const char* normal;
    const char* marked;
    const char* grey = "";
    Lock lock;
};

const MenuEntry kEntries[] = {
    {MenuBar::home, Screen::HomeView, "img_1", "img_2"},
    {MenuBar::hero, Screen::HeroList, "img_3", "img_4"},
    {MenuBar::adventure, Screen::Adventure, "img_5", "img_6"},
    {MenuBar::war, Screen::ArenaView, "img_9", "img_10", "child_1",
        {UnlockType::kArena, ViewUnlockManager::ROLE_LEVEL_UNLOCK_ARENA, "functions.lobby.MenuBar_4",
            "functions.lobby.MenuBar_5"}},
    {MenuBar::market, Screen::ShopView, "img_11", "img_12", "child_3",
        {UnlockType::kMarket, ViewUnlockManager::ROLE_LEVEL_UNLOCK_MARKET, "functions.lobby.MenuBar_2",
            "functions.lobby.MenuBar_3"}},
    {MenuBar::activity, Screen::ActivityView, "img_22", "child_0"},
    {MenuBar::strategy, Screen::StrategyView, "child_8", "child_9"},
    {MenuBar::practice, Screen::RoomPractice, "child_11", "img_23"},
    {MenuBar::ki, Screen::KiMain, "ki_dark", "ki_light", "ki_grey",
        {UnlockType::kKi, ViewUnlockManager::ROLE_LEVEL_UNLOCK_PULSE, "functions.lobby.MenuBar_0",
            "functions.lobby.MenuBar_1"}},
    {MenuBar::contend, Screen::ContendFirstView, "contend_dark", "contend_light", "contend_grey"},
    {MenuBar::config, Screen::SettingsView, "child_4", "child_5"},
};

void registerGuideTargets()
{
    HardGuideManager::registerTarget(1002, MenuBar::market);
    HardGuideManager::registerTarget(19002, MenuBar::war);
    for (const int step : {2002, 6002, 7002, 8002, 16002})
        HardGuideManager::registerTarget(step, MenuBar::hero);
    for (const int step : {1006, 16015})
        HardGuideManager::registerDisplayObject(step, 1, MenuBar::adventure);
}
} // namespace

void MenuBar::doSelect(const Ref<ToggleButton>& entry)
{
    const auto* row = std::ranges::find_if(kEntries, [&](const MenuEntry& each) { return each.button == entry; });
    // The null test is needed besides the search: before the menu is built every button in the
    // table is null, so a null entry would match the first row.
    if (!entry || row == std::end(kEntries))
        return;
    ViewManager& views = *Global::viewManager;
    // Opens over the current screen, so the mark stays on that screen's entry.
    if (entry == config)
        return views.addPopUp(row->screen);

    mark(entry);
    if (entry->locked()) {
        const Lock& lock = row->lock;
        return views.floatTip(getLang(lock.beforeLevel) + std::to_string(lock.level) + getLang(lock.afterLevel));
    }
    views.show(row->screen);
    if (entry == war)
        HardGuideManager::startGuideStep(kArenaOpenedStep);
}

void MenuBar::mark(const Ref<ToggleButton>& entry)
{
    // Released before the new one is selected, so marking the same entry twice leaves it selected.
    // A locked entry is remembered but not drawn as selected.
    if (marked_ && !marked_->locked())
        marked_->setSelected(false);
    marked_ = entry;
    if (!entry->locked())
        entry->setSelected(true);
}

Ref<MovieClip> MenuBar::getCloneMc()
{
    // Copies share the textures taken from the layout's clip; there are none before showUI() has
    // run.
    return make<MovieClip>(highlightFrames_, kHighlightFps);
}

void MenuBar::showUI(const Ref<UI>& view)
{
    view_ = view;
    addChild(view);
    for (const char* unused : {"mc", "arrow_up", "arrow_down"})
        view->child(unused)->setVisible(false);
    keepHighlightFrames();
    // Comes before the steps below that place the buttons or register them as guide targets.
    buildEntries();
    buildCorners();
    buildList();
    registerGuideTargets();
}

void MenuBar::keepHighlightFrames()
{
    const auto clip = view_->child<MovieClip>("mc");
    // The clip gives only the texture of its current frame, so it is stepped through once to
    // collect them.
    for (int frame = 0; frame < clip->numFrames(); ++frame) {
        clip->setCurrentFrame(frame);
        highlightFrames_.push_back(clip->texture());
    }
}

void MenuBar::buildEntries()
{
    for (const MenuEntry& entry : kEntries) {
        entry.button = makeToggle(view_, entry.normal, entry.marked, entry.grey);
        // The captured row belongs to the static table, so it outlives the handler.
        entry.button->tapped.connect(this, [&entry] { doSelect(entry.button); });
        if (entry.lock.type)
            ViewUnlockManager::instance().registerView(entry.lock.type, entry.button);
        // A screen may already be open when the menu is built; its entry is marked here because no
        // tap will do it.
        if (Global::viewManager->isShown(entry.screen))
            mark(entry.button);
    }
    // doSelect() never marks this entry, so it is lit just while it is pressed.
    config->touched.connect(this, [](TouchEvent& event) { config->setSelected(event.began() || event.moved()); });
}

void MenuBar::buildCorners()
{
    const auto corners = view_->group("corners");
    corners->setTouchable(false);
    for (const Ref<Node>& badge : corners->children())
        badge->setVisible(false);
    CornerControl(corners->group("corner_adventure")).setMark(CornerControl::kAttention);
    activityCorner_ = CornerControl(corners->group("corner_activity"));
}

void MenuBar::buildList()
{
    // Positions in the layout count from the view's top, those in the list from the list's own.
    // With hero at 150, an entry at 250 moves to 100 and looks unmoved.
    const double top = hero->y();
    const auto corners = view_->group("corners");
    // Wide enough to reach the right edge of the badges, not just of the buttons.
    list_ = view_->add<Scroller>(corners->bounds().right(), kListHeight);
    list_->setName("list");
    list_->setY(top);
    for (const MenuEntry& entry : kEntries) {
        if (entry.button != home) {
            entry.button->moveBy(0, -top);
            list_->addChild(entry.button);
        }
    }
    corners->setY(kCornersDrop);
    // Added after the buttons, so the badges lie over them and scroll with them.
    list_->addChild(corners);

    if (!VersionConfig::isContendOpen) {
        // Read before anything moves. With contend at 400 and strategy at 490 the gap is 90, and
        // the entries below close up by that much.
        const double gap = strategy->y() - contend->y();
        contend->removeFromParent();
        for (const auto& below : {strategy, practice, ki, config})
            below->moveBy(0, -gap);
    }
}

void MenuBar::onResize(double, double)
{
    list_->setHeight(kListHeight + extraHeight());
    moveDown(view_->child("foot"), extraHeight());
}

void MenuBar::showCorner()
{
    // The badge has its view only after buildCorners(), so the menu must be built before this is
    // called.
    activityCorner_.setMark(Global::player->activCount);
}

void MenuBar::slideScrollTo(bool isTop)
{
    list_->setScrollY(isTop ? 0 : kScrolledDown);
}

} // namespace vaq

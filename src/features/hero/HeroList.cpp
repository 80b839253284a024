/*
 * Fills one scrolling grid with three blocks in a fixed order: the main character, the player's
 * heroes, then a greyed cell for skins not owned. Showing the view sets the shop button by its
 * unlock state and asks for fresh hero data, and the callback rebuilds the grid from nothing. The
 * cells carry their own hero or template to the screen they open. The arrows depend on the scroll
 * position, so they are updated after a build, a resize and a scroll.
 */
#include "features/hero/HeroList.h"

#include "core/ViewUtil.h"
#include "data/manager/ManagerHero.h"
#include "data/player/Player.h"
#include "display/Tween.h"
#include "features/heroService/HeroService.h"
#include "features/practice/HeroGrid.h"
#include "features/practice/HeroUpgrade.h"
#include "ui/FilterManager.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr Rect kGrid{141, 214, 600, 750};
constexpr int kPracticeGuideHero = 600001;
constexpr double kGuideDelay = 0.3;

// The callback keeps its own copy of the screen and data, so a cell made in a loop opens the hero
// it was made for.
Callback opens(Screen screen, ViewData data = {})
{
    return [screen, data] { Global::viewManager->show(screen, data); };
}
} // namespace

void HeroList::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    levelUps_ = make<MultiHeroUpgrade>();
    grid_ = skin->add<HeroGrid>(kGrid.height);
    grid_->setPosition(kGrid.x, kGrid.y);
    grid_->scrollEnded.connect(this, &HeroList::updateArrows);
    skin->child("btn_up")->setVisible(false);
    makeButton(skin, "btn_team")->released.connect(this, opens(Screen::PropertyAddView));
    makeButton(skin, "img_shop")->released.connect(this, opens(Screen::ShopView));
}

void HeroList::onResize(double, double)
{
    // Computed from the constant and not from the present height, so repeated resizes do not add
    // up.
    grid_->setHeight(kGrid.height + extraHeight());
    lengthen(skin, {"bg"}, extraHeight());
    moveDown(skin->child("btn_down"), extraHeight());
    updateArrows(); // a grid that a resize made taller or shorter may show all now, or no longer
}

ViewBase::HelpPoints HeroList::getHelpPoints()
{
    return {{"step_4_1", ViewUtil::getOffsetGlobalPoint(skin->child("btn_team"), 0.5, 1, 0, -8)}};
}

void HeroList::show(const ViewData&)
{
    const bool hasShop = ViewUnlockManager::instance().isViewUnlock(UnlockType::kMarket);
    const auto shop = skin->child("img_shop");
    Global::filterManager->setGrey(shop, !hasShop);
    shop->setTouchable(hasShop);
    ManagerHero::refreshHeroData(then(&HeroList::build));
}

void HeroList::build()
{
    if (auto ids = HeroService::getAndClearLevUpHeros(); !ids.empty())
        levelUps_->showHeros(std::move(ids));
    grid_->clear();
    addMainCharacter();
    addOwnedHeroes();
    addOtherChains();
    updateArrows();
    // The cells have registered themselves as guide targets by now; starting the steps before the
    // grid is filled would find the targets of the former build.
    delayedCall(kGuideDelay, [] {
        for (const int step : {2003, 6003, 16003})
            HardGuideManager::startGuideStep(step);
    });
}

void HeroList::addMainCharacter()
{
    const Player& player = *Global::player;
    const auto cell = grid_->addCell<GridHero>(opens(Screen::RoleInfoView));
    cell->showHero(player.avatar, player.name, player.level, player.fiveElem);
    cell->showQuality(player.quality);
}

void HeroList::addOwnedHeroes()
{
    auto heroes = ManagerHero::playerSkinHero.values();
    // Negated keys sort downwards: higher sortId first, then higher quality, and equal ones by
    // rising skinId. Heroes with (sortId, quality) of (3, 9), (5, 2) and (5, 4) come out as (5,
    // 4), (5, 2), (3, 9). The first one also serves as the target of two guide steps, so a change
    // of order moves the guide.
    std::ranges::sort(
        heroes, {}, [](const auto& hero) { return std::tuple(-hero->sortId(), -hero->quality(), hero->skinId); });
    for (const auto& hero : heroes) {
        const auto cell = grid_->addCell<GridHeroNeed>(opens(Screen::Hero, hero));
        cell->showHeroData(hero);
        // On every build: a pooled cell shows another hero the next time.
        if (hero == heroes.front()) {
            HardGuideManager::registerTarget(2003, cell->getGuidePatch());
            HardGuideManager::registerTarget(6003, cell->getGuidePatch());
        }
        // This target needs one particular champion, and that champion's experience must be full.
        if (hero->championId == kPracticeGuideHero && hero->checkExpFull())
            HardGuideManager::registerTarget(16003, cell->getGuidePatch());
    }
}

void HeroList::addOtherChains()
{
    std::vector<Ref<ChampionTemplate>> rows;
    for (const int skinId : ManagerHero::championSkinIDTable.keys()) {
        // A skin id without a template is skipped, and an owned one already has its cell in the
        // block above.
        if (const auto row = ManagerHero::getChampionBySkinID(skinId); row && !ManagerHero::hasHeroBySkinID(skinId))
            rows.push_back(row);
    }
    std::ranges::sort(rows, {}, [](const auto& row) { return std::tuple(-row->sortId, -row->quality, row->id); });
    for (const auto& row : rows) {
        const auto cell = grid_->addCell<GridHeroCondition>(opens(Screen::Hero, row));
        cell->showTemplate(row);
        cell->makeGrey();
    }
}

void HeroList::updateArrows()
{
    // With a maxScrollY of 300, position 0 shows the down arrow alone, 120 shows both, and 300 the
    // up arrow alone.
    skin->child("btn_up")->setVisible(grid_->scrollY() > 0);
    skin->child("btn_down")->setVisible(grid_->scrollY() < grid_->maxScrollY());
}

} // namespace vaq

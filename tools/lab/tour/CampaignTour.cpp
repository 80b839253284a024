/*
 * Takes pictures of the campaign, from the lists of rounds and chapters through the scene, the
 * task fights and the deployment to the lottery wheel. Most stops first put the server into the
 * wanted state, then enter as a player and reach the screens by touch or by opening them directly.
 * enterRound does this for the stops that need a round partly played, and the tasks it marks as
 * done decide which task can be tapped next. The wheel needs its lottery offered on the server and
 * the matching type set on the client before its screen is shown.
 */
#include "data/handover/ErnieViewData.h"
#include "data/manager/ManagerAdventure.h"
#include "features/adventure/AdventureView.h"
#include "features/adventure/scene/AdvSceneMap.h"
#include "features/adventure/scene/AdventureScene.h"
#include "features/adventure/task/AdventureTaskFight.h"
#include "features/adventure/task/BuySpiritWindow.h"
#include "server/campaign/Campaign.h"
#include "server/campaign/Lottery.h"
#include "server/model/Heroes.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {
/// The veteran in a round at normal difficulty, with these tasks done.
void enterRound(Tour& tour, int roundId, std::vector<int> done)
{
    // The round is entered and its tasks ended on the server before the client loads anything, so
    // the scene opens with this progress already in it. The round has to be entered before its
    // tasks are ended, and each id must have a row in adventure_task.
    tour.enterAs(kVeteran, [&](server::Call& call) {
        server::Campaign campaign(call);
        campaign.enter(roundId, 1);
        for (const int taskId : done)
            campaign.endTask(call.tables.row("adventure_task", taskId));
    });
    Global::viewManager->show(Screen::Adventure);
    tour.waitForScreen(Screen::AdventureScene);
    tour.advance(1100);
}

const TourStop kLists("CampaignLists", {Screen::AdventureRound, Screen::AdventureChapter}, [](Tour& tour) {
    tour.enterAs();
    Global::viewManager->show(Screen::Adventure);
    tour.waitForScreen(Screen::AdventureRound);
    tour.tapText("ป่าไผ่เชิงเขา");
    tour.shot(Screen::AdventureRound);
    tour.show(Screen::AdventureRound, 4);
    tour.shot(Screen::AdventureRound, "last");
    tour.show(Screen::AdventureChapter);
    tour.tapText("บึงอสรพิษ");
    tour.advance(1100);
    tour.shot(Screen::AdventureChapter);
});

const TourStop kFight("CampaignFight",
    {Screen::AdventureScene, Screen::AdventureTaskFight, Screen::AttackHelpWindow, Screen::HeroSelectView,
        Screen::PracticeBox},
    [](Tour& tour) {
        enterRound(tour, 801004, {900031, 900032});
        tour.shot(Screen::AdventureScene);
        tour.onServer([](server::Call& call) {
            server::Heroes heroes(call);
            // hero is a copy of the first fighter, so the added experience reaches the server's
            // state only through save(). The million points are there for the practice box, which
            // is expected when the fight button is tapped below.
            server::Hero hero = heroes.fighters().front();
            hero.addExp(call.tables, 1'000'000);
            heroes.save(hero);
        });
        tour.tap("task_900033");
        tour.shot(Screen::AdventureTaskFight);
        tour.tap("btn_help");
        tour.shot(Screen::AttackHelpWindow);
        tour.tap("AttackHelpWindow");
        tour.tap("own/FightHeroGrid", 2);
        tour.shot(Screen::HeroSelectView);
        tour.tapText("กลับ");
        tour.tap("btn_fight");
        tour.shot(Screen::PracticeBox);
        // Going back from the practice box leaves the fight unstarted, so the task window is still
        // there for the stamina picture.
        tour.tap("PracticeBox/btn_back");
        // The window is opened directly, which spares the tour from having to use up the player's
        // stamina first.
        AdventureTaskFight::buySpiritWindow->show({});
        tour.shot(Screen::AdventureTaskFight, "stamina");
    });

const TourStop kDeploy("CampaignDeploy", {Screen::AdventureTaskDeploy}, [](Tour& tour) {
    // Task 900054 is left out of the finished ones because it is the one deployed to below.
    enterRound(tour, 802002, {900051, 900052, 900053, 900056});
    tour.tap("task_900054");
    tour.tap("DeployHeroGrid");
    tour.shot(Screen::AdventureTaskDeploy);
    tour.tap("btn_ok");
    tour.confirm();
    tour.advance(900);
    tour.shot(Screen::AdventureScene, "finishing");
});

// Only the level-up box is listed, although the scene and the task window are shot as well; those
// two are in kFight's list, and the pictures here are further variants of them.
const TourStop kStory("CampaignStory", {Screen::RoleLvUpBox}, [](Tour& tour) {
    enterRound(tour, 803002, {900091});
    tour.shot(Screen::AdventureScene, "desert");
    tour.tap("task_900092");
    tour.shot(Screen::AdventureTaskFight, "story");
    tour.popUp(Screen::RoleLvUpBox);
    tour.shot(Screen::RoleLvUpBox);
});

// The list of screens is empty because the one picture is a variant of AdventureScene, which
// kFight lists.
const TourStop kSelector("CampaignSelector", {}, [](Tour& tour) {
    tour.enterAs("มือใหม่");
    AdventureView::gotoView(AdventureView::VIEW_SCENE);
    tour.waitForScreen(Screen::AdventureScene);
    // The check is called by hand, so the hero selector appears without the story being played up
    // to it. The scene must be on screen by now, as its map is what makes the check.
    viewOf<AdventureScene>(Screen::AdventureScene)->map()->checkThirdJoinHero({});
    tour.shot(Screen::AdventureScene, "heroSelector");
});

const TourStop kWheel(
    "Wheel", {Screen::ErnieView, Screen::ItemDetail, Screen::ErnieAnimation, Screen::ErnieBox}, [](Tour& tour) {
        tour.enterAs(kVeteran, [](server::Call& call) { offerLottery(call, server::LotteryType::Campaign); });
        const auto lottery = ErnieViewData::getInstance();
        // This is the shared instance handed to the screen below, so the type is set first. It has
        // to match the lottery offered to the server above.
        lottery->type = ErnieViewData::kCampaign;
        tour.show(Screen::ErnieView, lottery);
        tour.shot(Screen::ErnieView);
        tour.tap("ErnieItem", 5);
        tour.shot(Screen::ItemDetail);
        tour.tap("ItemDetail");
        tour.tapText("หมุนเลย!");
        tour.waitForScreen(Screen::ErnieAnimation);
        // The animation closes by itself, so its picture is taken 330 ms in, and the box with the
        // prize is shot only once it is gone.
        tour.advance(330);
        tour.shot(Screen::ErnieAnimation);
        tour.waitUntilGone(Screen::ErnieAnimation);
        tour.shot(Screen::ErnieBox);
        tour.tap("ErnieBox/child_6");
        tour.shot(Screen::ErnieView, "again");
    });
} // namespace
} // namespace vaq::test

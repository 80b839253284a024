// The heroes, their practice, stairs and skills, the team bonus, and ki.
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerProp.h"
#include "server/model/Items.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {
constexpr int kLing = 600101; // the veteran's strongest hero, one stair below her last form
constexpr int kReadyHero = 600006; // level 8, with full experience
// This hero is looked up with getChampion_one, because getHeroByID serves the heroes the player
// holds.
constexpr int kUnowned = 600038;
// The pictures of short animations are taken this long after they start, before they close
// themselves.
constexpr int kMidAnimationMs = 300;

void openList(Tour& tour)
{
    tour.enterAs();
    tour.show(Screen::HeroList);
    // The wait on the hero's name shows that the list has arrived. openHero looks its hero up on
    // the client right afterwards and would come too early without it.
    tour.waitFor("หลิงเอ๋อ");
}

void openHero(Tour& tour, int id)
{
    openList(tour);
    tour.show(Screen::Hero, ManagerHero::getHeroByID(id));
}

const TourStop kHeroes("Heroes",
    {Screen::HeroList, Screen::Hero, Screen::HeroAllProperty, Screen::SkillDetail, Screen::SkillUpgrade,
        Screen::PropertyAddView},
    [](Tour& tour) {
        openList(tour);
        tour.shot(Screen::HeroList);
        tour.show(Screen::Hero, ManagerHero::getHeroByID(kLing));
        tour.shot(Screen::Hero);
        tour.tap("HeroProperty/img_7");
        tour.shot(Screen::Hero, "comment");
        tour.tap("btn_all");
        tour.shot(Screen::HeroAllProperty);
        tour.tap("HeroAllProperty");
        tour.tap("tab_skill");
        tour.shot(Screen::Hero, "skill");
        tour.tap("tab_skin");
        tour.shot(Screen::Hero, "form");
        tour.tap("HeroSkin/GridSkill");
        tour.shot(Screen::SkillDetail);
        tour.tap("SkillDetail");
        // The upgrade window is opened with its values given by hand, so no skill of the hero has
        // to be brought to the point of an upgrade first.
        tour.popUp(Screen::SkillUpgrade, Value::array({true, 310006, 4}));
        tour.shot(Screen::SkillUpgrade);
        tour.tap("btn_img");

        tour.show(Screen::PropertyAddView, Value::object({{"type", 1}, {"fType", 1}}));
        tour.shot(Screen::PropertyAddView);
        tour.show(Screen::Hero, ManagerHero::getChampion_one(kUnowned));
        tour.shot(Screen::Hero, "unowned");
        tour.tap("tab_skill");
        tour.shot(Screen::Hero, "unownedSkill");
    });

const TourStop kPractice("Practice", {Screen::RoomPractice, Screen::HeroFast, Screen::HeroUpgrade}, [](Tour& tour) {
    openHero(tour, kReadyHero);
    // Practice is started here, from the hero's own page, so that the first room is taken when the
    // practice rooms are shown and has a detail to open.
    tour.tap("Hero/img_6");
    tour.advance(3000);
    tour.shot(Screen::Hero, "practising");
    tour.show(Screen::RoomPractice);
    tour.shot(Screen::RoomPractice);
    tour.tap("room_0/GridHeroLock");
    tour.shot(Screen::RoomPractice, "detail");
    tour.tap("btnAcc");
    tour.shot(Screen::HeroFast);
    // Speeding up the practice is expected to bring a level up, which is why kReadyHero must have
    // full experience: the next step waits for the upgrade screen.
    tour.tap("HeroFast/child_0/child_12");
    tour.waitForScreen(Screen::HeroUpgrade);
    tour.shot(Screen::HeroUpgrade);
});

const TourStop kStairs("Stairs",
    {Screen::HeroStair, Screen::HeroStairAnimation, Screen::GetHeroView, Screen::JinjieAnimation}, [](Tour& tour) {
        openHero(tour, kLing);
        tour.tap("btn_stair");
        tour.shot(Screen::HeroStair);
        // The same button is pressed twice in this stop. This first press plays the stair
        // animation and ends in GetHeroView; the second, once that is closed, starts
        // JinjieAnimation. It works in two presses because kLing stands one stair below her last
        // form, so the veteran's data must keep her there.
        tour.tap("child_26");
        tour.advance(2000);
        tour.shot(Screen::HeroStairAnimation);
        tour.waitForScreen(Screen::GetHeroView);
        tour.shot(Screen::GetHeroView);
        tour.tap("GetHeroView/child_9");
        tour.tap("child_26");
        tour.waitForScreen(Screen::JinjieAnimation);
        tour.advance(kMidAnimationMs);
        tour.shot(Screen::JinjieAnimation);
    });

const TourStop kKi("Ki",
    {Screen::KiMain, Screen::KiSelectView, Screen::KiStrengThen, Screen::KiSuccessAnimation, Screen::KiFailedAnimation},
    [](Tour& tour) {
        openHero(tour, kLing);
        tour.tap("tab_ki");
        tour.tap("row_0");
        tour.shot(Screen::Hero, "ki");
        tour.tap("btn_right");
        tour.tap("btn_help");
        tour.shot(Screen::Hero, "kiHelp");
        tour.tap("hole_0");
        tour.tap("btnChange");
        tour.shot(Screen::KiSelectView);
        // The choice is cancelled so that the hole stays as it was; the tour only needed the list.
        tour.tap("btn_cancel");

        tour.show(Screen::KiMain);
        tour.shot(Screen::KiMain);
        tour.tap("ItemRender", 1);
        tour.tap("btnStrong");
        tour.tap("KiItemRender");
        tour.shot(Screen::KiStrengThen);
        // The ki is fed before the level-up tab is shot, and the button that raises it is tapped
        // only after that picture.
        tour.tap("btn_feed");
        tour.tap("btn_levelUp");
        tour.shot(Screen::KiStrengThen, "levelUp");
        tour.tap("defLvUpBtn");
        tour.waitForScreen(Screen::KiSuccessAnimation);
        tour.advance(kMidAnimationMs);
        tour.shot(Screen::KiSuccessAnimation);
        // The success animation has to be over before the failed one is opened, or the two would
        // overlap. The failure is opened directly because the level-up above ends in success.
        tour.waitUntilGone(Screen::KiSuccessAnimation);
        tour.popUp(Screen::KiFailedAnimation);
        tour.advance(kMidAnimationMs);
        tour.shot(Screen::KiFailedAnimation);
    });

const TourStop kKiWorkshop("KiWorkshop", {Screen::KiCondense, Screen::KiReward, Screen::KiCompose}, [](Tour& tour) {
    // One object serves both sides: it is handed to the screens as the item held, and its id and
    // count decide what the server's bag is filled with. The client's 100 pieces therefore really
    // exist on the server when some are used up.
    const auto held = make<PropData>();
    held->propId = 1200002;
    held->num = 100;
    tour.enterAs(kVeteran, [&held](server::Call& call) {
        for (int i = 0; i < held->num; ++i)
            server::KiBag(call).add(held->propId);
    });
    tour.show(Screen::KiCompose, held);
    tour.tap("KiCompose/chosen");
    tour.tap("ItemRender");
    // The compose screen is shot only after this confirmation, so its picture shows the state
    // after composing and not the empty form.
    tour.tap("btn_confirm");
    tour.shot(Screen::KiCompose);
    tour.show(Screen::KiCondense, held);
    tour.shot(Screen::KiCondense);
    tour.tap("img_compose");
    tour.waitForScreen(Screen::KiReward);
    tour.shot(Screen::KiReward);
});
} // namespace

} // namespace vaq::test

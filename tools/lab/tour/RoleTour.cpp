// The main character, for oneself and as another player sees it, the equipment, refining and the achievements.
#include "server/model/Items.h"
#include "tests/support/Rival.h"
#include "tools/lab/Tour.h"

namespace vaq::test {
namespace {
constexpr int kMidAnimationMs = 300;
constexpr int kMove = 1620101; // the level-1 move
constexpr int kWornMove = 1620104; // the veteran's, which needs 800; a spare gives 65 at VIP level 3
// One spare is enough to cross the limit: 740 + 65 = 805, which is above 800.
constexpr int kAlmostFull = 740;

// Prepares the equipment first, then walks from the role page through the equipment tab to
// refining. The refining steps at the end depend on the spares and the experience set here.
const TourStop kRole(
    "Role", {Screen::RoleInfoView, Screen::EquipLevelUp, Screen::LianhuaSuccessAnimation}, [](Tour& tour) {
        tour.enterAs(kVeteran, [](server::Call& call) {
            server::Equipment equipment(call);
            for (int spare = 0; spare < 3; ++spare)
                equipment.add(kMove);
            // The loop works on copies, so a changed item has to be handed back through save.
            for (server::Equip item : equipment.all()) {
                if (item.equipId == kWornMove) {
                    item.exp = kAlmostFull;
                    equipment.save(item);
                }
            }
        });
        tour.show(Screen::RoleInfoView);
        tour.shot(Screen::RoleInfoView);
        tour.tap("RoleProperty/btn_help");
        tour.shot(Screen::RoleInfoView, "help");
        // The same button is tapped again after the help shot, before the tour moves on to the
        // equipment tab.
        tour.tap("RoleProperty/btn_help");
        tour.tap("tab_equipment");
        tour.shot(Screen::RoleInfoView, "equipment");
        tour.tap("grid/EquipItem", 2);
        tour.tap("txt_skill");
        tour.shot(Screen::RoleInfoView, "skill");
        tour.tap("btn_change");
        tour.tap("EquipItemRender", 1);
        tour.shot(Screen::RoleInfoView, "change");
        // Leaves the choice by cancelling, so refining starts with the move that was worn before.
        tour.tap("btn_cancel");

        tour.tap("btn_refine");
        tour.waitForScreen(Screen::EquipLevelUp);
        tour.tap("EquipLevelUp/EquipItemRender");
        tour.shot(Screen::EquipLevelUp);
        tour.tap("btn_feed");
        tour.tap("btn_levelUp");
        tour.shot(Screen::EquipLevelUp, "levelUp");
        tour.tap("costLvUpBtn"); // certain at this level
        tour.waitForScreen(Screen::LianhuaSuccessAnimation);
        // Stops part of the way into the animation, so the shot shows it while it plays.
        tour.advance(kMidAnimationMs);
        tour.shot(Screen::LianhuaSuccessAnimation);
    });

const TourStop kLocked("LockedSlots", {Screen::RoleInfoView, Screen::LianhuaFailedAnimation}, [](Tour& tour) {
    tour.enterAs("มือใหม่");
    tour.show(Screen::RoleInfoView);
    tour.tap("tab_equipment");
    tour.tap("grid/EquipItem", 3);
    tour.shot(Screen::RoleInfoView, "locked");
    // Opened directly, because the refining in kRole is certain to succeed and would not lead to
    // this animation.
    tour.popUp(Screen::LianhuaFailedAnimation);
    tour.advance(kMidAnimationMs);
    tour.shot(Screen::LianhuaFailedAnimation);
});

const TourStop kOther("OtherPlayer", {Screen::RoleInfoView}, [](Tour& tour) {
    // The rival is made in the tour's world before the player enters, and its id is what makes
    // RoleInfoView show somebody else.
    const int64_t rival = makeRival(tour.world());
    tour.enterAs();
    tour.show(Screen::RoleInfoView, rival);
    // Waits for the rival's name, so the shot is not taken before that player's data is on the
    // screen.
    tour.waitFor(kRivalName);
    tour.shot(Screen::RoleInfoView, "other");
    tour.tap("tab_equipment");
    tour.shot(Screen::RoleInfoView, "otherEquipment");
});

const TourStop kAchievements("Achievements", {Screen::AchieveView}, [](Tour& tour) {
    tour.enterAs();
    tour.show(Screen::AchieveView);
    tour.shot(Screen::AchieveView);
    // Moves from the page that opens first to the one shot as "growth".
    tour.tap("b_2");
    tour.shot(Screen::AchieveView, "growth");
});
} // namespace
} // namespace vaq::test

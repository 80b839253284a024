// The kit, the cells, and the boxes and overlays that every feature shares.
#include "core/IOManager.h"
#include "core/Lang.h"
#include "data/handover/IconData.h"
#include "data/manager/ManagerHero.h"
#include "data/player/Player.h"
#include "tools/lab/Tour.h"
#include "ui/boxes/AlertCost.h"
#include "ui/boxes/GetView.h"
#include "ui/boxes/IconDetail.h"
#include "ui/boxes/RateCost.h"
#include "ui/cells/GridHero.h"
#include "ui/cells/GridStuffQuality.h"
#include "ui/cells/HeroItem.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/layout/SkinManager.h"
#include "ui/talk/TalkManager.h"

namespace vaq::test {
namespace {
// Shared by the cells and the reward pop-ups. Entries are separated by semicolons, and their parts
// by #.
constexpr const char* kRewards = "obj#202000#3;obj#202001#12;coin#5000;cash#50;card#2";

// The sheet of cells: five to a row.
constexpr Point kSheetCorner{34, 60};
constexpr int kSheetColumns = 5;
constexpr Point kSheetPitch{146, 160};

// Lists no screens, because the sheet is put straight into the top container and shot under a
// plain name.
const TourStop kKit("Kit", {}, [](Tour& tour) {
    tour.enterAs();
    Global::skinManager->getUIByPath(Global::skinManager->uiPrefix + "kit/01.ui", "kit",
        [](const Ref<UI>& sheet) { Global::topContainer->addChild(sheet); });
    tour.shot("Kit");
});

// Lays out 23 cells in the order of the calls to place, so a cell added in the middle moves all
// the later ones. The first ten fill two rows, the template heroes the third, the owned heroes and
// the player the fourth, and the last three start the fifth.
const TourStop kCells("Cells", {}, [](Tour& tour) {
    tour.enterAs();
    const auto sheet = Global::topContainer->add<Sprite>();
    // Added before any cell, so it lies behind them and hides most of what is below the sheet.
    sheet->addChild(makeDimmer(0.9));
    int count = 0;
    // Takes the position from the running count and returns the cell with its own type, so that
    // the caller can go on to fill it. The cell is already on the sheet by then.
    const auto place = [&]<class Cell>(const Ref<Cell>& cell) {
        cell->setPosition(kSheetCorner + gridCell(count, kSheetColumns, kSheetPitch));
        ++count;
        sheet->addChild(cell);
        return cell;
    };

    const Value drops = dropsOf(kRewards);
    for (int quality = 1; quality <= 6; ++quality) {
        // The remainder keeps the index in range when there are more qualities than drops. With
        // five drops, qualities 1 to 6 take the indices 1, 2, 3, 4, 0 and 1.
        Value drop = drops[quality % drops.size()];
        place(make<GridStuffQualityWithObj>())->showObject(drop.set("quality", quality), true);
    }
    place(make<GridStuffQuality>())->clear();
    place(make<GridStairProp>())->showProp({202000, 5, 3});
    const auto hot = place(make<SaleGrid>());
    // A five-digit number shows how the corner copes with a wide label.
    hot->showStuff("cash.png", "ทอง", CornerManager::num(99999));
    hot->setHot(true);
    hot->setSelected(true);
    const auto obtained = place(make<ObtainGrid>());
    obtained->showStuffQuality("coin.png", "เหรียญ", CornerManager::num(500), 3);
    obtained->setGotten(true);

    int state = 0;
    for (const int id : {600000, 600001, 600005, 600006, 600008}) {
        const auto cell = place(make<GridHero>());
        cell->showTemplate(ManagerHero::getChampion_one(id));
        cell->setSelected(id == 600001);
    }
    for (const int id : {600000, 600001, 600005, 600038}) {
        const auto hero = make<HeroData>();
        hero->championId = id;
        hero->level = 24;
        // The counter walks the states alongside the ids: 600000 gets 0, 600001 practice, 600005
        // work and 600038 deploy. The array and the list of ids must stay equally long, or the
        // index runs past the end.
        hero->state = std::array{0, Const::STATE_PRACTICE, Const::STATE_WORK, Const::STATE_DEPLOY}[state++];
        place(make<HeroItem>())->showData(hero);
    }
    // The player's own character goes through the same cell as the heroes.
    place(make<HeroItem>())->showData(Global::player->toHeroData());
    const auto lacking = place(make<GridHeroCondition>());
    lacking->showTemplate(ManagerHero::getChampion_one(600038));
    lacking->makeGrey();
    place(make<GridHeroProfile>())->clear();
    place(make<GridLife>())->showLife("boy_1.png", "ผู้เล่น", 7, 4);
    tour.shot("Cells");
});

const TourStop kBoxes("Boxes", {Screen::RetryPanel}, [](Tour& tour) {
    tour.enterAs();
    ViewManager& views = *Global::viewManager;
    // Uses one name for the shot and for the box's root node, so shoot("Alert", "child_1") taps
    // Alert/child_1. The tap dismisses the box before the next one is opened.
    const auto shoot = [&](const std::string& name, const char* button) {
        tour.shot(name);
        tour.tap(name + "/" + button);
    };
    views.alert("ต้องการใช้ทอง 50 เพื่อเติมแรงกายให้เต็มหรือไม่? วันนี้ยังเติมได้อีก 3 ครั้ง", true);
    shoot("Alert", "child_1");
    // The longest of the server's boxes, for a part of the player's that the server cannot read.
    views.alert(getLang("message.ErrorListener_PartDamaged", "props"));
    // Written out instead of calling shoot, because the shot's name differs from the node's, which
    // is still Alert.
    tour.shot("AlertLong");
    tour.tap("Alert/child_1");
    views.dropAlert("ผ่านด่านอย่างสมบูรณ์ ได้รับ", "cash.png", "ทอง", 20, "รับได้เพียงครั้งเดียว");
    shoot("DropAlert", "child_1");
    views.alertEx("เปิดร้านค้า", "ร้านค้าเปิดต้อนรับแล้ว! ไปรับสมัครจอมยุทธ์คนใหม่มาร่วมทางกันเถอะ");
    shoot("AlertEx", "child_9");
    views.dropAlertEx("เปิดระบบอุปกรณ์", dropsOf("obj#202000#3;coin#5000;cash#50"));
    shoot("DropAlertEx", "child_9");
    views.alertCost("ต้องการซื้อห้องฝึกเพิ่มอีกหนึ่งห้องหรือไม่?", AlertCost::TYPE_CHIP, 200, {});
    shoot("AlertCost", "child_4");

    views.addTopPopUp(Screen::RetryPanel, RetryChoice{});
    tour.shot(Screen::RetryPanel);
    tour.tap("RetryPanel/child_2");
    views.showLoading();
    // Lets time pass before the shot, so that the loading overlay is caught after it has had time
    // to appear.
    tour.advance(1600);
    tour.shot("Loading");
    // Ends the loading overlay first, so that it does not cover the tip.
    views.completeLoading();
    views.floatTip("เปิดใช้ได้เมื่อถึงระดับ 12");
    tour.advance(600);
    tour.shot("FloatTip");
});

const TourStop kPopUps("PopUps",
    {Screen::GetView, Screen::ShowGetView, Screen::RateCost, Screen::IconDetail, Screen::DropPanel}, [](Tour& tour) {
        tour.enterAs();
        const std::pair<Screen, ViewData> popUps[] = {
            {Screen::GetView, RewardList{dropsOf(kRewards)}},
            {Screen::ShowGetView, RewardList{dropsOf("cash#300;card#10")}},
            {Screen::RateCost, RateChoice{20, 0.45, 0.9}},
            {Screen::DropPanel, RewardList{}},
        };
        // Opens, shoots and removes one pop-up at a time, so none is left over when IconDetail
        // opens.
        for (const auto& [screen, data] : popUps) {
            tour.popUp(screen, data);
            tour.shot(screen);
            Global::viewManager->removePopUp(screen);
        }
        // Kept out of the table because it is opened by its own static function from an item id,
        // not by popUp with data.
        IconDetail::showItem(202000);
        tour.shot(Screen::IconDetail);
    });

// Runs the talk, the help and the guide in turn, removing the first two by hand before going on.
const TourStop kOverlays("Overlays", {Screen::TalkView, Screen::HelpView, Screen::HardGuideView}, [](Tour& tour) {
    tour.enterAs("มือใหม่");
    TalkManager::startCommonTalk(TalkStatusData(900002, TalkStatusData::TASK_STATUS_BEGIN));
    tour.waitForScreen(Screen::TalkView);
    tour.shot(Screen::TalkView);
    Global::viewManager->removePopUp(Screen::TalkView);

    Global::viewManager->addNewHelp(Screen::HelpView, 1);
    tour.waitForScreen(Screen::HelpView);
    tour.shot(Screen::HelpView);
    Global::viewManager->removePopUp(Screen::HelpView);

    // The flag and the level have to be set before unlockByRoleLevel runs. The level is exactly
    // the one that unlocks the market, so a real climb to it is not needed.
    Global::isRoleLevelUp = true;
    Global::player->level = ViewUnlockManager::ROLE_LEVEL_UNLOCK_MARKET;
    ViewUnlockManager::instance().unlockByRoleLevel();
    // No waitForScreen follows, so this time must cover everything that plays before the guide
    // appears.
    tour.advance(5700);
    tour.shot(Screen::HardGuideView);
});
} // namespace
} // namespace vaq::test

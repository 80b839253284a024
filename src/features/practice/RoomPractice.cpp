/*
 * Drives the practice room screen, where three room slots sit above either a list of heroes or the
 * details of one. show() requests fresh hero data, and rebuild() then sorts the heroes once and
 * fills both the slots and the list from that same order. Tapping a list cell leads to choose()
 * and tapping a slot to onSlot(), and both go to showDetail() for a hero who practises. Buying a
 * room runs from offerRoom() through buyRoom() to onRoomReply(), which raises the player's room
 * count and loads the screen again.
 */
#include "features/practice/RoomPractice.h"

#include "base/Saturating.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "features/growth/HeroLooks.h"
#include "features/quickBuy/QuickBuyManager.h"
#include "ui/boxes/AlertCost.h"
#include "ui/cells/CellArt.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ControlBack.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr int kNoRoomForSale = 409;
constexpr int kRoomBought = 410;

constexpr int kSlotForSale = 1;
constexpr int kVipSlot = 2;
constexpr int kVipLevelWithRoom = 5;
constexpr int kRoomRowForSale = 2;
// The offer and the success report both send this string, so that the two can be matched by name.
constexpr const char* kRoomEvent = "元宝消费_购买闭关室";

constexpr Rect kGrid{141, 366, 600, 480};

constexpr PracticeControl::Texts kTexts{
    .refused = "functions.roomPractice.RoomPractice_12",
    .heroBusy = "functions.roomPractice.RoomPractice_11",
    .expShort = "functions.roomPractice.RoomPractice_10",
    .started = "functions.roomPractice.RoomPractice_9",
    .noFreeRoom = "functions.roomPractice.RoomPractice_8",
    .otherCode = "functions.roomPractice.RoomPractice_7",
    .fillOffer = "functions.roomPractice.RoomPractice_14",
    .filled = "functions.roomPractice.RoomPractice_13",
    .breakQuestion = "functions.roomPractice.RoomPractice_0",
};

// Those who are ready come first and those who practise last.
std::vector<Ref<HeroData>> heroesInPracticeOrder()
{
    // Sorts by a tuple, lowest first: 0 for full experience, 1 for the rest and 2 for practising,
    // then higher quality, then championId to settle ties. An idle hero of quality 4 with full
    // experience gives (0, -4, id) and stands before one of quality 5 without it, at (1, -5, id).
    // fillSlots() needs the practising heroes to be one unbroken run at the end.
    auto heroes = ManagerHero::playerSkinHero.values();
    std::ranges::sort(heroes, {}, [](const Ref<HeroData>& hero) {
        return std::tuple(hero->isPracticing() ? 2 : hero->checkExpFull() ? 0 : 1, -hero->quality(), hero->championId);
    });
    return heroes;
}
} // namespace

// The lock picture is itself the lock state: isLock() reads its visibility, so hiding it for
// another reason would make onSlot() treat the room as open.
GridHeroLock::GridHeroLock()
    : lock_(addLayer(libraryTexture("b-9"), {}))
{
}

// With two rooms the VIP level decides which slot the second one is: level 4 gives {true, true,
// false}, level 5 gives {true, false, true}. A count outside 1 to 3 opens nothing.
std::array<bool, RoomPractice::kSlotCount> RoomPractice::openSlots(int rooms, int vipLevel)
{
    switch (rooms) {
    case 1: return {true, false, false};
    case 2: return {true, vipLevel < kVipLevelWithRoom, vipLevel >= kVipLevelWithRoom};
    case 3: return {true, true, true};
    default: return {};
    }
}

void RoomPractice::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    const auto top = skin->group("groupTop");
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto room = top->group("room_" + std::to_string(slot));
        slots_[slot] = room->add<GridHeroLock>();
        slots_[slot]->setPosition(room->child("cell")->position());
        onTouchEnd(slots_[slot], this, [this, slot] { onSlot(slot); });
        // The VIP room is hidden when isAppStore is set; its cell still exists, so loops over
        // slots_ need no special case.
        room->setVisible(slot != kVipSlot || !Global::isAppStore);
    }
    makeButton(top, "btn_list")->released.connect(this, [this] { showMode(false); });

    grid_ = skin->add<HeroGrid>(kGrid.height);
    grid_->setPosition(kGrid.x, kGrid.y);
    detail_ = skin->group("groupMiddle");
    portrait_ = addPortrait(detail_->group("child_0"), 1.6);
    exp_ = make<ComponentExp>(detail_->group("child_3"));

    const auto bottom = skin->group("groupBottom");
    practice_ = make<PracticeControl>(
        PracticeControl::Place::Rooms, kTexts, bottom->group("child_1"), bottom->group("child_4"));
    // A change in practice alters the sort order and the slots, so everything is loaded again;
    // show() ignores its argument, hence the empty one.
    practice_->changed.connect(this, [this] { show({}); });
}

void RoomPractice::onResize(double, double)
{
    const double extra = extraHeight();
    moveDown(skin->child("groupBottom"), extra);
    ControlBack(skin->group("child_0")).addHeight(extra);
    moveDown(detail_->child("child_0"), extra / 2);
    // Computed from the design height and not from the present one, so repeated resizing does not
    // add up: 100 extra gives 580 each time.
    grid_->setHeight(kGrid.height + extra);
}

void RoomPractice::show(const ViewData&)
{
    showMode(false);
    ManagerHero::refreshHeroData(then(&RoomPractice::rebuild));
}

void RoomPractice::rebuild()
{
    // The list may arrive after the player has left, and must not start a count-down then.
    if (!parent())
        return;
    const auto heroes = heroesInPracticeOrder();
    fillSlots(heroes);
    grid_->clear();
    cells_.clear();
    for (const auto& hero : heroes) {
        // Taken before the push, so it equals the position the new cell gets in cells_, which is
        // what choose() expects.
        const int index = static_cast<int>(cells_.size());
        cells_.push_back(grid_->addCell<GridHeroNeed>([this, index] { choose(index); }));
        cells_.back()->showHeroData(hero);
    }
    // Practising heroes sort last, so the first one opens in detail only when all of them
    // practise; otherwise the list stays on show.
    choose(0);
}

void RoomPractice::fillSlots(const std::vector<Ref<HeroData>>& heroes)
{
    // Read from the player on each call, so a room just bought counts as soon as the screen is
    // rebuilt.
    const auto isOpen = openSlots(Global::player->championRoom, Global::player->vipLev);
    auto practising = std::ranges::find_if(heroes, [](const auto& hero) { return hero->isPracticing(); });
    for (int slot = 0; slot < kSlotCount; ++slot) {
        slots_[slot]->clear();
        slots_[slot]->setLock(!isOpen[slot]);
        // The iterator moves on only when an open slot takes a hero, so a locked slot in between
        // loses nobody. With slots 0 and 2 open and two heroes practising, the first goes to slot
        // 0 and the second to slot 2.
        if (isOpen[slot] && practising != heroes.end())
            slots_[slot]->showHeroData(*practising++);
        slots_[slot]->setLevelShow(false);
        // The hero's name takes the place of the room's.
        slots_[slot]->parent()->child("txt_room")->setVisible(!slots_[slot]->heroData());
    }
}

void RoomPractice::choose(int index)
{
    // Covers the call with 0 from rebuild() when the player has no heroes.
    if (index >= std::ssize(cells_))
        return;
    for (const auto& cell : cells_)
        cell->setSelected(cell == cells_[index]);
    const Ref<HeroData> hero = cells_[index]->heroData();
    if (hero->isPracticing())
        return showDetail(hero);
    // showMode() hides the practice bars, so it has to run before the offer is put up;
    // showDetail() keeps the same order.
    showMode(false);
    practice_->showOffer(hero);
}

void RoomPractice::showMode(bool isDetail)
{
    grid_->setVisible(!isDetail);
    detail_->setVisible(isDetail);
    skin->child("groupTop/btn_list")->setVisible(isDetail);
    practice_->hideBars();
}

void RoomPractice::showDetail(const Ref<HeroData>& hero)
{
    showMode(true);
    // The row of the next level is wanted, as its needExp is what the bar fills towards: a hero at
    // level 10 reads the row for 11. At the top level the kTopLevel marker replaces that number.
    const auto row = ManagerHero::getChampionOrLast(hero->championId, satAdd(hero->level, 1));
    portrait_->setSource(portraitOf(row));
    if (row) {
        const int need = hero->checkLevelMax() ? ComponentExp::kTopLevel : row->needExp;
        exp_->show(row->name, hero->level, hero->exp, need, row->quality);
        exp_->showFive(row->fiveElem);
    }
    practice_->showState(hero);
}

// The order of the tests matters: an occupied slot shows its hero, an open one without a hero
// gives a tip, and only locked ones reach the last two branches. There slot 1 leads to the
// purchase, and the others lead to the VIP screen.
void RoomPractice::onSlot(int slot)
{
    if (const Ref<HeroData> hero = slots_[slot]->heroData()) {
        showDetail(hero);
    } else if (!slots_[slot]->isLock()) {
        Global::viewManager->floatTip(getLang("functions.roomPractice.RoomPractice_4"));
    } else if (slot == kSlotForSale) {
        offerRoom();
    } else {
        Global::viewManager->alert(
            getLang("functions.roomPractice.RoomPractice_5"), true, [] { Global::viewManager->show(Screen::VipView); });
    }
}

void RoomPractice::offerRoom()
{
    const auto room = ManagerHero::getChampionRoom(kRoomRowForSale);
    if (!room)
        return;
    // Reported when the offer appears, before the player has answered it; onRoomReply() reports
    // the success under the same name.
    Config::controller->onEvent(kRoomEvent, Value::object({{"闭关室级别", room->level}, {"花费元宝", room->needCash}}));
    Global::viewManager->alertCost(getLang("functions.roomPractice.RoomPractice_6"), AlertCost::TYPE_CHIP,
        room->needCash, then(&RoomPractice::buyRoom));
}

void RoomPractice::buyRoom()
{
    Service::Instance().champion_buyRoom(then(&RoomPractice::onRoomReply));
}

void RoomPractice::onRoomReply(const std::string& reply)
{
    ViewManager& views = *Global::viewManager;
    const Value record = Parser::parse(reply);
    switch (const int code = record["msg"].toInt()) {
    case kRoomBought:
        Global::player->takeBalance(record);
        Config::controller->onEventSuccess(kRoomEvent, true);
        Config::controller->onGaBuy("90011", "buyPracticeRoom", 300);
        views.floatTip(getLang("functions.roomPractice.RoomPractice_3"));
        // Must come before show(), whose rebuild reads the count to open the slots. At VIP level
        // 3, going from 1 to 2 unlocks slot 1.
        Global::player->championRoom = satAdd(Global::player->championRoom, 1);
        show({});
        break;
    case Msg::kNotEnoughGold: QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP); break;
    case kNoRoomForSale: views.floatTip(getLang("functions.roomPractice.RoomPractice_2")); break;
    default: views.floatTip(getLang("functions.roomPractice.RoomPractice_1") + std::to_string(code));
    }
}

} // namespace vaq

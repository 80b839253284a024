// Heroes, their practice, stairs, skills and ki, played by touch against the local server.
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerPlayer.h"
#include "data/manager/ManagerProp.h"
#include "data/player/Player.h"
#include "features/growth/LvUpBox.h"
#include "features/hero/Hero.h"
#include "features/hero/HeroSkill.h"
#include "features/ki/KiItem.h"
#include "features/practice/HeroFast.h"
#include "features/practice/RoomPractice.h"
#include "server/model/Heroes.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Guides.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/ViewUnlockManager.h"

namespace vaq::test {
namespace {
using server::Currency;
using testing::ElementsAre;

// Of the veteran's heroes.
constexpr int kLing = 600101; // level 16, stair 4, half her experience
constexpr int kBaiFeng = 600005;
constexpr int kQingTeng = 600006; // level 8, ready for a practice of 40 minutes
constexpr int kRedKi = 1201101;

constexpr int64_t kMinute = 60'000;

// As both a fixture and a GameDriver, it lets tests call tap, settle and the rest directly.
// GoogleTest builds a new fixture object for each test, so each has its own driver.
class HeroJourney : public testing::Test, public GameDriver {
protected:
    std::string textAt(std::string_view path)
    {
        settle();
        return node<TextField>(path)->text();
    }

    // The prefix and each name are joined with nothing between them, so the prefix has to bring
    // its own slash or stem: "HeroProperty/txt_" and "11" read HeroProperty/txt_11. The texts keep
    // the order of the names, so callers can compare by position.
    std::vector<std::string> textsAt(const std::string& prefix, const std::vector<std::string>& names)
    {
        std::vector<std::string> found;
        for (const std::string& name : names)
            found.push_back(textAt(prefix + name));
        return found;
    }

    void openList()
    {
        tap("MenuBar/img_3");
        waitForScreen(Screen::HeroList);
    }

    // Searches the cells of the node "heroes", in the hero list or the practice rooms, until the
    // hero turns up; cells without a hero are passed over. The match is on the championId that the
    // client holds now, so an id from before a change of form no longer matches.
    void tapHero(int id)
    {
        Ref<Node> cell;
        waitUntil([&] {
            for (const Ref<Node>& each : node<Sprite>("heroes")->children()) {
                if (const auto hero = each.as<GridHero>()->heroData(); hero && hero->championId == id)
                    cell = each;
            }
            return static_cast<bool>(cell);
        });
        tap(cell);
    }

    void openHero(int id)
    {
        openList();
        tapHero(id);
        waitForScreen(Screen::Hero);
    }

    // Settles first, so that what the last tap asked has been answered before the hero is read.
    // The id of an earlier form still finds the hero: after two stairs, kLing returns one whose id
    // is 600201.
    server::Hero storedHero(int id)
    {
        settle();
        server::Hero hero;
        onServer([&](server::Call& call) { hero = server::Heroes(call).get(id); });
        return hero;
    }

    int64_t stored(Currency currency)
    {
        settle();
        int64_t amount = 0;
        onServer([&](server::Call& call) { amount = server::Role(call).amount(currency); });
        return amount;
    }
};

TEST_F(HeroJourney, ShowsTheStatsWithEveryBonus)
{
    enterAs();
    openHero(kLing);
    // The row gives 1300, 273, 145, 91, 8%, 95%, 3%, 10%. Stair 4 multiplies by 1.6, 1.6 and 1.48 and adds 12 speed;
    // six ki add 135, 18, 6, 12, 3% and 3%; the passive skill adds 12 speed and 3% evasion.
    const std::vector<std::string> totals{"2215", "454", "175", "146", "11%", "98%", "3%", "13%"};
    // The order of the names puts the values in the order of the breakdown's columns 1 to 8, so
    // the same list serves for the txtl_ row below.
    EXPECT_EQ(textsAt("HeroProperty/txt_", {"11", "14", "speed", "13", "15", "17", "12", "16"}), totals);

    tap("btn_all");
    const std::vector<std::string> columns{"1", "2", "3", "4", "5", "6", "7", "8"};
    // These three rows add up to the totals, column by column: 2080 + 135 + 0 = 2215. Fractions
    // are cut off after the stair's factor: 273 x 1.6 = 436.8 shows as 436.
    EXPECT_THAT(textsAt("txtb_", columns), ElementsAre("2080", "436", "157", "134", "8%", "95%", "3%", "10%"));
    EXPECT_THAT(textsAt("txtk_", columns), ElementsAre("+135", "+18", "+6", "+12", "+3%", "+3%", "+0%", "+0%"));
    EXPECT_THAT(textsAt("txts_", columns), ElementsAre("+0", "+0", "+12", "+0", "+0%", "+0%", "+0%", "+3%"));
    EXPECT_EQ(textsAt("txtl_", columns), totals);
    tap("HeroAllProperty");
    waitUntilGone(Screen::HeroAllProperty);
}

TEST_F(HeroJourney, FillsTheExperiencePractisesAndSpeedsUp)
{
    enterAs();
    const int64_t gold = stored(Currency::Cash);
    const int64_t coins = stored(Currency::Coin);
    openHero(kLing);
    tap("Hero/img_6");
    EXPECT_EQ(textAt("AlertCost/child_7"), "23"); // 1455 missing
    tap("AlertCost/child_3");
    waitFor("01:20:00");
    EXPECT_THAT(lastArguments("champion_practice"), ElementsAre("600101", "5", "0"));

    tap("btnAcc");
    EXPECT_EQ(textAt("HeroFast/child_0/child_11"), "95");
    tap("HeroFast/child_1/child_12");
    // This row takes an hour off the 80 minutes. The last digit is left out because the clock has
    // already run on by some seconds.
    waitFor("00:19:5");
    tap("btnAcc");
    tap("HeroFast/child_3/child_12");
    waitForScreen(Screen::HeroUpgrade);
    // The pop-up compares the levels' plain values, without stair or ki: 1300 is the row's value
    // at level 16, where the hero's page shows 2215.
    EXPECT_THAT(textsAt("HeroUpgrade/", {"txtp_1", "txtn_1", "txtn_5"}), ElementsAre("1300", "→ 1367", ""));
    tap("HeroUpgrade/child_9");

    EXPECT_EQ(textAt("child_8/txt_5"), "17");
    EXPECT_EQ(storedHero(kLing).level, 17);
    EXPECT_EQ(stored(Currency::Cash), gold - 23 - 50);
    EXPECT_EQ(stored(Currency::Coin), coins - 10240); // 40 x 16 x 16, the practice for level 17
    // The player sees what each step charged, without waiting for the next player record.
    EXPECT_EQ(Global::player->cash, gold - 23 - 50);
    EXPECT_EQ(Global::player->coin, coins - 10240);
}

TEST_F(HeroJourney, TheSpeedUpOffersFollowTheTimeLeft)
{
    enterAs();
    // Gives the numbers of the rows whose button is enabled, then the price in row 0: "01 95"
    // means that rows 0 and 1 are open and row 0 costs 95.
    const auto offers = [this] {
        std::string open;
        for (const char* row : {"0", "1", "2", "3"})
            open += node<ToggleButton>(fmt::format("HeroFast/child_{}/ToggleTextButton", row))->enabled() ? row : "";
        return open + " " + textAt("HeroFast/child_0/child_11");
    };
    // The cases sit around each limit. Up to 30 minutes row 3 stands alone; one second more and
    // row 0 takes its place; above one hour row 1 joins, above two hours row 2. The price goes by
    // hours begun: 50, 95, 138, and 1023 for 25 hours. Half a second above two hours does not
    // count yet. The case of 7'201'000 has to stay last, because the step after the loop goes on
    // from it.
    const std::pair<int64_t, const char*> cases[] = {{1'800'000, "3 50"}, {1'801'000, "0 50"}, {3'600'000, "0 50"},
        {3'601'000, "01 95"}, {7'200'500, "01 95"}, {90'000'000, "012 1023"}, {7'201'000, "012 138"}};
    for (const auto& [remainingMs, expected] : cases) {
        popUp(Screen::HeroFast, SpeedUpChoice{remainingMs});
        EXPECT_EQ(offers(), expected) << remainingMs;
    }
    // The pop-up stays open while 7201 seconds become about 7196, so row 2 has to close and the
    // price has to fall from 138 to 95 without a new showing.
    skip(5000); // no tick falls on the whole hour
    EXPECT_EQ(offers(), "01 95");
}

TEST_F(HeroJourney, AStairChangesTheForm)
{
    enterAs();
    openHero(kLing);
    tap("btn_stair");
    waitFor(getLang("functions.hero.HeroStair_4"));
    tap("child_26");
    waitForScreen(Screen::HeroStairAnimation);
    waitForScreen(Screen::GetHeroView);
    tap("GetHeroView/child_9");
    EXPECT_EQ(textAt("txt_has"), "112");

    tap("child_26");
    waitForScreen(Screen::JinjieAnimation);
    waitUntilGone(Screen::JinjieAnimation);
    tap("child_26"); // the ore has run out
    waitFor(getLang("functions.hero.HeroStair_1"));
    // Asked by the old id 600101, the server answers with the new form 600201. Stair 6, two above
    // the 4 at the start, shows that the third tap raised nothing.
    EXPECT_EQ(std::pair(storedHero(kLing).id, storedHero(kLing).stair), std::pair(600201, 6));
    EXPECT_EQ(Global::player->recruitCard, stored(Currency::Card));
    tap("child_27");
    const std::string health = textAt("HeroProperty/txt_11");

    // The owned form has its bonuses, the others the table's first level.
    tap("tab_skin");
    EXPECT_EQ(textAt("HeroSkin/child_15"), health);
    EXPECT_FALSE(find("btnRight"));
    tap("btnLeft");
    EXPECT_EQ(textAt("HeroSkin/child_15"), "295");
    swipe(node("HeroSkin/portrait"), 80, 0);
    EXPECT_EQ(textAt("HeroSkin/child_6"), getLang("functions.hero.HeroSkin_0"));
}

TEST_F(HeroJourney, AtTheTopNothingIsLeftOverFromBefore)
{
    enterAs(kVeteran,
        [](server::Call& call) { server::Heroes(call).save(server::Hero::make(call.tables, kBaiFeng, 20, 10)); });
    // Another hero comes first to fill the stair page, with a cost of 8 among other things. The
    // hero at the top has to clear what she left there.
    openHero(kLing);
    tap("btn_stair");
    EXPECT_EQ(textAt("txt_cost"), "8");
    tap("child_27");

    // The id is asked of the server, since stairs can change it and kBaiFeng might not match a
    // cell in the list.
    openHero(storedHero(kBaiFeng).id);
    EXPECT_FALSE(find("Hero/img_6"));
    EXPECT_EQ(textAt("child_8/txt_4"), "");
    tap("btn_stair");
    EXPECT_EQ(textAt("txt_cost"), "");
    EXPECT_EQ(textAt("txtn_1"), textAt("HeroStair/txt_1"));
    EXPECT_FALSE(find("GridStairProp"));
}

TEST_F(HeroJourney, BuysARoomPractisesAndBreaksOff)
{
    enterAs();
    const int64_t gold = stored(Currency::Cash);
    openHero(kQingTeng);
    tap("Hero/img_6");
    openHero(600013);
    tap("Hero/img_6");
    confirm(getLang("functions.hero.Hero_4"));

    tap("room_1/GridHeroLock");
    tap("AlertCost/child_3");
    waitFor(getLang("functions.roomPractice.RoomPractice_3"));
    EXPECT_EQ(stored(Currency::Cash), gold - 100);
    EXPECT_EQ(Global::player->cash, gold - 100);
    tapHero(600013);
    tap("RoomPractice/img_6");
    waitFor(getLang("functions.roomPractice.RoomPractice_9"));

    // The better hero takes the first room.
    EXPECT_EQ(node<GridHero>("room_0/GridHeroLock")->heroData()->championId, 600013);
    // The arrival of 600013 in room_0 has moved kQingTeng on to room_1, which is why her practice
    // is broken off here. She is freed without gaining the level.
    tap("room_1/GridHeroLock");
    tap("btnBreak");
    confirm(getLang("functions.roomPractice.RoomPractice_0"));
    EXPECT_FALSE(storedHero(kQingTeng).isBusy());
    EXPECT_EQ(storedHero(kQingTeng).level, 8);
    EXPECT_FALSE(node<GridHero>("room_1/GridHeroLock")->heroData());

    tap("room_2/GridHeroLock");
    confirm(getLang("functions.roomPractice.RoomPractice_5"));
    waitForScreen(Screen::VipView);
    EXPECT_THAT(RoomPractice::openSlots(2, 5), ElementsAre(true, false, true));
}

TEST_F(HeroJourney, APracticeThatEndsByTheClockIsShownOnce)
{
    enterAs();
    // Starts on the open HeroUpgrade and checks that the notice, once closed, does not return when
    // the list is opened a minute later. The extra second gives a late pop-up time to appear. It
    // ends on the hero list, so the next part can call tapHero at once.
    const auto expectNoNoticeInTheList = [this] {
        tap("HeroUpgrade/child_9");
        show(Screen::HomeView);
        skip(kMinute);
        openList();
        advance(1000);
        EXPECT_FALSE(isOn(Screen::HeroUpgrade));
    };

    // While the player watches, with the speed-up offer open.
    openHero(600009);
    tap("Hero/img_6");
    tap("btnAcc");
    skip(25 * kMinute);
    waitForScreen(Screen::HeroUpgrade);
    EXPECT_FALSE(isOn(Screen::HeroFast));
    expectNoNoticeInTheList();
    EXPECT_EQ(ManagerHero::getHeroByID(600009)->level, 6);

    // While the player is elsewhere.
    tapHero(kQingTeng);
    tap("Hero/img_6");
    waitFor("00:40:00");
    show(Screen::HomeView);
    // One minute more than the practice takes. Nothing pops up on the home screen; the notice
    // waits until the hero list opens.
    skip(41 * kMinute);
    EXPECT_FALSE(isOn(Screen::HeroUpgrade));
    openList();
    waitForScreen(Screen::HeroUpgrade);
    expectNoNoticeInTheList();
    EXPECT_EQ(storedHero(kQingTeng).level, 9);
}

TEST_F(HeroJourney, OtherStatesAndOtherPlayersGainNoLevel)
{
    enterAs();
    // A hero made up on the client, whose state is the id of a skill being practised. When the end
    // time passes, the state returns to 0 but the level stays 3.
    const auto hero = fromRow<HeroData>(Value::object(
        {{"championId", kLing}, {"level", 3}, {"state", 310006}, {"stateEndTime", 1500}, {"skills", "310006,1"}}));
    show(Screen::Hero, hero);
    advance(2000);
    EXPECT_EQ(std::pair(hero->state, hero->level), std::pair(0, 3)) << "the end of a skill's practice";

    // The end time is not set again, so this practice is already over when the page opens. For a
    // hero that is not the player's own, that must not raise the level.
    hero->state = Const::STATE_PRACTICE;
    hero->isMyChampion = false;
    const auto cell = make<GridHero>();
    cell->showHeroData(hero);
    openList();
    show(Screen::Hero, cell);
    EXPECT_EQ(hero->level, 3);
    EXPECT_FALSE(find("tab_skin") || find("spriteState"));
    tap("tab_ki");
    tap("row_0");
    EXPECT_FALSE(isOn(Screen::KiSelectView));
    tap("btn_back");
    waitForScreen(Screen::HeroList);

    // As the player's own it completes at once, and its next hole opens.
    hero->isMyChampion = true;
    // One filled hole, a pair of numbers with the ki's id second. Reaching level 4 appends ";0,0",
    // an empty second hole.
    hero->ki = "7,1201101";
    show(Screen::Hero, hero);
    EXPECT_EQ(std::pair(hero->level, hero->ki), std::pair(4, std::string("7,1201101;0,0")));
}

TEST_F(HeroJourney, TheTeamBonusListsOneElementAtATime)
{
    enterAs();
    openList();
    tap("btn_team");
    waitForScreen(Screen::PropertyAddView);
    EXPECT_EQ(textAt("element_1/child_1"), "57");
    EXPECT_TRUE(sees("ไป๋เฟิง"));
    tap("element_2");
    EXPECT_TRUE(sees("ชิงเถิง") && !sees("ไป๋เฟิง"));
    tap("element_2");
    EXPECT_FALSE(find("TeamAddItem"));

    // A canned answer for the next request of this name. The ki score is a text with a fraction:
    // 4.9 and 2 have to show as 6, cut off and not rounded to 7.
    wire.replyOnce("champion_getTeamInfo", R"({"9":{},"3":{"champs":[{"cid":1,"kiScore":"4.9","stairScore":2}]}})");
    openList();
    show(Screen::PropertyAddView, Value::object({{"type", 1}, {"fType", 3}}));
    waitFor(getLang("functions.propertyAdd.PropertyAddView_0"));
    EXPECT_EQ(textAt("TeamAddItem/child_8"), "6");
}

TEST_F(HeroJourney, ASkillShortOfABookIsRaisedAfterShopping)
{
    constexpr int kBook = 201011;
    // Leaves 2 books where the skill needs 3, so the raise is refused until one more is bought.
    enterAs(kVeteran, [](server::Call& call) { server::Bag(call).take(kBook, 4, 0); });
    int wanted = 0;
    Object listener;
    // The signal belongs to the class, not to one screen, so receivers from before could still be
    // connected. Clearing it leaves this listener alone with the tap on the material.
    HeroSkill::robRequested.clear();
    HeroSkill::robRequested.connect(&listener, [&wanted](int propId) { wanted = propId; });
    openHero(kBaiFeng);
    tap("tab_skill");
    waitFor("2/3");
    tap("GridMaterial");
    EXPECT_EQ(wanted, kBook);
    tap("HeroSkill/img_6");
    tap("UnEnoughBook/btn_shop");
    tap("goods_201011/child_2");
    tap("BatchBuy/item1");
    tap("GetView/child_5");

    const int64_t gold = stored(Currency::Cash);
    openHero(kBaiFeng);
    tap("tab_skill");
    waitFor("3/3");
    tap("HeroSkill/img_6");
    EXPECT_THAT(textsAt("RateCost/", {"txtRate1", "txtRate2"}), ElementsAre("70%", "100%"));
    tap("RateCost/child_6");
    waitFor(getLang("functions.hero.HeroSkill_6"));
    EXPECT_THAT(lastArguments("champion_skillLvUp"), ElementsAre("600005", "300013", "1"));
    EXPECT_EQ(storedHero(kBaiFeng).skills[300013], 3);
    EXPECT_EQ(stored(Currency::Cash), gold - 30);
    EXPECT_EQ(Global::player->cash, gold - 30);
    EXPECT_EQ(Global::player->coin, stored(Currency::Coin));
    EXPECT_TRUE(sees("Lv3"));
}

TEST_F(HeroJourney, AKiIsFittedFedAndLevelledUp)
{
    enterAs();
    openHero(kQingTeng);
    tap("tab_ki");
    tap("row_1");
    waitFor(getLang("functions.hero.ki.HeroKi_0"));
    tap("row_2");
    confirm(getLang("functions.hero.ki.HeroKi_1") + "10");
    tap("row_0");
    tap("ItemRender", 1); // the first is of a better grade
    tap("btn_confirm");
    EXPECT_EQ(storedHero(kQingTeng).ki[0].kiId, kRedKi);

    tap("hole_0");
    tap("btnStrong");
    tap("KiItemRender");
    // The reset has to undo the choice: the bar returns to 0/20 before two further taps fill it to
    // 20/20 for 20 coins.
    tap("btn_reset");
    EXPECT_EQ(textAt("txt_exp"), "0/20");
    tap("KiItemRender", 2);
    tap("KiItemRender", 2);
    EXPECT_THAT(textsAt("KiStrengThen/", {"txt_exp", "txt_needCoin"}), ElementsAre("20/20", "20"));
    tap("btn_feed");
    tap("btn_levelUp");
    tap("defLvUpBtn");
    waitForScreen(Screen::KiSuccessAnimation);
    waitUntilGone(Screen::KiSuccessAnimation);
    EXPECT_EQ(textAt("txt_exp"), "0/80");
    EXPECT_EQ(Global::player->coin, stored(Currency::Coin));

    // At the last level but one most attempts fail.
    const int64_t tid = storedHero(kQingTeng).ki[0].tid;
    // Writes the ki straight into the server's bag under the same tid, with 5000 experience. The
    // level is part of the id, so kRedKi + 6 is six levels above the plain one. Repeated before
    // each try, it undoes a success.
    const auto setKi = [&] {
        onServer([&](server::Call& call) { server::KiBag(call).save({tid, kRedKi + 6, 5000, kQingTeng, 0}); });
    };
    setKi();
    tap("KiItemRender");
    tap("btn_feed");
    // Chance decides each try, so the loop goes on until a failure shows. With more than half
    // failing, twenty successes in a row come less than once in a million runs. Settling first
    // lets the server finish the last try before setKi overwrites its result.
    for (int tries = 0; tries < 20 && !isOn(Screen::KiFailedAnimation); ++tries) {
        settle();
        setKi();
        tap("btn_levelUp");
        tap("defLvUpBtn");
        advance(200);
    }
    ASSERT_TRUE(isOn(Screen::KiFailedAnimation));
    // A failure takes half of the 980 needed: 5000 - 490 = 4510.
    EXPECT_EQ(textAt("txt_exp"), "4510/980");
    tap("KiStrengThen/btn_back");
    tap("row_0");
    EXPECT_THAT(textAt("operate/txt_add"), testing::HasSubstr("+42"));
}

TEST_F(HeroJourney, TheKiBagSortsItsTabsAndForgetsAnEmptyOne)
{
    enterAs("collector", [](server::Call& call) {
        for (const int kiId : {1203101, kRedKi, 1201201, 1205108})
            server::KiBag(call).add(kiId);
    });
    show(Screen::KiMain);
    settle();
    std::vector<int> listed;
    for (const auto& ki : node<KiList>("KiMain/list")->items())
        listed.push_back(ki->kiId);
    // This is neither the order of adding nor that of the ids, so it has to come from sorting.
    EXPECT_THAT(listed, ElementsAre(1205108, 1201201, kRedKi, 1203101));
    EXPECT_FALSE(node<ToggleButton>("KiMain/ToggleTextButton")->enabled()) << "the top level";

    tap("ItemRender", 1);
    tap("btnStrong");
    tap("KiItemRender");
    tap("btn_feed");
    tap("KiStrengThen/btn_back");
    settle();
    EXPECT_EQ(node<KiList>("KiMain/list")->count(), 3);

    // A ki is chosen first, so that there is a name that could linger when the empty tab opens.
    tap("ItemRender", 1);
    tap("tab_1");
    EXPECT_EQ(textAt("KiMain/txt_name"), "");
    EXPECT_FALSE(node<ToggleButton>("KiMain/ToggleTextButton")->enabled());

    // At most two decimals, no trailing zeros, and no more than 100%: 0.125 gives 12.5%, and 1.2
    // gives 100%.
    const std::pair<double, const char*> rates[] = {{0.35, "35%"}, {0.3333, "33.33%"}, {0.125, "12.5%"}, {1.2, "100%"}};
    for (const auto& [rate, text] : rates)
        EXPECT_EQ(LvUpBox::percentText(rate), text);
}

TEST_F(HeroJourney, CondensesAndPreviewsACompose)
{
    const auto held = make<PropData>();
    held->propId = 1200002;
    held->num = 101;
    enterAs(kVeteran, [&held](server::Call& call) {
        for (int i = 0; i < held->num; ++i)
            server::KiBag(call).add(held->propId);
    });
    show(Screen::KiCondense, held);
    tap("img_compose");
    tap("img_confirm");
    // One compose uses 100 of the 101 pieces and leaves 1, too few for the second try, which ends
    // in a message.
    EXPECT_TRUE(sees("1/100"));
    tap("img_compose");
    confirm(getLang("functions.ki.KiCondense_2"));

    show(Screen::KiCompose, held);
    tap("KiCompose/chosen");
    tap("btn_confirm");
    EXPECT_EQ(textAt("txtResult"), getLang("functions.ki.KiCompose_6") + "\n" + getLang("functions.ki.KiManager_10"));
    tap("img_back");
    waitForScreen(Screen::KiCondense);
}

TEST_F(HeroJourney, TheGuideToPracticeAndStairsCanBeFollowed)
{
    enterAs("pupil", [](server::Call& call) {
        server::Hero hero = server::Heroes(call).get(600001);
        hero.addExp(call.tables, 1000);
        server::Heroes(call).save(hero);
    });
    // Visits beforehand move the pooled cells about and build a second speed-up button.
    openHero(600001);
    show(Screen::RoomPractice);
    show(Screen::HomeView);

    Global::isFullExpHuanR = true;
    ViewUnlockManager::instance().unlockByRoleLevel();
    followGuide(*this, 16001, 16015);
    // Both parts of the guide have left their mark: level 2 from the practice and the id 600101
    // from the stair, found through the old id 600001.
    EXPECT_EQ(std::pair(storedHero(600001).id, storedHero(600001).level), std::pair(600101, 2));
}

TEST_F(HeroJourney, TheGuideToKiCanBeFollowed)
{
    enterAs("pupil");
    openHero(600001);
    tap("tab_ki");
    tap("btn_right");
    show(Screen::HomeView);

    // Each pass adds just what the next level needs, so the role climbs one level at a time and
    // stops on the level of the unlock.
    onServer([](server::Call& call) {
        for (server::Role role(call); role.level() < ViewUnlockManager::ROLE_LEVEL_UNLOCK_PULSE;)
            role.addExp(role.expToNextLevel());
    });
    // The level was raised on the server without a request from the client, so the client has to
    // fetch the player again before the unlock goes by the role's level.
    ManagerPlayer::refreshPlayerData();
    settle();
    Global::isRoleLevelUp = true;
    ViewUnlockManager::instance().unlockByRoleLevel();
    followGuide(*this, 2001, 2018);
    EXPECT_EQ(storedHero(600001).ki[0].kiId, kRedKi + 1);
}
} // namespace

} // namespace vaq::test

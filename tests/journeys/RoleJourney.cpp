// The main character, its equipment and refining, another player's character, and the achievements, played by touch
// against the local server.
#include "data/manager/ManagerPlayer.h"
#include "data/player/Player.h"
#include "display/Picture.h"
#include "features/lobby/MenuBar.h"
#include "features/roleInfo/EquipItem.h"
#include "features/roleInfo/RoleInfoView.h"
#include "server/campaign/Campaign.h"
#include "server/model/Items.h"
#include "server/model/Role.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Guides.h"
#include "tests/support/Rival.h"
#include "tests/support/Spectator.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/widgets/ToggleButton.h"

namespace vaq::test {
namespace {
using server::Call;
using server::Currency;
using server::Equip;
using server::Equipment;
using server::Role;
using testing::ElementsAre;

constexpr int kMove = 1620101; // needs 50 and gives 50; its refining is certain
constexpr int kWornMove = 1620104; // the veteran's, in slot 2: needs 800
constexpr int kAlmostFull = 740; // a spare at VIP level 3 gives 65

// The fixture is itself the driver, so a test calls tap, show or wire directly and hands *this to
// the free helpers that take a GameDriver. GoogleTest builds a new fixture for each test, so no
// screen or scripted reply is carried from one to the next.
class RoleJourney : public testing::Test, public GameDriver {
protected:
    // Settles before it reads, so a caller may ask for a text straight after the tap that changes
    // it.
    std::string textAt(std::string_view path)
    {
        settle();
        return node<TextField>(path)->text();
    }

    // Reads the eight figures of the tab named by its path prefix, in a fixed order that callers
    // index: 0 is health, 1 attack, 2 speed. Reordering the names breaks both the full lists and
    // the single lookups.
    std::vector<std::string> stats(const std::string& tab)
    {
        std::vector<std::string> texts;
        for (const char* stat : {"hp", "atk", "speed", "def", "crit", "hit", "resistance", "evade"})
            texts.push_back(textAt(tab + "/stats/txt_" + stat));
        return texts;
    }

    /// The path may name the button's picture.
    bool isEnabled(std::string_view path)
    {
        settle();
        // When the node is no ToggleButton itself, its parent is tried, and nothing further up.
        // The path must therefore name the button or a direct child of it.
        const Ref<Node> found = node(path);
        const auto button = found.as<ToggleButton>();
        return (button ? button : Ref<Node>(found->parent()).as<ToggleButton>())->enabled();
    }

    // Starts from the home screen, where the main character's picture is tapped; a test that has
    // gone elsewhere must return there first.
    void openOwn()
    {
        tap("HomeViewGridHero");
        waitForScreen(Screen::RoleInfoView);
        settle();
    }

    // The index is the cell's place in the grid, counted from 0, and equals the slot number that
    // the server stores. The equipment tab must have been opened, as the grid is looked up on it.
    Ref<EquipItem> slot(int index)
    {
        return node<Sprite>("RoleEquipment/grid")->children().at(static_cast<size_t>(index)).as<EquipItem>();
    }

    // The item as the server holds it, to check that a change on the screen was also kept. It is
    // empty when the server finds no such tid, and callers that dereference it count on the item
    // being there.
    std::optional<Equip> stored(int64_t tid)
    {
        std::optional<Equip> item;
        onServer([&](Call& call) { item = Equipment(call).find(tid); });
        return item;
    }

    // Asks the server's role and not Global::player, so a price is checked against what was really
    // charged.
    int64_t gold()
    {
        int64_t amount = 0;
        onServer([&](Call& call) { amount = Role(call).amount(Currency::Cash); });
        return amount;
    }
};

void reachLevel(Call& call, int level)
{
    // Each pass adds the experience that the next level still needs, so the role climbs step by
    // step until the level is reached. A role already at or above it is left as it is.
    for (Role role(call); role.level() < level;)
        role.addExp(role.expToNextLevel());
}

TEST_F(RoleJourney, TheOwnCharacterComparesAndWearsAnItem)
{
    enterAs("pupil", [](Call& call) {
        reachLevel(call, 5);
        Equipment(call).add(kMove);
    });
    openOwn();
    // Level 5's row with the first sword (attack 8) and the first internal (health 40, defence 2).
    EXPECT_THAT(stats("RoleProperty"), ElementsAre("630", "99", "105", "34", "5%", "95%", "0%", "4%"));
    EXPECT_EQ(textAt("child_exp/txt_5"), "5");
    EXPECT_EQ(textAt("skills/skill_1"), "");
    tap("RoleProperty/btn_help");
    EXPECT_TRUE(node("RoleProperty/detail")->visible());
    tap("RoleProperty/detail");
    EXPECT_FALSE(find("RoleProperty/detail"));

    tap("tab_equipment");
    EXPECT_EQ(textAt("RoleEquipment/txt_name"), "กระบี่ฝึกหัด(Lv1)");
    EXPECT_EQ(textAt("lvupTextarea/txt_exp"), "0/25");
    tap(slot(1)); // the second weapon slot opens at level 15
    EXPECT_EQ(textAt("unlockTextarea/txt_condition"), getLang("functions.roleInfo.UnlockTextarea_4") + "15");
    // At level 5 the slot is still locked, so there is nothing to change or refine in it.
    EXPECT_FALSE(isEnabled("btn_change"));
    EXPECT_FALSE(isEnabled("btn_refine"));

    tap(slot(2)); // the first action slot, open and empty
    waitFor("ที่เลือก");
    EXPECT_EQ(textAt("changeEquip/propertyGroup/txt_name"), "");
    tap("EquipItemRender");
    // The arrows are numbered in the order that stats() reads: 1 health, 2 attack, 3 speed. The
    // move adds 4 attack (99 to 103) and 1 speed (105 to 106) and leaves health alone, hence no
    // up1.
    EXPECT_TRUE(node("changeEquip/up2")->visible()); // attack
    EXPECT_TRUE(node("changeEquip/up3")->visible()); // speed
    EXPECT_FALSE(find("changeEquip/up1"));
    tap("btn_ok");
    waitUntilGone(Screen::HardGuideView, 0);
    settle();
    EXPECT_FALSE(find("changeEquip"));
    EXPECT_EQ(textAt("RoleEquipment/txt_name"), "ท่าผ่าเมฆ(Lv1)");
    EXPECT_EQ(slot(2)->corner(), "Lv1");
    EXPECT_EQ(stats("RoleEquipment")[1], "103");
    EXPECT_EQ(stats("RoleEquipment")[2], "106");
    // The tid is taken from the cell on the screen and looked up on the server, so both sides must
    // agree on what is worn and where.
    EXPECT_EQ(stored(slot(2)->tid)->slot, 2);

    // The worn item may be compared, but not put on again.
    tap("btn_change");
    tap("EquipItemRender");
    // Compared with itself the item differs in none of the eight figures, so neither an up nor a
    // down arrow may show.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FALSE(find("changeEquip/up" + std::to_string(n))) << n;
        EXPECT_FALSE(find("changeEquip/down" + std::to_string(n))) << n;
    }
    EXPECT_FALSE(isEnabled("btn_ok"));
    tap("btn_cancel");

    tap("tab_property");
    EXPECT_EQ(textAt("skills/skill_3"), "กระบี่ผ่าเมฆ Lv1" + getLang("functions.roleInfo.RoleProperty_0"));
}

TEST_F(RoleJourney, WithoutAnEquipmentListOnlyTheBaseStatsShow)
{
    enterAs();
    // Scripted before the screen opens, because the list is asked for on the way in. The reply has
    // a message code and no list.
    wire.replyOnce("equip_getAll", R"({"msg":99})");
    openOwn();
    // Level 40's row alone: no element, no skills.
    EXPECT_EQ(textAt("RoleProperty/stats/txt_hp"), "2690");
    EXPECT_EQ(textAt("skills/skill_1"), "");
    for (const char* element : {"metal", "wood", "water", "fire", "earth"})
        EXPECT_FALSE(find(std::string("child_exp/") + element)) << element;
    // The first scripted reply is used up by then, so the tab's own request needs another.
    wire.replyOnce("equip_getAll", R"({"msg":99})");
    tap("tab_equipment");
    EXPECT_FALSE(isEnabled("btn_change"));
    EXPECT_EQ(textAt("RoleEquipment/txt_name"), "");
}

TEST_F(RoleJourney, RefiningFeedsResetsAndLevelsUpAtBothRates)
{
    enterAs(kVeteran, [](Call& call) {
        Equipment equipment(call);
        for (int spare = 0; spare < 2; ++spare)
            equipment.add(kMove);
        for (Equip item : equipment.all()) {
            if (item.equipId == kWornMove) {
                item.exp = kAlmostFull;
                // The loop works on a copy of the item, so the new experience reaches the server's
                // store through this save alone.
                equipment.save(item);
            }
        }
    });
    const int64_t goldBefore = gold();
    openOwn();
    tap("tab_equipment");
    tap(slot(2));
    tap("btn_refine");
    waitForScreen(Screen::EquipLevelUp);
    EXPECT_EQ(textAt("EquipLevelUp/txt_exp"), "740/800");
    const int64_t coins = Global::player->coin;
    // One coin more than the player has can be told apart from the old text; the true number is
    // put back below, as the later price checks need it.
    replyWithBalance(goldBefore, coins + 1);
    EXPECT_EQ(textAt("EquipLevelUp/txt_coin"), std::to_string(coins + 1)) << "the coins held follow the balance";
    replyWithBalance(goldBefore, coins);
    // 740 of 800 is too little to level up, and no spare has been picked to feed yet.
    EXPECT_FALSE(isEnabled("btn_levelUp"));
    EXPECT_FALSE(isEnabled("btn_feed"));

    // Picking a spare shows what feeding it would bring, 740 + 65 = 805, and its price of 50.
    // Nothing is fed until btn_feed, so the reset further down can bring back 740 and a price of
    // 0.
    tap("EquipLevelUp/EquipItemRender");
    EXPECT_EQ(textAt("EquipLevelUp/txt_exp"), "805/800");
    EXPECT_EQ(textAt("txt_needCoin"), "50");
    // The price's colour says whether the coins held pay it, as they change while the screen is up.
    constexpr Color kShort = 0xFF0000, kEnough = 0x008000;
    // 49 is one coin below the price of 50, the nearest balance that must show as short.
    replyWithBalance(goldBefore, 49);
    EXPECT_EQ(node<TextField>("txt_needCoin")->color(), kShort);
    replyWithBalance(goldBefore, coins);
    EXPECT_EQ(node<TextField>("txt_needCoin")->color(), kEnough);
    tap("btn_reset");
    EXPECT_EQ(textAt("EquipLevelUp/txt_exp"), "740/800");
    EXPECT_EQ(textAt("txt_needCoin"), "0");

    tap("EquipLevelUp/EquipItemRender");
    tap("btn_feed");
    waitFor(getLang("functions.roleInfo.EquipLevelUp_1") + "65");
    EXPECT_TRUE(isEnabled("btn_levelUp"));
    tap("btn_levelUp");
    // Two ways to level up are offered: the default at 79% and the paid one at 100%. The paid one
    // is tapped so that the success does not hang on chance; it costs the 40 gold checked below.
    EXPECT_EQ(textAt("defLvUpRate"), "79%");
    EXPECT_EQ(textAt("costLvUpRate"), "100%");
    tap("costLvUpBtn");
    waitForScreen(Screen::LianhuaSuccessAnimation);
    waitUntilGone(Screen::LianhuaSuccessAnimation);
    EXPECT_EQ(gold(), goldBefore - 40);
    // What exceeds the old need is carried over: 805 - 800 = 5, now counted against the next row's
    // 1250. That row's id is the old one plus 1.
    EXPECT_EQ(textAt("EquipLevelUp/txt_exp"), "5/1250");
    EXPECT_EQ(stored(slot(2)->tid)->equipId, kWornMove + 1);

    // A failure, scripted: the item keeps its row and loses half its experience.
    onServer([this](Call& call) {
        Equip item = *Equipment(call).find(slot(2)->tid);
        item.exp = 1300;
        Equipment(call).save(item);
    });
    // The 1300 was written on the server, past the client, so the refining screen is left and
    // entered again before the amount is read.
    tap("btn_back");
    waitUntilGone(Screen::EquipLevelUp);
    tap(slot(2));
    tap("btn_refine");
    EXPECT_EQ(textAt("EquipLevelUp/txt_exp"), "1300/1250");
    // 675 is 1300 less 625, which is half of the 1250 needed. The gold is the server's present
    // amount, so the reply leaves the balance as it was.
    wire.replyOnce(
        "equip_levelUp", fmt::format(R"({{"msg":1005,"nowId":{},"nowExp":675,"nowCash":{}}})", kWornMove + 1, gold()));
    tap("btn_levelUp");
    tap("defLvUpBtn");
    waitForScreen(Screen::LianhuaFailedAnimation);
    // The request names the item and then the way chosen: "0" goes with the default button.
    EXPECT_THAT(lastArguments("equip_levelUp"), ElementsAre(std::to_string(slot(2)->tid), "0"));
    waitUntilGone(Screen::LianhuaFailedAnimation);
    EXPECT_EQ(textAt("EquipLevelUp/txt_exp"), "675/1250");
    EXPECT_FALSE(isEnabled("btn_levelUp"));
}

TEST_F(RoleJourney, AnotherPlayersCharacterIsReadOnly)
{
    const int64_t rival = makeRival(world());
    enterAs();
    show(Screen::RoleInfoView, rival);
    waitFor(kRivalName);
    EXPECT_EQ(textAt("child_exp/txt_5"), "30");
    // Level 30's row with a sabre, a move, the earth internal and a mirror, and no skill bonus.
    EXPECT_THAT(stats("RoleProperty"), ElementsAre("2390", "390", "134", "164", "9%", "95%", "0%", "6%"));
    EXPECT_TRUE(node("RoleProperty/btn_back")->visible());

    tap("tab_equipment");
    EXPECT_EQ(textAt("RoleEquipment/txt_name"), "ดาบเขี้ยวเสือ(Lv4)");
    EXPECT_FALSE(find("btn_change"));
    EXPECT_FALSE(find("btn_refine"));
    tap(slot(1)); // empty
    // An absence proves something only once the tap has had time to take effect; without settling,
    // the check could pass before a panel opens.
    settle();
    EXPECT_FALSE(find("changeEquip"));
    EXPECT_EQ(sent("equip_toggleEquip"), 0);
    tap("RoleEquipment/btn_back");
    waitForScreen(Screen::HomeView);

    // A picture's name from the server is a bare file name, or the default portrait stands in.
    const auto portraitFor = [this, rival](const char* avatar) {
        // Scripts a character with the given avatar, opens it and returns the picture's name
        // without its folders. When the source holds no slash, rfind gives npos, and npos + 1
        // wraps to 0, so the whole name is returned. Going back home makes the next call open the
        // screen anew.
        wire.replyOnce("player_getInfoById",
            Value::object({{"info", Value::object({{"name", "x"}, {"level", "3"}, {"avatar", avatar}})},
                              {"equips", Value::array()}})
                .json());
        show(Screen::RoleInfoView, rival);
        settle();
        const std::string source = node<Picture>("RoleProperty/portrait")->source();
        show(Screen::HomeView);
        return source.substr(source.rfind('/') + 1);
    };
    EXPECT_EQ(portraitFor("girl_2.png"), "girl_2.png");
    // Had the given path been used, the helper would have returned "key.png", so the comparison
    // does tell the two cases apart.
    EXPECT_EQ(portraitFor("../../secrets/key.png"), Player::kDefaultAvatar);
}

TEST_F(RoleJourney, AWinThatLevelsTheRoleShowsOnTheScreen)
{
    enterAs("pupil", [](Call& call) {
        const Value& task = call.tables.row("adventure_task", 900001);
        // The first task is entered and ended on the server so that the player can go straight to
        // 900002. The experience is left one point short of level 2, so whatever the win gives is
        // enough to raise the role.
        server::Campaign(call).enter(task["roundId"].toInt(), task["diffiLev"].toInt());
        server::Campaign(call).endTask(task);
        Role(call).addExp(Role(call).expToNextLevel() - 1);
    });
    tap(MenuBar::adventure);
    waitForScreen(Screen::AdventureScene);
    tap("task_900002");
    readTalk(*this);
    tap("btn_fight");
    watchBattle(*this);
    waitForScreen(Screen::RoleLvUpBox);
    // The level-up box comes before the result can be left, so it is closed first.
    tap("RoleLvUpBox/btn_ok");
    leaveResult(*this);
    show(Screen::RoleInfoView);
    waitFor("pupil");
    EXPECT_EQ(textAt("child_exp/txt_5"), "2");
    EXPECT_EQ(stats("RoleProperty")[0], "450"); // level 2's 410 and the internal's 40
}

TEST_F(RoleJourney, ClaimsADailyAndAGrowthAchievementWithAHeroReveal)
{
    enterAs();
    // The day's first login, and the growth chains of the role's level and of the heroes gathered.
    waitUntil([this] { return find("bottom/child_12/child_14") != nullptr; }, "the badge");
    // Read before anything is claimed, as the base for the last check. The wait above matters,
    // since the node must exist and hold a number for stoi.
    const int badge = std::stoi(textAt("bottom/child_12/child_14"));
    EXPECT_GE(badge, 3);
    tap("bottom/child_16");
    waitForScreen(Screen::AchieveView);
    waitFor("เข้าสู่ยุทธภพวันนี้");
    EXPECT_EQ(textAt("badge_1/txt_count"), "1");
    tap("getBtn");
    waitFor(getLang("functions.achieve.AchieveItem_0"));
    settle();
    // The one daily reward was claimed, and a count of nothing takes the badge away instead of
    // showing 0.
    EXPECT_FALSE(find("badge_1"));
    EXPECT_FALSE(sees("เข้าสู่ยุทธภพวันนี้"));

    tap("b_2");
    waitFor("ยกระดับตัวละครถึงเลเวล 3");
    tap("getBtn"); // 30 gold, and the next row asks for level 5
    waitFor("ยกระดับตัวละครถึงเลเวล 5");
    tap("getBtn"); // a hero already owned, given as cards; the next row is claimable at once
    waitForScreen(Screen::ComposeAnimation);
    waitForScreen(Screen::HeroCardPanel);
    tap("HeroCardPanel/bg_ok");
    waitFor("ยกระดับตัวละครถึงเลเวล 10");

    show(Screen::HomeView);
    settle();
    // The number falls by 1 although three rewards were claimed. The daily one is gone, while each
    // claim in the level chain, 3 and then 5, brought up another row that can be claimed, so the
    // chain still counts.
    EXPECT_EQ(textAt("bottom/child_12/child_14"), std::to_string(badge - 1));
}

TEST_F(RoleJourney, TheGuideToEquipmentCanBeFollowed)
{
    enterAs("pupil");
    onServer([](Call& call) { reachLevel(call, ViewUnlockManager::ROLE_LEVEL_UNLOCK_EQUIP); });
    // The level was raised on the server alone, so the client's player is refreshed before the
    // unlock is asked for.
    ManagerPlayer::refreshPlayerData();
    // The unlock comes while the home screen is on show already; its box shows it afresh for the next step.
    show(Screen::HomeView);
    Global::isRoleLevelUp = true;
    ViewUnlockManager::instance().unlockByRoleLevel();
    // Wears one of the two moves that the guide gives, feeds it the other and raises it.
    followGuide(*this, 3001, 3018);
    std::vector<int> moves;
    onServer([&moves](Call& call) {
        for (const Equip& item : Equipment(call).all()) {
            if (item.type == 2)
                moves.push_back(item.equipId * 10 + item.slot);
        }
    });
    EXPECT_THAT(moves, ElementsAre((kMove + 1) * 10 + 2));
}

TEST_F(RoleJourney, ARebuildTakesOffEveryRowAndNoRowKeepsAnOldPicture)
{
    enterAs();
    // Builds an achievement as the positional array that the client reads: the id comes first, the
    // reward fifth, the title seventh and the type last. The title "row N" is what the checks look
    // for.
    const auto row = [](int id, int type, const char* reward) {
        return Value::array({id, 0, 0, 1, reward, "caption", "row " + std::to_string(id), type});
    };
    wire.replyOnce("achievement_getAllDaily",
        Value::object(
            {{"dailyCount", "0"}, {"normalCount", "2"},
                {"list", Value::array({row(1, 4, "coin#100;obj#202000#1"), row(2, 4, "card#3"), row(0, 5, "cash#1")})}})
            .json());
    show(Screen::AchieveView);
    waitFor("row 2");
    EXPECT_FALSE(find("badge_1"));
    EXPECT_EQ(textAt("badge_2/txt_count"), "2");
    // Three rows were sent, but the one of type 5 does not count among the children of this list,
    // which holds the two of type 4.
    EXPECT_EQ(node<Sprite>("AchieveView/list")->children().size(), 2U);
    EXPECT_TRUE(sees("X100")); // the coins, not the item
    EXPECT_TRUE(sees("X3"));

    // Leaving for the home screen and coming back makes the view ask again, so this reply must be
    // in place before. Its row has an empty reward, so it has no picture of its own to cover one
    // left from the earlier rows; a leftover would show as X100 or X3.
    wire.replyOnce("achievement_getAllDaily",
        Value::object({{"dailyCount", "0"}, {"normalCount", "0"}, {"list", Value::array({row(3, 4, "")})}}).json());
    show(Screen::HomeView);
    show(Screen::AchieveView);
    waitFor("row 3");
    EXPECT_FALSE(sees("row 1"));
    EXPECT_FALSE(sees("row 2"));
    EXPECT_EQ(node<Sprite>("AchieveView/list")->children().size(), 1U);
    EXPECT_FALSE(sees("X100"));
    EXPECT_FALSE(sees("X3"));
}
} // namespace

} // namespace vaq::test

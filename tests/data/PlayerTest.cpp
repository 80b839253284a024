/*
 * Checks the player's own record: recovery over time, refresh, login, equipment, bag and rewards.
 * Replies are prepared on the test server, a manager asks for them, settle() lets the traffic
 * finish, and the result is read from player or a manager's static members. Requests wait for one
 * another, so two tests stall one to build a queue behind it and see which asks share a request.
 * Rewards start from a text instead: IncomeManager applies it to the player, and a level gained
 * that way asks for the record again.
 */
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/NeedPropManager.h"
#include "data/manager/ManagerAdventure.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerPlayer.h"
#include "data/manager/ManagerProp.h"
#include "platform/Clock.h"
#include "tests/data/DataFixture.h"

#include <fmt/format.h>

namespace vaq::test {
namespace {
using testing::ElementsAre;

class PlayerState : public DataFixture {
protected:
    PlayerState()
    {
        // Level 1 caps sp at 12. Level 3 is the last row, so a player who reaches it has no next
        // level to look up.
        loadTables(R"({"rolelevel": [{"id": 100001, "level": 1, "sp": 12, "ep": 5},
                {"id": 100002, "level": 2, "needExp": 10}, {"id": 100003, "level": 3, "needExp": 20, "hp": 33}],
            "prop": [{"id": 200001, "name": "pill", "icon": "pill.png"}, {"id": 201001, "type": 1}],
            "skill": [{"id": 1, "level": 2, "type": 2, "hpAdt": 5.9}, {"id": 2, "level": 1, "type": 1, "hpAdt": 50}],
            "equipment": [{"id": 1600001, "type": 3, "hp": 10, "fiveElem": 4, "quality": 2, "skillId": "1,2"},
                {"id": 1600002, "type": 1, "hp": 100, "skillId": "2,1", "comment": "b", "comment2": "a"}]})");
    }
};

TEST_F(PlayerState, StaminaRecoversInWholePeriods)
{
    struct Case {
        int sp, period, elapsed, recovered, moved;
    };
    // Only whole periods count, and the time moves by just those: 1000 / 360 gives 2 points and
    // 720, so the remaining 280 still count towards the next point. The cap cuts points but not
    // time: 11 gains one of three, yet the time moves by 1080. A full player or a period of 0
    // changes nothing.
    const Case cases[]{{9, 360, 1000, 11, 720}, {11, 360, 1100, 12, 1080}, {5, 360, 360, 6, 360}, {5, 360, 359, 5, 0},
        {12, 360, 9000, 12, 0}, {5, 0, 9000, 5, 0}};
    for (const Case& each : cases) {
        const int64_t start = Clock::epoch() - each.elapsed;
        player.sp = each.sp;
        player.recoverSpTime = each.period;
        player.lastSpRecover = start;
        EXPECT_EQ(player.recoverSp(), each.moved != 0);
        EXPECT_EQ(player.sp, each.recovered);
        EXPECT_EQ(player.lastSpRecover - start, each.moved);
    }
    player.level = 99;
    EXPECT_FALSE(player.recoverSp());
}

TEST_F(PlayerState, HornsStartRecoveringWhenTheFirstIsSpent)
{
    player.horn = player.maxHorn = 2;
    player.recoverHornTime = 1000;
    const int64_t spentAt = Clock::epoch();
    EXPECT_TRUE(player.costHorn(1));
    // The recovery period outlasts this pause, so no horn returns and the third spend is refused.
    // The second spend must not restart the recovery that the first one began.
    wait(500);
    EXPECT_TRUE(player.costHorn(1));
    EXPECT_FALSE(player.costHorn(1));
    EXPECT_EQ(player.lastHornRecover, spentAt);
}

TEST_F(PlayerState, ARefreshFillsTheRecordAndPassesOnNewsAndPaidOrders)
{
    struct Charges : DefaultController {
        std::string seen;
        void onChargeRequest(const std::string& order, const std::string&, double amount, const std::string& currency,
            double gold, const std::string& type) override
        {
            seen += fmt::format("{} {} {} {} {}", order, amount, currency, gold, type);
        }
    };
    const auto charges = make<Charges>();
    Config::controller = charges;
    std::vector<std::string> news;
    ManagerPlayer::newsReceived.connect([&](const std::string& text) { news.push_back(text); });
    player.mailCount = 3;
    // One reply carries two messages: the record, with numbers as text and a coin count beyond 32
    // bits, and a paid order. The order's money of 650 is passed on as 6.5 and its gold as 65,
    // with platformId as the type. mailCount is left out, so the 3 set above has to survive.
    server.replyOnce("player_getInfo", R"([{"msg": 201, "info": {"level": "3", "coin": 5000000000, "championRoom": "2"},
        "lastEventTime": 77, "events": ["hello"]}, {"msg": 2205, "list": [{"orderId": "o1", "money": 650, "platformId": 402}]}])");
    ManagerPlayer::refreshPlayerData(count);
    settle();
    EXPECT_EQ(Service::lastGetTime, 77);
    EXPECT_THAT(news, ElementsAre("", "hello"));
    EXPECT_EQ(charges->seen, "o1 6.5 CNY 65 402");

    ManagerPlayer::refreshPlayerData(count); // answered with no record
    settle();
    EXPECT_EQ(calledBack, 2);
    EXPECT_EQ(std::tuple(player.hp, player.maxExp, player.coin, player.championRoom, player.mailCount, player.avatar),
        std::tuple(33, -1, 5'000'000'000, 2, 3, "boy_1.png"));
}

// A server that cannot read the player's bag or heroes just now leaves out what needs them: what was held stays.
TEST_F(PlayerState, WhatTheRecordLeavesOutIsKeptAsItWasHeld)
{
    player.fromJSON(Value::parse(R"({"fightPosition": 2, "metalPoint": 150, "earthPoint": 0, "maxProtection": 3,
        "nowProtection": 1})")
                        .value());
    player.fromJSON(Value::parse(R"({"level": 4})").value());
    EXPECT_EQ(std::tuple(player.fightPosition, player.metalPoint, player.earthPoint, player.maxProtection,
                  player.nowProtection),
        std::tuple(2, 150.0, 0.0, 3, 1));
    // A zero that is sent does overwrite: metalPoint falls from 150 to 0 here, while leaving the
    // field out kept it.
    player.fromJSON(
        Value::parse(R"({"fightPosition": 1, "metalPoint": 0, "maxProtection": 4, "nowProtection": 4})").value());
    EXPECT_EQ(std::tuple(player.fightPosition, player.metalPoint, player.maxProtection, player.nowProtection),
        std::tuple(1, 0.0, 4, 4));
}

TEST_F(PlayerState, AsksForTheRecordJoinTheRefreshThatWaitsToBeSent)
{
    std::string levels = R"({"rolelevel": [{"id": 100001, "level": 1})";
    for (int level = 2; level <= 60; ++level)
        levels += fmt::format(R"(, {{"id": {}, "level": {}, "needExp": 1000}})", 100000 + level, level);
    loadTables(levels + "]}");
    std::vector<std::string> news;
    ManagerPlayer::newsReceived.connect([&](const std::string& text) { news.push_back(text); });

    // While this request is stalled, the job list and the refresh after it queue up. The job
    // callback runs when that refresh is already waiting, which is why the asks made inside it can
    // join. The stalled request cannot be joined, because it has been sent.
    server.stallOnce("player_getInfo");
    ManagerPlayer::refreshPlayerData(count); // on its way
    settle();
    Service::Instance().job_info([&](const std::string&) {
        // The largest int is far more than the 59,000 that levels 2 to 60 need, so the player
        // stops at the last row.
        IncomeManager::sendIncome("exp#2147483647"); // 59 levels, each asking for the record
        ManagerPlayer::refreshPlayerData(count);
    });
    ManagerPlayer::refreshPlayerData(count); // waits behind the job list, and the others join it
    server.release("[]");
    settle();
    EXPECT_EQ(player.level, 60);
    EXPECT_EQ(sent("player_getInfo"), 2u);
    EXPECT_EQ(calledBack, 3);
    // 59 level-ups plus the test's own three refreshes make 62.
    EXPECT_EQ(news, std::vector<std::string>(62, "")); // an empty text for each ask, joined or not
    EXPECT_THAT(views->take(), ElementsAre("addPopUp RoleLvUpBox"));
}

// A refresh that a later request (a purchase) waits behind would bring a record from before it.
TEST_F(PlayerState, AnAskForTheRecordJoinsNoRefreshThatALaterRequestWaitsBehind)
{
    server.stallOnce("job_info");
    Service::Instance().job_info({});
    settle();
    // Still unsent when the last ask comes, but by then the purchase is queued after it.
    ManagerPlayer::refreshPlayerData(count);
    Service::Instance().shop_buyItem({}, 7, 1, 1);
    ManagerPlayer::refreshPlayerData(count);
    server.release("[]");
    settle();
    std::vector<std::string> methods;
    for (const auto& request : server.requests())
        methods.push_back(request.method);
    EXPECT_THAT(methods, ElementsAre("job_info", "player_getInfo", "shop_buy", "player_getInfo"));
    EXPECT_EQ(calledBack, 2);
}

TEST_F(PlayerState, AnotherPlayersLoginStartsWithNothingOfTheLast)
{
    ManagerPlayer::initPlayer(json(R"({"playerid": 1, "sessionid": "a"})"));
    player.coin = 9;
    ManagerProp::sendProp(200001, 1);
    ManagerHero::refreshOneHero(json(R"({"championId": 600001})"));
    // Both flags are lowered first, so the check below shows that the second login raises them.
    ManagerHero::isHeroDataDirty = ManagerAdventure::isAdvChaptersDirty = false;
    IncomeManager::pushInocome(make<Income>());

    ManagerPlayer::initPlayer(
        json(R"({"playerid": 2, "sessionid": "b", "zone": 2, "initinfo": 1, "pinfo": {"level": 2}})"));
    EXPECT_EQ(std::tuple(Global::playerID, Global::session, Global::zone, Global::isInit, Global::playerLevel),
        std::tuple(2, "b", 2, 1, 2));
    EXPECT_EQ(player.coin + ManagerProp::playerProp.size() + ManagerHero::playerHero.size(), 0);
    EXPECT_TRUE(ManagerHero::isHeroDataDirty && ManagerAdventure::isAdvChaptersDirty);
    EXPECT_FALSE(IncomeManager::popIncome());
}

TEST_F(PlayerState, WornEquipmentIsSummedWithItsPassiveSkills)
{
    // Worn pieces give 10 + 100, and skill 1 at level 2 adds 5.9, cut to 5, which makes 115. Skill
    // 2 has type 1 and its 50 stays out. The piece with equipIdx -1 is not worn, and 1699999 has
    // no row. The first tid does not fit in 32 bits.
    server.replyOnce("equip_getAll", R"({"msg": 1003, "equips": [
        {"tid": "9000000000", "equipIdx": "5", "type": 3, "equipId": 1600001}, {"tid": 2, "equipIdx": 0, "type": 1, "equipId": 1600002},
        {"tid": 3, "equipIdx": -1, "equipId": 1600002}, {"tid": 4, "equipIdx": 1, "equipId": 1699999}]})");
    ManagerProp::refreshEquipData(count);
    settle();
    EXPECT_EQ(std::tuple(player.equipedHp, player.fiveElem, player.quality), std::tuple(115, 4, 2));
    EXPECT_THAT(player.skillByEquipType.at(1), ElementsAre("2,1"));

    // No second reply was prepared: the list becomes empty, but the sums worked out before it
    // stay, and the callback runs.
    ManagerProp::refreshEquipData(count);
    settle();
    EXPECT_TRUE(player.equipments.empty());
    EXPECT_EQ(std::pair(player.equipedHp, calledBack), std::pair(115, 2));
}

TEST_F(PlayerState, PropsAndBooksAreKeptApart)
{
    server.reply("prop_getAll",
        R"([{"propId": 200001, "num": 3}, {"propId": 201001, "num": 1, "type": 1}, {"propId": 1200001}])");
    server.reply("prop_getCheats", R"([["201001", "4", "1"], {"propId": 201002, "num": 2}])");
    ManagerProp::refreshBagData();
    ManagerProp::refreshBookData();
    settle();
    // The book list gives 4, and these 2 make 6; the 1 from the bag's reply is not added. Neither
    // the book nor 1200001 may appear among the props.
    ManagerProp::sendProp(201001, 2);
    ManagerProp::sendProp(1200001, 2);
    EXPECT_THAT(ManagerProp::playerProp.keys(), ElementsAre(200001));
    EXPECT_EQ(std::pair(ManagerProp::playerBook.at(201001)->num, ManagerProp::playerBook.at(201001)->protecting),
        std::pair(6, 1));
    // The last number is what the player holds among the props, so the six books of 201001 count
    // as 0.
    EXPECT_THAT(
        NeedPropManager::getObjs("200001,5;201001,1"), ElementsAre(PropNeed{200001, 5, 3}, PropNeed{201001, 1, 0}));
    // Three less two leaves one. Taking that last one removes the entry, and the call then returns
    // nothing.
    EXPECT_EQ(ManagerProp::deleteProp(200001, 2)->num, 1);
    EXPECT_FALSE(ManagerProp::deleteProp(200001, 1));
    EXPECT_EQ(ManagerProp::playerProp.size(), 0);
}

TEST_F(PlayerState, ARewardTextIsReadUpToItsFirstUnknownEntry)
{
    // Spaces around names and a closing semicolon are accepted, and repeated names add up: 1 + 2 =
    // 3. An unreadable amount counts as 0. Reading stops at an unknown name and also at an empty
    // entry, so the cash after ";;" is lost.
    const std::tuple<const char*, int, int> cases[]{{"", 0, 0}, {"coin #100; cash #3;", 100, 3},
        {"coin#1;coin#2;cash#x", 3, 0}, {"coin#100;xyz#5;cash#3", 100, 0}, {"coin#100;;cash#3", 100, 0},
        {"coin", 0, 0}};
    for (const auto& [text, coin, cash] : cases) {
        const auto income = IncomeManager::unpackIncome(text);
        EXPECT_EQ(std::pair(income->coin, income->cash), std::pair(coin, cash)) << text;
    }
    // The count defaults to 1, and heroes share the list with objects.
    EXPECT_THAT(IncomeManager::unpackIncome("obj#200001;hero#600001#2")->obj,
        ElementsAre(Income::Item{200001, 1}, Income::Item{600001, 2}));
}

TEST_F(PlayerState, ARewardIsShownAndApplied)
{
    const char* reward = "exp#35;coin#5;card#2;obj#200001#3;obj#1600002;obj#300001;sp#4";
    std::vector<std::string> shown;
    for (const ItemInfo& entry : IncomeManager::getIncomeArray(reward))
        shown.push_back(fmt::format("{} {} q{}", entry.url, entry.num, entry.quality));
    // Objects come first in the order of the text, then card, coin and stamina; exp is not listed.
    // An object without an icon of its own falls back to qiuchuji.png.
    EXPECT_THAT(shown,
        ElementsAre("pill.png 3 q1", "qiuchuji.png 1 q0", "qiuchuji.png 1 q0", "card.png 2 q1", "coin.png 5 q1",
            "tiliicon.png 4 q1"));
    EXPECT_EQ(IncomeManager::getInfoById(1600002).comment, "a\nb");
    // Coins lead whatever their place in the text, sp is left out, and two entries for the same
    // object stay on separate lines.
    EXPECT_EQ(IncomeManager::convert("obj#200001#3;sp#1;coin#5;obj#200001"),
        getLang("manager.IncomeManager_18") + "5\npill×3\npill×1");

    // Of the 35 exp, 10 reach level 2 and 20 reach level 3, which leaves 5. Each level asks for
    // the record, but a single box is shown.
    IncomeManager::sendIncome(reward);
    settle();
    EXPECT_EQ(std::tuple(player.level, player.exp, player.maxExp, player.coin, player.recruitCard, player.sp),
        std::tuple(3, 5, 0, 5, 2, 0));
    EXPECT_EQ(ManagerProp::playerProp.at(200001)->num, 3);
    EXPECT_EQ(sent("player_getInfo"), 2u);
    EXPECT_THAT(views->take(), ElementsAre("addPopUp RoleLvUpBox"));
}

} // namespace
} // namespace vaq::test

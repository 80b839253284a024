/*
 * Checks the text that Service calls put on the wire: the method name, usually the player's id and
 * session, then the arguments, all joined by ~. A SENDS line runs one operation, lets it reach the
 * test server through sent() and compares the last query received, so each operation needs its own
 * line. The other tests cover the escaping of values, the state a queued request carries and the
 * signals raised during a campaign call.
 */
#include "core/Service.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "platform/Clock.h"
#include "tests/support/BareClient.h"

#include <gmock/gmock.h>

namespace vaq::test {
namespace {

struct ServiceTest : testing::Test, BareClient {
    /// The last query without "method=" and the flag, and with "@" for the player's id and session.
    std::string sent()
    {
        settle();
        methods.insert(server.requests().back().method);
        const std::string query = split(server.requests().back().query, "&flag=")[0];
        // Only the first match is replaced: method=vip_getPrize~42~kSession~1 becomes
        // vip_getPrize~@~1. A query with another id or session keeps its raw text and fails the
        // comparison, so the @ is itself a check.
        return replaceFirst(replaceFirst(query, "method=", ""), "42~" + std::string(kSession), "@");
    }

    Service& service = Service::Instance();
    // A set, so a method sent twice, as account_login is, counts once toward the total at the end
    // of the method test.
    std::set<std::string> methods;
};

// The comma operator finishes the operation before sent() runs. The inner parentheses are needed,
// or EXPECT_EQ would take that comma as the end of its first argument.
#define SENDS(operation, wire) EXPECT_EQ((service.operation, sent()), wire)

TEST_F(ServiceTest, EveryMethodHasItsWireText)
{
    // No caller below passes 402, so finding it as the last field of recharge_ios_payCheck,
    // google_billin_pay and recharge_ios_getInfo shows that it is read from Config.
    Config::iOSPlatformID = 402;

    // Those for which the facade fills in or converts something.
    SENDS(account_register({}, "a", "b", ""), "account_register~a~b~-1~");
    // The account calls carry no player id or session, hence no @. The two arguments left out
    // still take their places as empty fields, which gives the closing ~~.
    SENDS(account_login({}, "a", "b"), "account_login~a~b~~");
    SENDS(account_login({}, "a", "b", "c", "d"), "account_login~a~b~c~d");
    // More than 32 bits can hold, so an id narrowed on the way would come out as another number.
    SENDS(player_getInfoById(10000000001, {}), "player_getInfoById~@~10000000001");
    SENDS(player_getInfo({}), "player_getInfo~@~0");
    SENDS(event_get(1767589200000, {}), "event_get~@~1767589200000");
    SENDS(recharge_getNewestOrderID({}, 1767589200000), "recharge_getNewestOrderID~@~1767589200000");
    SENDS(recharge_ios_payCheck({}, "a"), "recharge_ios_payCheck~@~a~402");
    SENDS(google_billin_pay({}, "a", "b"), "google_billin_pay~@~a~b~402");
    SENDS(equip_levelUp({}, 7, true), "equip_levelUp~@~7~1");
    SENDS(equip_levelUp({}, 7, false), "equip_levelUp~@~7~0");
    SENDS(activ_kingTrove_info({}), "activ_kingTrove_info~@~0");
    // What a left-out argument becomes depends on the method: activ_kingTrove_info sends 0,
    // ki_strengthen sends -1 twice and chat_getMsg an empty field. The comma in "2,3" is data and
    // stays as it is.
    SENDS(ki_strengthen({}, 1, "2,3", 0), "ki_strengthen~@~1~2,3~0~-1~-1");
    SENDS(chat_getMsg({}, 1), "chat_getMsg~@~1~");
    SENDS(pay_detail({}), "recharge_getInfo~@");
    // Switches pay_detail to another wire method, which also carries the platform id. The setting
    // stays on for the rest of this test.
    Config::isAppRecharge = true;
    SENDS(pay_detail({}), "recharge_ios_getInfo~@~402");

    // The two without an operation; an extra argument is dropped, a missing one sent empty.
    IOManager::http->call("equip_exchange", {}, {"42", kSession, "1", "extra"});
    // http->call goes past the facade, so id and session are passed by hand. The number of fields
    // is fixed per method: four arguments for equip_exchange go out as three, five for
    // korea_tstore_pay as six with the last one empty.
    EXPECT_EQ(sent(), "equip_exchange~@~1");
    IOManager::http->call("korea_tstore_pay", {}, {"42", kSession, "a", "b", "c"});
    EXPECT_EQ(sent(), "korea_tstore_pay~@~a~b~c~");

    // From here on arguments pass through in call order. Differing values within a line would show
    // two of them swapped.
    SENDS(player_changeNameAvatar({}, "a", "b", 3), "player_changeNameAvatar~@~a~b~3");
    SENDS(player_status({}), "player_status~@");
    SENDS(system_funcUnlock({}, "a"), "system_funcUnlock~@~a");
    SENDS(system_notice({}), "system_notice~@");
    SENDS(guide_rigidRecord({}, 1), "guide_rigidRecord~@~1");
    SENDS(champion_getActives({}), "champion_getActives~@");
    SENDS(champion_getAll({}), "champion_getAll~@");
    SENDS(champion_getBySkinId({}, 1), "champion_getBySkinId~@~1");
    SENDS(champion_practice({}, 1, 2, 3), "champion_practice~@~1~2~3");
    SENDS(champion_practiceComplete({}, 1), "champion_practiceComplete~@~1");
    SENDS(champion_resetState({}, 1), "champion_resetState~@~1");
    SENDS(champion_toggleActive({}, "a", 2), "champion_toggleActive~@~a~2");
    SENDS(champion_buyRoom({}), "champion_buyRoom~@");
    SENDS(champion_fastPractice({}, 1, 2), "champion_fastPractice~@~1~2");
    SENDS(champion_toggleSkin({}, 1), "champion_toggleSkin~@~1");
    SENDS(champion_fullExp({}, 1), "champion_fullExp~@~1");
    SENDS(champion_skillLvUp({}, 1, 2, 3), "champion_skillLvUp~@~1~2~3");
    SENDS(champion_levelUpStair({}, 1), "champion_levelUpStair~@~1");
    SENDS(champion_unlockKiHole({}, 1), "champion_unlockKiHole~@~1");
    SENDS(champion_equipKi({}, 1, 2, 3), "champion_equipKi~@~1~2~3");
    SENDS(champion_getTeamInfo({}), "champion_getTeamInfo~@");
    SENDS(prop_getCheats({}), "prop_getCheats~@");
    SENDS(prop_protect({}, 1), "prop_protect~@~1");
    SENDS(prop_getEquip({}), "prop_getEquip~@");
    SENDS(prop_getMaterial({}), "prop_getMaterial~@");
    SENDS(prop_getKis({}), "prop_getKis~@");
    SENDS(prop_getAll({}), "prop_getAll~@");
    SENDS(prop_sell({}, 1, 2), "prop_sell~@~1~2");
    SENDS(prop_use({}, 1), "prop_use~@~1");
    SENDS(prop_getSupplyProp({}), "prop_getSupplyProp~@");
    SENDS(equip_getAll({}), "equip_getAll~@");
    SENDS(equip_toggleEquip({}, 1, 2), "equip_toggleEquip~@~1~2");
    SENDS(equip_compose({}, 1, "b"), "equip_compose~@~1~b");
    SENDS(ki_compose({}, 1, "b"), "ki_compose~@~1~b");
    SENDS(ki_condense({}), "ki_condense~@");
    SENDS(ki_levelUp({}, 1, 2), "ki_levelUp~@~1~2");
    SENDS(adv_chapterList({}), "adv_chapterList~@");
    // The wire name has an Ex that the operation lacks; renaming the operation must leave the wire
    // text alone.
    SENDS(adv_roundList({}, 1), "adv_roundListEx~@~1");
    SENDS(adv_startTask({}, 1), "adv_startTask~@~1");
    SENDS(adv_deployTask({}, 1, 2), "adv_deployTask~@~1~2");
    SENDS(adv_giveupTask({}, 1), "adv_giveupTask~@~1");
    SENDS(adv_finishTask({}, 1), "adv_finishTask~@~1");
    SENDS(adv_chooseChamp({}, 1, 2), "adv_chooseChamp~@~1~2");
    SENDS(adv_storyConfig({}, 1), "adv_storyConfig~@~1");
    SENDS(adv_repairFightPosition({}), "adv_repairFightPosition~@");
    SENDS(adv_curRound({}), "adv_curRound~@");
    SENDS(adv_startRound({}, 1, 2), "adv_startRound~@~1~2");
    SENDS(adv_giveupRound({}, 1, 2), "adv_giveupRound~@~1~2");
    SENDS(adv_finishRound({}), "adv_finishRound~@");
    SENDS(lottery_prizeList({}, 1), "lottery_prizeList~@~1");
    SENDS(lottery_getPrize({}, 1, 2, 3), "lottery_getPrize~@~1~2~3");
    SENDS(lottery_end({}, 1, 2), "lottery_end~@~1~2");
    SENDS(fight_snatch({}, 1, 2), "fight_snatch~@~1~2");
    SENDS(fight_arena({}), "fight_arena~@");
    SENDS(fight_newArena({}, 1), "fight_newArena~@~1");
    SENDS(fight_supply({}, 1, 2), "fight_supply~@~1~2");
    SENDS(arena_getInfo({}), "arena_getInfo~@");
    SENDS(arena_getHistory({}), "arena_getHistory~@");
    SENDS(arena_getHistoryDetail({}, 1), "arena_getHistoryDetail~@~1");
    SENDS(arena_getTops({}), "arena_getTops~@");
    SENDS(arena_toggleActiveChampion({}, 1, "b"), "arena_toggleActiveChampion~@~1~b");
    SENDS(arena_getPrizes({}), "arena_getPrizes~@");
    SENDS(arena_receivePrize({}, 1), "arena_receivePrize~@~1");
    SENDS(newarena_getInfo({}), "newarena_getInfo~@");
    SENDS(newarena_toggleActiveChampion({}, 1, "b"), "newarena_toggleActiveChampion~@~1~b");
    SENDS(newarena_getPrizes({}), "newarena_getPrizes~@");
    SENDS(newarena_receivePrize({}, 1), "newarena_receivePrize~@~1");
    SENDS(newarena_getScore({}), "newarena_getScore~@");
    SENDS(snatch_getTarget({}, 1), "snatch_getTarget~@~1");
    SENDS(snatch_exchangeStar({}), "snatch_exchangeStar~@");
    SENDS(snatch_getStar({}), "snatch_getStar~@");
    SENDS(snatch_getRecords({}), "snatch_getRecords~@");
    SENDS(battle_getWinnerInfo({}), "battle_getWinnerInfo~@");
    SENDS(battle_getBattleInfo({}, 1), "battle_getBattleInfo~@~1");
    SENDS(battle_betPlayer({}, 1, 2), "battle_betPlayer~@~1~2");
    SENDS(battle_getBetInfo({}), "battle_getBetInfo~@");
    SENDS(battle_getFightLog({}, 1, 2), "battle_getFightLog~@~1~2");
    SENDS(battle_getFighterInfo({}, 1), "battle_getFighterInfo~@~1");
    SENDS(shop_buyItem({}, 1, 2, 3), "shop_buy~@~1~2~3");
    SENDS(shop_getList({}), "shop_getList~@");
    SENDS(shop_buySpecific({}, 1, 2, 3), "shop_buySpecific~@~1~2~3");
    SENDS(shop_buyHeroSpecific({}, 1, 2, 3), "shop_buyHeroSpecific~@~1~2~3");
    SENDS(shop_heroToken_buy({}, 1, 2), "shop_heroToken_buy~@~1~2");
    SENDS(quickbuy_buyOther({}, 1), "quickbuy_buyOther~@~1");
    SENDS(quickbuy_buy({}, "a", 2), "quickbuy_buy~@~a~2");
    SENDS(quickbuy_buyNumeric({}, 1), "quickbuy_buyNumeric~@~1");
    SENDS(vip_getList({}), "vip_getList~@");
    SENDS(vip_getPrize({}, 1), "vip_getPrize~@~1");
    // The last argument is the one that the masking test in WebServiceTest expects as *** in
    // traces and the log, so its position matters there too.
    SENDS(chat_createRoom({}, "a", "b", 3, "d"), "chat_createRoom~@~a~b~3~d");
    SENDS(chat_getRooms({}), "chat_getRooms~@");
    SENDS(chat_joinRoom({}, 1), "chat_joinRoom~@~1");
    SENDS(chat_exitRoom({}, 1), "chat_exitRoom~@~1");
    SENDS(chat_sendMsg({}, 1, "b"), "chat_sendMsg~@~1~b");
    SENDS(mail_getList({}), "mail_getList~@");
    SENDS(mail_recordReaded({}, 1), "mail_recordReaded~@~1");
    SENDS(mail_delete({}, "a"), "mail_delete~@~a");
    SENDS(mail_getPrize({}, 1), "mail_getPrize~@~1");
    SENDS(meet_enterMap({}, 1), "meet_enterMap~@~1");
    SENDS(meet_getMapList({}), "meet_getMapList~@");
    SENDS(meet_getPlayerMeet({}), "meet_getPlayerMeet~@");
    SENDS(meet_startMove({}, 1, 2), "meet_startMove~@~1~2");
    SENDS(meet_exitMap({}), "meet_exitMap~@");
    SENDS(meet_processEvent({}, 1, 2), "meet_processEvent~@~1~2");
    SENDS(meet_buyDice({}, 1, 2), "meet_buyDice~@~1~2");
    SENDS(job_info({}), "job_info~@");
    SENDS(job_finish({}, 1), "job_finish~@~1");
    SENDS(job_start({}, 1, "b", 3), "job_start~@~1~b~3");
    SENDS(job_stop({}, 1), "job_stop~@~1");
    SENDS(job_unlock({}, 1), "job_unlock~@~1");
    SENDS(job_finishBatch({}), "job_finishBatch~@");
    // From here to secondKill_buy, several operations are sent under another name, with an activ_
    // prefix that the caller does not see.
    SENDS(activity_getList({}), "activ_info~@");
    SENDS(costCash_getInfo({}), "activ_costCash_getInfo~@");
    SENDS(rebate_getInfo({}), "activ_rebate_getInfo~@");
    SENDS(rebate_getPrize({}, 1), "activ_rebate_getPrize~@~1");
    SENDS(activ_single_getInfo({}), "activ_single_getInfo~@");
    SENDS(activ_single_getPrize({}), "activ_single_getPrize~@");
    SENDS(activ_christmas_getInfo({}), "activ_christmas_getInfo~@");
    SENDS(activ_christmas_getPrize({}), "activ_christmas_getPrize~@");
    // moneyTree goes out as coinTree, status as info and income as getIncome. The two cashTree
    // groups rename status and income alike but keep their group names.
    SENDS(moneyTree_plant({}), "activ_coinTree_plant~@");
    SENDS(moneyTree_status({}), "activ_coinTree_info~@");
    SENDS(moneyTree_income({}, 1, 2), "activ_coinTree_getIncome~@~1~2");
    SENDS(cashTree_status({}), "activ_cashTree_info~@");
    SENDS(cashTree_income({}, 1, 2), "activ_cashTree_getIncome~@~1~2");
    SENDS(cashTreeCms_status({}), "activ_cashTreeCms_info~@");
    SENDS(cashTreeCms_income({}, 1, 2), "activ_cashTreeCms_getIncome~@~1~2");
    SENDS(cashTreeCms_buy({}), "activ_cashTreeCms_buy~@");
    SENDS(secondKill_getInfo({}), "activ_buy_getInfo~@");
    SENDS(secondKill_buy({}, 1), "activ_buy_use~@~1");
    SENDS(activ_tigerMachine_getInfo({}), "activ_tigerMachine_getInfo~@");
    SENDS(activ_tigerMachine_use({}, 1), "activ_tigerMachine_use~@~1");
    SENDS(activ_levelRank_list({}), "activ_levelRank_list~@");
    SENDS(activ_levelRank_config({}), "activ_levelRank_config~@");
    SENDS(activ_wish_getInfo({}), "activ_wish_getInfo~@");
    SENDS(activ_wish_getPrize({}), "activ_wish_getPrize~@");
    SENDS(activ_wish_toggleActiveChampion({}, 1), "activ_wish_toggleActiveChampion~@~1");
    SENDS(activ_goddess_getInfo({}), "activ_goddess_getInfo~@");
    SENDS(activ_goddess_operate({}), "activ_goddess_operate~@");
    SENDS(activ_recharge_getInfo({}), "activ_recharge_getInfo~@");
    SENDS(activ_recharge_getPrize({}, 1), "activ_recharge_getPrize~@~1");
    SENDS(activ_kingTrove_buy({}), "activ_kingTrove_buy~@");
    SENDS(activ_darma_info({}), "activ_darma_info~@");
    SENDS(activ_darma_champInfo({}, 1), "activ_darma_champInfo~@~1");
    SENDS(activ_darma_skillUp({}, 1, 2), "activ_darma_skillUp~@~1~2");
    SENDS(login_getRewardList({}), "login_getRewardList~@");
    SENDS(login_receive({}, 1), "login_receive~@~1");
    SENDS(cdkey_enter({}, "a"), "cdkey_enter~@~a");
    SENDS(task_getInfo({}), "task_getInfo~@");
    SENDS(task_getInfo1({}), "task_getInfo1~@");
    SENDS(task_receive({}, 1), "task_receive~@~1");
    SENDS(task_fastComplete({}, 1), "task_fastComplete~@~1");
    SENDS(task_receiveProgress({}, 1), "task_receiveProgress~@~1");
    SENDS(task_commitProp({}, 1), "task_commitProp~@~1");
    SENDS(achievement_getAll({}), "achievement_getAll~@");
    SENDS(achievement_getPrize({}, 1), "achievement_getPrize~@~1");
    SENDS(achievement_getAllDaily({}), "achievement_getAllDaily~@");

    // methods holds what the server saw, methodArray() what the client knows. A new method
    // therefore needs its entry there, a SENDS line here and both numbers raised.
    EXPECT_EQ(methods.size(), 171u);
    EXPECT_EQ(IOManager::methodArray().size(), 171u);
}

TEST_F(ServiceTest, ValuesCannotBreakTheQuery)
{
    // A raw ~ would add a field and a raw & would start another query parameter, so values are
    // percent-encoded. The lone % becomes %25 here, while the escapes in the last two lines of
    // this test are kept.
    SENDS(cdkey_enter({}, "a b#c%d+e\n"), "cdkey_enter~@~a%20b%23c%25d%2Be%0A");
    SENDS(cdkey_enter({}, "~&"), "cdkey_enter~@~%7E%26");
    // In this call ~ and & are first swapped for the full-width ～ and ＆, whose UTF-8 bytes are EF
    // BD 9E and EF BC 86; cdkey_enter above sends the ASCII characters as %7E and %26.
    SENDS(mail_delete({}, "~&ก"), "mail_delete~@~%EF%BD%9E%EF%BC%86%E0%B8%81");
    // The %20 already in the text is not encoded again, or it would arrive as %2520; the ~ after
    // it is still replaced.
    SENDS(chat_sendMsg({}, 1, "a%20b~"), "chat_sendMsg~@~1~a%20b%EF%BD%9E");
    // The closing 1 is iOSPlatformID: the 402 set in the method test does not carry over to this
    // one.
    SENDS(google_billin_pay({}, "%7B%7D", "a%2B"), "google_billin_pay~@~%7B%7D~a%2B~1");
}

TEST_F(ServiceTest, RequestsCarryTheStateOfTheMomentTheyWereMade)
{
    service.player_getInfo({});
    service.player_getInfo({});
    // Changed while the second call still waits behind the first. Its text must be fixed by then:
    // built when sent, it would hold "later" and no @ would appear.
    Global::session = "later";
    // sent() looks at the second call, which carries the clock's epoch where a first call carries
    // 0.
    EXPECT_EQ(sent(), "player_getInfo~@~" + std::to_string(Clock::epoch()));
}

TEST_F(ServiceTest, CampaignWritesSayWhatIsStaleAtOnce)
{
    std::string stale;
    Service::advProgressChanged.connect([&] { stale += "run "; });
    Service::advRoundFinished.connect([&] { stale += "rounds "; });
    service.adv_curRound({});
    service.adv_chooseChamp({}, 1, 2);
    EXPECT_EQ(stale, "");
    service.adv_startTask({}, 1);
    service.adv_finishRound({});
    // No settle() comes before this, so the signals fire inside the calls and not on a reply.
    // adv_startTask adds "run ", adv_finishRound adds "run " and then "rounds ", while the two
    // calls before them add nothing.
    EXPECT_EQ(stale, "run run rounds ");
}

} // namespace
} // namespace vaq::test

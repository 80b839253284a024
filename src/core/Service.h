// The one typed entry point to the game server: `Service::Instance().prop_use(then(&BagView::onUsed), propId)`.
// An operation adds the player's id and session, queues the request and returns. The callback may be null;
// it is not called when the request fails and is not sent again.
// Each area below has its file of definitions in core/service/; accounts and player records are in Service.cpp.
#pragma once

#include "base/Signal.h"
#include "core/Reply.h"

#include <cstdint>

namespace vaq {

// Gives each request to the game server a typed method. The operations return nothing: an answer
// comes later, as raw text, through the `reply` callback, so code that depends on the result
// belongs there and not after the call. What the class shares is static: the moment up to which
// messages were fetched and the two signals about campaign progress. Many parameters are plain
// Int, so the compiler does not notice two of them swapped; check the order when adding a call.
class Service {
public:
    using Int = int64_t;

    // Created at the first call and kept until the program ends.
    static Service& Instance();

    /// The moment, in milliseconds since 1970, up to which the marquee's messages have been fetched.
    /// `player_getInfo` sends it and then sets it to now; the reply's handler sets it to the server's moment.
    static inline double lastGetTime = 0;

    /// A campaign write was queued, so what is known of the current run is stale.
    static inline Signal<> advProgressChanged;
    /// `adv_finishRound` was queued, so the progress of chapters and rounds is stale too.
    static inline Signal<> advRoundFinished;

    // Accounts
    void account_register(
        const Reply& reply, const std::string& account, const std::string& password, const std::string& username);
    // Sends no player id or session, unlike the requests that go through service::send. The two
    // optional texts are sent even when empty, so the server gets four arguments either way.
    void account_login(const Reply& reply, const std::string& account, const std::string& password,
        const std::string& platformId = "", const std::string& nickName = "");

    // Player, system and guide records
    void player_changeNameAvatar(const Reply& reply, const std::string& name, const std::string& avatar, Int sex);
    // `reply` comes last here and in event_get; the other operations take it first. The id is a
    // double, which holds whole numbers exactly up to 2^53. It is sent after the caller's own id
    // and session.
    void player_getInfoById(double targetId, const Reply& reply);
    // `lastGetTime` is turned into text while the request is being queued, so moving it to the
    // present afterwards does not alter what is sent. Starting from 0, the first call sends 0 and
    // a second sends the moment of the first, unless the reply's handler has set another in
    // between.
    void player_getInfo(const Reply& reply);
    // Sends just the player's id and session, as system_notice does.
    void player_status(const Reply& reply);
    // The guide number is a text here but an Int in guide_rigidRecord; both are sent as text.
    void system_funcUnlock(const Reply& reply, const std::string& guideNum);
    void system_notice(const Reply& reply);
    void guide_rigidRecord(const Reply& reply, Int guideId);
    // The time is the caller's own; `lastGetTime` is neither read nor changed.
    void event_get(double time, const Reply& reply);

    // Heroes
    void champion_getActives(const Reply& reply);
    void champion_getAll(const Reply& reply);
    void champion_getBySkinId(const Reply& reply, Int skinId);
    // `state` comes before `isCost`, and both are Int.
    void champion_practice(const Reply& reply, Int championId, Int state, Int isCost);
    void champion_practiceComplete(const Reply& reply, Int championId);
    void champion_resetState(const Reply& reply, Int championId);
    // The hero's id is a text here, while most hero operations take an Int, so a caller holding
    // the number must convert it.
    void champion_toggleActive(const Reply& reply, const std::string& championId, Int positioin);
    void champion_buyRoom(const Reply& reply);
    void champion_fastPractice(const Reply& reply, Int championId, Int type);
    void champion_toggleSkin(const Reply& reply, Int championId);
    void champion_fullExp(const Reply& reply, Int championId);
    void champion_skillLvUp(const Reply& reply, Int championId, Int skillId, Int isCost);
    void champion_levelUpStair(const Reply& reply, Int championId);
    void champion_unlockKiHole(const Reply& reply, Int championId);
    // Three Ints in a row: hero, ki, then index.
    void champion_equipKi(const Reply& reply, Int championId, Int kiId, Int idx);
    void champion_getTeamInfo(const Reply& reply);

    // Props, equipment and ki
    void prop_getCheats(const Reply& reply);
    void prop_protect(const Reply& reply, Int propId);
    void prop_getEquip(const Reply& reply);
    void prop_getMaterial(const Reply& reply);
    void prop_getKis(const Reply& reply);
    void prop_getAll(const Reply& reply);
    void prop_sell(const Reply& reply, Int propId, Int num);
    void prop_use(const Reply& reply, Int propId);
    void prop_getSupplyProp(const Reply& reply);
    void equip_getAll(const Reply& reply);
    // The index comes before the id, the reverse of champion_equipKi, where the index is last.
    void equip_toggleEquip(const Reply& reply, Int equipIdx, Int equipId);
    // `isCost` is a bool here and an Int in champion_skillLvUp, ki_strengthen and ki_levelUp. A
    // number passed here is narrowed to true or false, so 2 arrives as true.
    void equip_levelUp(const Reply& reply, Int equipTid, bool isCost);
    // The target is one number, but the other ids share a single text that the caller puts
    // together.
    void equip_compose(const Reply& reply, Int targetId, const std::string& otherIds);
    void ki_compose(const Reply& reply, Int kiId, const std::string& other);
    void ki_condense(const Reply& reply);
    // Since the defaults fill from the right, a hero can be named only together with `idx`. A call
    // with five arguments sets `idx` and leaves `championId` at -1.
    void ki_strengthen(
        const Reply& reply, Int masterKiId, const std::string& kiIds, Int isCost, Int idx = -1, Int championId = -1);
    void ki_levelUp(const Reply& reply, Int kiTid, Int isCost);

    // Campaign and lottery wheel
    void adv_chapterList(const Reply& reply);
    void adv_roundList(const Reply& reply, Int chapterId);
    void adv_startTask(const Reply& reply, Int taskID);
    void adv_deployTask(const Reply& reply, Int taskID, Int heroID);
    // Names the hero, whereas adv_startTask and adv_finishTask name the task.
    void adv_giveupTask(const Reply& reply, Int heroID);
    void adv_finishTask(const Reply& reply, Int taskID);
    // Takes the same parameters as adv_deployTask, so only the name tells the two requests apart.
    void adv_chooseChamp(const Reply& reply, Int taskID, Int heroID);
    void adv_storyConfig(const Reply& reply, Int taskID);
    void adv_repairFightPosition(const Reply& reply);
    void adv_curRound(const Reply& reply);
    void adv_startRound(const Reply& reply, Int roundId, Int diffi);
    void adv_giveupRound(const Reply& reply, Int roundId, Int diffi);
    // Takes no round or difficulty, unlike adv_startRound and adv_giveupRound.
    void adv_finishRound(const Reply& reply);
    void lottery_prizeList(const Reply& reply, Int lotteryType);
    void lottery_getPrize(const Reply& reply, Int lotteryType, Int prizeID, Int lotcount);
    // The last argument is `lotteryID`, where lottery_getPrize has `prizeID` in the same place.
    void lottery_end(const Reply& reply, Int lotteryType, Int lotteryID);

    // Fights, arena, rare books and tournament
    void fight_snatch(const Reply& reply, double enemyId, Int propId);
    void fight_arena(const Reply& reply);
    // The opponent's id is an Int here but a double in fight_snatch.
    void fight_newArena(const Reply& reply, Int otherId);
    void fight_supply(const Reply& reply, Int propId, Int idx);
    void arena_getInfo(const Reply& reply);
    void arena_getHistory(const Reply& reply);
    void arena_getHistoryDetail(const Reply& reply, Int historyId);
    void arena_getTops(const Reply& reply);
    // Index first, then the hero's id as a text.
    void arena_toggleActiveChampion(const Reply& reply, Int index, const std::string& championId);
    void arena_getPrizes(const Reply& reply);
    void arena_receivePrize(const Reply& reply, Int sortId);
    void newarena_getInfo(const Reply& reply);
    // Has the same signature as arena_toggleActiveChampion, so a call to the wrong arena compiles
    // without complaint.
    void newarena_toggleActiveChampion(const Reply& reply, Int index, const std::string& championId);
    void newarena_getPrizes(const Reply& reply);
    void newarena_receivePrize(const Reply& reply, Int sortId);
    void newarena_getScore(const Reply& reply);
    void snatch_getTarget(const Reply& reply, Int propId);
    void snatch_exchangeStar(const Reply& reply);
    void snatch_getStar(const Reply& reply);
    void snatch_getRecords(const Reply& reply);
    void battle_getWinnerInfo(const Reply& reply);
    void battle_getBattleInfo(const Reply& reply, Int group);
    void battle_betPlayer(const Reply& reply, Int betPlayerId, Int betMethod);
    void battle_getBetInfo(const Reply& reply);
    void battle_getFightLog(const Reply& reply, Int fighterId1, Int fighterId2);
    void battle_getFighterInfo(const Reply& reply, Int fighterId);

    // Shop, quick-buy, recharge and VIP
    void shop_buyItem(const Reply& reply, Int itemId, Int buyType, Int num);
    void shop_getList(const Reply& reply);
    void shop_buySpecific(const Reply& reply, Int shopID, Int buyType, Int buyCount);
    void shop_buyHeroSpecific(const Reply& reply, Int shopID, Int buyType, Int buyCount);
    // Has no count, unlike shop_buyHeroSpecific.
    void shop_heroToken_buy(const Reply& reply, Int shopID, Int buyType);
    void quickbuy_buyOther(const Reply& reply, Int buyId);
    // `type` is a text here and an Int in quickbuy_buyNumeric, which in turn takes no value.
    void quickbuy_buy(const Reply& reply, const std::string& type, Int value);
    void quickbuy_buyNumeric(const Reply& reply, Int type);
    void pay_detail(const Reply& reply);
    void recharge_ios_payCheck(const Reply& reply, const std::string& receipt);
    // The timestamp is a double, like `lastGetTime` and the time of event_get.
    void recharge_getNewestOrderID(const Reply& reply, double timestamp);
    void vip_getList(const Reply& reply);
    void vip_getPrize(const Reply& reply, Int vipLev);
    /// Both texts are percent-encoded by the caller.
    void google_billin_pay(const Reply& reply, const std::string& receipt, const std::string& signature);

    // Chat and mail
    void chat_createRoom(const Reply& reply, const std::string& roomName, const std::string& sence, Int maxRole,
        const std::string& password);
    void chat_getRooms(const Reply& reply);
    void chat_joinRoom(const Reply& reply, Int roomId);
    void chat_exitRoom(const Reply& reply, Int roomId);
    /// `message` is percent-encoded by the caller.
    void chat_sendMsg(const Reply& reply, Int roomId, const std::string& message);
    void chat_getMsg(const Reply& reply, Int roomId);
    void mail_getList(const Reply& reply);
    void mail_recordReaded(const Reply& reply, Int mailId);
    // Several ids go in one text; mail_getPrize and mail_recordReaded take a single Int.
    void mail_delete(const Reply& reply, const std::string& mailIds);
    void mail_getPrize(const Reply& reply, Int mailId);

    // Dice board and jobs
    void meet_enterMap(const Reply& reply, Int mapId);
    void meet_getMapList(const Reply& reply);
    void meet_getPlayerMeet(const Reply& reply);
    // `isRandom` is a flag passed as Int, directly before the number of steps: (1, 6) and (6, 1)
    // both compile but mean different things.
    void meet_startMove(const Reply& reply, Int isRandom, Int stepNum);
    void meet_exitMap(const Reply& reply);
    void meet_processEvent(const Reply& reply, Int questionId, Int choice);
    // Two counts of the same type, with the red one last.
    void meet_buyDice(const Reply& reply, Int num, Int redNum);
    void job_info(const Reply& reply);
    void job_finish(const Reply& reply, Int jobID);
    // The hero's id is a text here, although job_stop takes it as an Int.
    void job_start(const Reply& reply, Int jobID, const std::string& champID, Int index);
    // Stops by hero, while job_finish goes by job.
    void job_stop(const Reply& reply, Int champID);
    void job_unlock(const Reply& reply, Int jobID);
    void job_finishBatch(const Reply& reply);

    // Events, login prizes, codes, tasks and achievements
    void activity_getList(const Reply& reply);
    void costCash_getInfo(const Reply& reply);
    void rebate_getInfo(const Reply& reply);
    void rebate_getPrize(const Reply& reply, Int id);
    void activ_single_getInfo(const Reply& reply);
    void activ_single_getPrize(const Reply& reply);
    void activ_christmas_getInfo(const Reply& reply);
    void activ_christmas_getPrize(const Reply& reply);
    void moneyTree_plant(const Reply& reply);
    void moneyTree_status(const Reply& reply);
    void moneyTree_income(const Reply& reply, Int count, Int totalCoins);
    void cashTree_status(const Reply& reply);
    void cashTree_income(const Reply& reply, Int count, Int totalCashs);
    void cashTreeCms_status(const Reply& reply);
    // Same parameters as cashTree_income; the two trees differ in the method name alone.
    void cashTreeCms_income(const Reply& reply, Int count, Int totalCashs);
    void cashTreeCms_buy(const Reply& reply);
    void secondKill_getInfo(const Reply& reply);
    void secondKill_buy(const Reply& reply, Int sortId);
    void activ_tigerMachine_getInfo(const Reply& reply);
    void activ_tigerMachine_use(const Reply& reply, Int isCash);
    void activ_levelRank_list(const Reply& reply);
    void activ_levelRank_config(const Reply& reply);
    void activ_wish_getInfo(const Reply& reply);
    void activ_wish_getPrize(const Reply& reply);
    // Takes only the hero, as an Int; the arena operations of similar name also need an index and
    // take the hero as a text.
    void activ_wish_toggleActiveChampion(const Reply& reply, Int championId);
    void activ_goddess_getInfo(const Reply& reply);
    void activ_goddess_operate(const Reply& reply);
    void activ_recharge_getInfo(const Reply& reply);
    void activ_recharge_getPrize(const Reply& reply, Int rechargeLevel);
    // Callers that leave out `ifRefresh` send 0, so a refresh has to be asked for explicitly.
    void activ_kingTrove_info(const Reply& reply, Int ifRefresh = 0);
    void activ_kingTrove_buy(const Reply& reply);
    void activ_darma_info(const Reply& reply);
    void activ_darma_champInfo(const Reply& reply, Int champID);
    // Hero first, then skill, the order of champion_skillLvUp.
    void activ_darma_skillUp(const Reply& reply, Int champID, Int skillID);
    void login_getRewardList(const Reply& reply);
    void login_receive(const Reply& reply, Int day);
    // The code is a text, so letters and leading zeros survive.
    void cdkey_enter(const Reply& reply, const std::string& cdkey);
    void task_getInfo(const Reply& reply);
    // Has the same signature as task_getInfo, but the two are separate requests.
    void task_getInfo1(const Reply& reply);
    void task_receive(const Reply& reply, Int taskId);
    void task_fastComplete(const Reply& reply, Int taskId);
    void task_receiveProgress(const Reply& reply, Int taskId);
    // Names the task only; there is no parameter for the prop.
    void task_commitProp(const Reply& reply, Int taskId);
    void achievement_getAll(const Reply& reply);
    void achievement_getPrize(const Reply& reply, Int achieveId);
    void achievement_getAllDaily(const Reply& reply);

private:
    // Private, so code outside reaches the operations through Instance().
    Service() = default;
};

} // namespace vaq

#include "core/Service.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "platform/Clock.h"

namespace vaq {
namespace {
/// The player's identity is read now, not when the request leaves the queue.
void send(const char* method, const Reply& reply, std::initializer_list<Value> own = {})
{
    std::vector<std::string> arguments{std::to_string(Global::playerID), Global::session};
    for (const Value& argument : own)
        arguments.push_back(argument.toText());
    IOManager::http->call(method, reply, arguments);
}
} // namespace

Service& Service::Instance()
{
    static Service service;
    return service;
}

// Accounts

void Service::account_register(
    const Reply& reply, const std::string& account, const std::string& password, const std::string& username)
{
    IOManager::http->call("account_register", reply, {account, password, "-1", username});
}

void Service::account_login(const Reply& reply, const std::string& account, const std::string& password,
    const std::string& platformId, const std::string& nickName)
{
    IOManager::http->call("account_login", reply, {account, password, platformId, nickName});
}

// Player, system and guide records

void Service::player_changeNameAvatar(const Reply& reply, const std::string& name, const std::string& avatar, Int sex)
{
    send("player_changeNameAvatar", reply, {name, avatar, sex});
}

void Service::player_getInfoById(double targetId, const Reply& reply)
{
    send("player_getInfoById", reply, {targetId});
}

void Service::player_getInfo(const Reply& reply)
{
    send("player_getInfo", reply, {lastGetTime});
    lastGetTime = static_cast<double>(Clock::epoch());
}

void Service::player_status(const Reply& reply)
{
    send("player_status", reply);
}

void Service::system_funcUnlock(const Reply& reply, const std::string& guideNum)
{
    send("system_funcUnlock", reply, {guideNum});
}

void Service::system_notice(const Reply& reply)
{
    send("system_notice", reply);
}

void Service::guide_rigidRecord(const Reply& reply, Int guideId)
{
    send("guide_rigidRecord", reply, {guideId});
}

void Service::event_get(double time, const Reply& reply)
{
    send("event_get", reply, {time});
}

// Heroes

void Service::champion_getActives(const Reply& reply)
{
    send("champion_getActives", reply);
}

void Service::champion_getAll(const Reply& reply)
{
    send("champion_getAll", reply);
}

void Service::champion_getBySkinId(const Reply& reply, Int skinId)
{
    send("champion_getBySkinId", reply, {skinId});
}

void Service::champion_practice(const Reply& reply, Int championId, Int state, Int isCost)
{
    send("champion_practice", reply, {championId, state, isCost});
}

void Service::champion_practiceComplete(const Reply& reply, Int championId)
{
    send("champion_practiceComplete", reply, {championId});
}

void Service::champion_resetState(const Reply& reply, Int championId)
{
    send("champion_resetState", reply, {championId});
}

void Service::champion_toggleActive(const Reply& reply, const std::string& championId, Int positioin)
{
    send("champion_toggleActive", reply, {championId, positioin});
}

void Service::champion_buyRoom(const Reply& reply)
{
    send("champion_buyRoom", reply);
}

void Service::champion_fastPractice(const Reply& reply, Int championId, Int type)
{
    send("champion_fastPractice", reply, {championId, type});
}

void Service::champion_toggleSkin(const Reply& reply, Int championId)
{
    send("champion_toggleSkin", reply, {championId});
}

void Service::champion_fullExp(const Reply& reply, Int championId)
{
    send("champion_fullExp", reply, {championId});
}

void Service::champion_skillLvUp(const Reply& reply, Int championId, Int skillId, Int isCost)
{
    send("champion_skillLvUp", reply, {championId, skillId, isCost});
}

void Service::champion_levelUpStair(const Reply& reply, Int championId)
{
    send("champion_levelUpStair", reply, {championId});
}

void Service::champion_unlockKiHole(const Reply& reply, Int championId)
{
    send("champion_unlockKiHole", reply, {championId});
}

void Service::champion_equipKi(const Reply& reply, Int championId, Int kiId, Int idx)
{
    send("champion_equipKi", reply, {championId, kiId, idx});
}

void Service::champion_getTeamInfo(const Reply& reply)
{
    send("champion_getTeamInfo", reply);
}

// Props, equipment and ki

void Service::prop_getCheats(const Reply& reply)
{
    send("prop_getCheats", reply);
}

void Service::prop_protect(const Reply& reply, Int propId)
{
    send("prop_protect", reply, {propId});
}

void Service::prop_getEquip(const Reply& reply)
{
    send("prop_getEquip", reply);
}

void Service::prop_getMaterial(const Reply& reply)
{
    send("prop_getMaterial", reply);
}

void Service::prop_getKis(const Reply& reply)
{
    send("prop_getKis", reply);
}

void Service::prop_getAll(const Reply& reply)
{
    send("prop_getAll", reply);
}

void Service::prop_sell(const Reply& reply, Int propId, Int num)
{
    send("prop_sell", reply, {propId, num});
}

void Service::prop_use(const Reply& reply, Int propId)
{
    send("prop_use", reply, {propId});
}

void Service::prop_getSupplyProp(const Reply& reply)
{
    send("prop_getSupplyProp", reply);
}

void Service::equip_getAll(const Reply& reply)
{
    send("equip_getAll", reply);
}

void Service::equip_toggleEquip(const Reply& reply, Int equipIdx, Int equipId)
{
    send("equip_toggleEquip", reply, {equipIdx, equipId});
}

void Service::equip_levelUp(const Reply& reply, Int equipTid, bool isCost)
{
    send("equip_levelUp", reply, {equipTid, isCost ? 1 : 0});
}

void Service::equip_compose(const Reply& reply, Int targetId, const std::string& otherIds)
{
    send("equip_compose", reply, {targetId, otherIds});
}

void Service::ki_compose(const Reply& reply, Int kiId, const std::string& other)
{
    send("ki_compose", reply, {kiId, other});
}

void Service::ki_condense(const Reply& reply)
{
    send("ki_condense", reply);
}

void Service::ki_strengthen(
    const Reply& reply, Int masterKiId, const std::string& kiIds, Int isCost, Int idx, Int championId)
{
    send("ki_strengthen", reply, {masterKiId, kiIds, isCost, idx, championId});
}

void Service::ki_levelUp(const Reply& reply, Int kiTid, Int isCost)
{
    send("ki_levelUp", reply, {kiTid, isCost});
}

// Campaign and lottery wheel

void Service::adv_chapterList(const Reply& reply)
{
    send("adv_chapterList", reply);
}

void Service::adv_roundList(const Reply& reply, Int chapterId)
{
    send("adv_roundListEx", reply, {chapterId});
}

void Service::adv_startTask(const Reply& reply, Int taskID)
{
    send("adv_startTask", reply, {taskID});
    advProgressChanged.emit();
}

void Service::adv_deployTask(const Reply& reply, Int taskID, Int heroID)
{
    send("adv_deployTask", reply, {taskID, heroID});
    advProgressChanged.emit();
}

void Service::adv_giveupTask(const Reply& reply, Int heroID)
{
    send("adv_giveupTask", reply, {heroID});
    advProgressChanged.emit();
}

void Service::adv_finishTask(const Reply& reply, Int taskID)
{
    send("adv_finishTask", reply, {taskID});
    advProgressChanged.emit();
}

void Service::adv_chooseChamp(const Reply& reply, Int taskID, Int heroID)
{
    send("adv_chooseChamp", reply, {taskID, heroID});
}

void Service::adv_storyConfig(const Reply& reply, Int taskID)
{
    send("adv_storyConfig", reply, {taskID});
}

void Service::adv_repairFightPosition(const Reply& reply)
{
    send("adv_repairFightPosition", reply);
}

void Service::adv_curRound(const Reply& reply)
{
    send("adv_curRound", reply);
}

void Service::adv_startRound(const Reply& reply, Int roundId, Int diffi)
{
    send("adv_startRound", reply, {roundId, diffi});
    advProgressChanged.emit();
}

void Service::adv_giveupRound(const Reply& reply, Int roundId, Int diffi)
{
    send("adv_giveupRound", reply, {roundId, diffi});
    advProgressChanged.emit();
}

void Service::adv_finishRound(const Reply& reply)
{
    send("adv_finishRound", reply);
    advProgressChanged.emit();
    advRoundFinished.emit();
}

void Service::lottery_prizeList(const Reply& reply, Int lotteryType)
{
    send("lottery_prizeList", reply, {lotteryType});
}

void Service::lottery_getPrize(const Reply& reply, Int lotteryType, Int prizeID, Int lotcount)
{
    send("lottery_getPrize", reply, {lotteryType, prizeID, lotcount});
}

void Service::lottery_end(const Reply& reply, Int lotteryType, Int lotteryID)
{
    send("lottery_end", reply, {lotteryType, lotteryID});
}

// Fights, arena, rare books and tournament

void Service::fight_snatch(const Reply& reply, double enemyId, Int propId)
{
    send("fight_snatch", reply, {enemyId, propId});
}

void Service::fight_arena(const Reply& reply)
{
    send("fight_arena", reply);
}

void Service::fight_newArena(const Reply& reply, Int otherId)
{
    send("fight_newArena", reply, {otherId});
}

void Service::fight_supply(const Reply& reply, Int propId, Int idx)
{
    send("fight_supply", reply, {propId, idx});
}

void Service::arena_getInfo(const Reply& reply)
{
    send("arena_getInfo", reply);
}

void Service::arena_getHistory(const Reply& reply)
{
    send("arena_getHistory", reply);
}

void Service::arena_getHistoryDetail(const Reply& reply, Int historyId)
{
    send("arena_getHistoryDetail", reply, {historyId});
}

void Service::arena_getTops(const Reply& reply)
{
    send("arena_getTops", reply);
}

void Service::arena_toggleActiveChampion(const Reply& reply, Int index, const std::string& championId)
{
    send("arena_toggleActiveChampion", reply, {index, championId});
}

void Service::arena_getPrizes(const Reply& reply)
{
    send("arena_getPrizes", reply);
}

void Service::arena_receivePrize(const Reply& reply, Int sortId)
{
    send("arena_receivePrize", reply, {sortId});
}

void Service::newarena_getInfo(const Reply& reply)
{
    send("newarena_getInfo", reply);
}

void Service::newarena_toggleActiveChampion(const Reply& reply, Int index, const std::string& championId)
{
    send("newarena_toggleActiveChampion", reply, {index, championId});
}

void Service::newarena_getPrizes(const Reply& reply)
{
    send("newarena_getPrizes", reply);
}

void Service::newarena_receivePrize(const Reply& reply, Int sortId)
{
    send("newarena_receivePrize", reply, {sortId});
}

void Service::newarena_getScore(const Reply& reply)
{
    send("newarena_getScore", reply);
}

void Service::snatch_getTarget(const Reply& reply, Int propId)
{
    send("snatch_getTarget", reply, {propId});
}

void Service::snatch_exchangeStar(const Reply& reply)
{
    send("snatch_exchangeStar", reply);
}

void Service::snatch_getStar(const Reply& reply)
{
    send("snatch_getStar", reply);
}

void Service::snatch_getRecords(const Reply& reply)
{
    send("snatch_getRecords", reply);
}

void Service::battle_getWinnerInfo(const Reply& reply)
{
    send("battle_getWinnerInfo", reply);
}

void Service::battle_getBattleInfo(const Reply& reply, Int group)
{
    send("battle_getBattleInfo", reply, {group});
}

void Service::battle_betPlayer(const Reply& reply, Int betPlayerId, Int betMethod)
{
    send("battle_betPlayer", reply, {betPlayerId, betMethod});
}

void Service::battle_getBetInfo(const Reply& reply)
{
    send("battle_getBetInfo", reply);
}

void Service::battle_getFightLog(const Reply& reply, Int fighterId1, Int fighterId2)
{
    send("battle_getFightLog", reply, {fighterId1, fighterId2});
}

void Service::battle_getFighterInfo(const Reply& reply, Int fighterId)
{
    send("battle_getFighterInfo", reply, {fighterId});
}

// Shop, quick-buy, recharge and VIP

void Service::shop_buyItem(const Reply& reply, Int itemId, Int buyType, Int num)
{
    send("shop_buy", reply, {itemId, buyType, num});
}

void Service::shop_getList(const Reply& reply)
{
    send("shop_getList", reply);
}

void Service::shop_buySpecific(const Reply& reply, Int shopID, Int buyType, Int buyCount)
{
    send("shop_buySpecific", reply, {shopID, buyType, buyCount});
}

void Service::shop_buyHeroSpecific(const Reply& reply, Int shopID, Int buyType, Int buyCount)
{
    send("shop_buyHeroSpecific", reply, {shopID, buyType, buyCount});
}

void Service::shop_heroToken_buy(const Reply& reply, Int shopID, Int buyType)
{
    send("shop_heroToken_buy", reply, {shopID, buyType});
}

void Service::quickbuy_buyOther(const Reply& reply, Int buyId)
{
    send("quickbuy_buyOther", reply, {buyId});
}

void Service::quickbuy_buy(const Reply& reply, const std::string& type, Int value)
{
    send("quickbuy_buy", reply, {type, value});
}

void Service::quickbuy_buyNumeric(const Reply& reply, Int type)
{
    send("quickbuy_buyNumeric", reply, {type});
}

void Service::pay_detail(const Reply& reply)
{
    if (Config::isAppRecharge)
        send("recharge_ios_getInfo", reply, {Config::iOSPlatformID});
    else
        send("recharge_getInfo", reply);
}

void Service::recharge_ios_payCheck(const Reply& reply, const std::string& receipt)
{
    send("recharge_ios_payCheck", reply, {receipt, Config::iOSPlatformID});
}

void Service::recharge_getNewestOrderID(const Reply& reply, double timestamp)
{
    send("recharge_getNewestOrderID", reply, {timestamp});
}

void Service::vip_getList(const Reply& reply)
{
    send("vip_getList", reply);
}

void Service::vip_getPrize(const Reply& reply, Int vipLev)
{
    send("vip_getPrize", reply, {vipLev});
}

void Service::google_billin_pay(const Reply& reply, const std::string& receipt, const std::string& signature)
{
    send("google_billin_pay", reply, {receipt, signature, Config::iOSPlatformID});
}

// Chat and mail

void Service::chat_createRoom(
    const Reply& reply, const std::string& roomName, const std::string& sence, Int maxRole, const std::string& password)
{
    send("chat_createRoom", reply, {roomName, sence, maxRole, password});
}

void Service::chat_getRooms(const Reply& reply)
{
    send("chat_getRooms", reply);
}

void Service::chat_joinRoom(const Reply& reply, Int roomId)
{
    send("chat_joinRoom", reply, {roomId});
}

void Service::chat_exitRoom(const Reply& reply, Int roomId)
{
    send("chat_exitRoom", reply, {roomId});
}

void Service::chat_sendMsg(const Reply& reply, Int roomId, const std::string& message)
{
    send("chat_sendMsg", reply, {roomId, message});
}

void Service::chat_getMsg(const Reply& reply, Int roomId)
{
    send("chat_getMsg", reply, {roomId});
}

void Service::mail_getList(const Reply& reply)
{
    send("mail_getList", reply);
}

void Service::mail_recordReaded(const Reply& reply, Int mailId)
{
    send("mail_recordReaded", reply, {mailId});
}

void Service::mail_delete(const Reply& reply, const std::string& mailIds)
{
    send("mail_delete", reply, {mailIds});
}

void Service::mail_getPrize(const Reply& reply, Int mailId)
{
    send("mail_getPrize", reply, {mailId});
}

// Dice board and jobs

void Service::meet_enterMap(const Reply& reply, Int mapId)
{
    send("meet_enterMap", reply, {mapId});
}

void Service::meet_getMapList(const Reply& reply)
{
    send("meet_getMapList", reply);
}

void Service::meet_getPlayerMeet(const Reply& reply)
{
    send("meet_getPlayerMeet", reply);
}

void Service::meet_startMove(const Reply& reply, Int isRandom, Int stepNum)
{
    send("meet_startMove", reply, {isRandom, stepNum});
}

void Service::meet_exitMap(const Reply& reply)
{
    send("meet_exitMap", reply);
}

void Service::meet_processEvent(const Reply& reply, Int questionId, Int choice)
{
    send("meet_processEvent", reply, {questionId, choice});
}

void Service::meet_buyDice(const Reply& reply, Int num, Int redNum)
{
    send("meet_buyDice", reply, {num, redNum});
}

void Service::job_info(const Reply& reply)
{
    send("job_info", reply);
}

void Service::job_finish(const Reply& reply, Int jobID)
{
    send("job_finish", reply, {jobID});
}

void Service::job_start(const Reply& reply, Int jobID, const std::string& champID, Int index)
{
    send("job_start", reply, {jobID, champID, index});
}

void Service::job_stop(const Reply& reply, Int champID)
{
    send("job_stop", reply, {champID});
}

void Service::job_unlock(const Reply& reply, Int jobID)
{
    send("job_unlock", reply, {jobID});
}

void Service::job_finishBatch(const Reply& reply)
{
    send("job_finishBatch", reply);
}

// Events, login prizes, codes, tasks and achievements

void Service::activity_getList(const Reply& reply)
{
    send("activ_info", reply);
}

void Service::costCash_getInfo(const Reply& reply)
{
    send("activ_costCash_getInfo", reply);
}

void Service::rebate_getInfo(const Reply& reply)
{
    send("activ_rebate_getInfo", reply);
}

void Service::rebate_getPrize(const Reply& reply, Int id)
{
    send("activ_rebate_getPrize", reply, {id});
}

void Service::activ_single_getInfo(const Reply& reply)
{
    send("activ_single_getInfo", reply);
}

void Service::activ_single_getPrize(const Reply& reply)
{
    send("activ_single_getPrize", reply);
}

void Service::activ_christmas_getInfo(const Reply& reply)
{
    send("activ_christmas_getInfo", reply);
}

void Service::activ_christmas_getPrize(const Reply& reply)
{
    send("activ_christmas_getPrize", reply);
}

void Service::moneyTree_plant(const Reply& reply)
{
    send("activ_coinTree_plant", reply);
}

void Service::moneyTree_status(const Reply& reply)
{
    send("activ_coinTree_info", reply);
}

void Service::moneyTree_income(const Reply& reply, Int count, Int totalCoins)
{
    send("activ_coinTree_getIncome", reply, {count, totalCoins});
}

void Service::cashTree_status(const Reply& reply)
{
    send("activ_cashTree_info", reply);
}

void Service::cashTree_income(const Reply& reply, Int count, Int totalCashs)
{
    send("activ_cashTree_getIncome", reply, {count, totalCashs});
}

void Service::cashTreeCms_status(const Reply& reply)
{
    send("activ_cashTreeCms_info", reply);
}

void Service::cashTreeCms_income(const Reply& reply, Int count, Int totalCashs)
{
    send("activ_cashTreeCms_getIncome", reply, {count, totalCashs});
}

void Service::cashTreeCms_buy(const Reply& reply)
{
    send("activ_cashTreeCms_buy", reply);
}

void Service::secondKill_getInfo(const Reply& reply)
{
    send("activ_buy_getInfo", reply);
}

void Service::secondKill_buy(const Reply& reply, Int sortId)
{
    send("activ_buy_use", reply, {sortId});
}

void Service::activ_tigerMachine_getInfo(const Reply& reply)
{
    send("activ_tigerMachine_getInfo", reply);
}

void Service::activ_tigerMachine_use(const Reply& reply, Int isCash)
{
    send("activ_tigerMachine_use", reply, {isCash});
}

void Service::activ_levelRank_list(const Reply& reply)
{
    send("activ_levelRank_list", reply);
}

void Service::activ_levelRank_config(const Reply& reply)
{
    send("activ_levelRank_config", reply);
}

void Service::activ_wish_getInfo(const Reply& reply)
{
    send("activ_wish_getInfo", reply);
}

void Service::activ_wish_getPrize(const Reply& reply)
{
    send("activ_wish_getPrize", reply);
}

void Service::activ_wish_toggleActiveChampion(const Reply& reply, Int championId)
{
    send("activ_wish_toggleActiveChampion", reply, {championId});
}

void Service::activ_goddess_getInfo(const Reply& reply)
{
    send("activ_goddess_getInfo", reply);
}

void Service::activ_goddess_operate(const Reply& reply)
{
    send("activ_goddess_operate", reply);
}

void Service::activ_recharge_getInfo(const Reply& reply)
{
    send("activ_recharge_getInfo", reply);
}

void Service::activ_recharge_getPrize(const Reply& reply, Int rechargeLevel)
{
    send("activ_recharge_getPrize", reply, {rechargeLevel});
}

void Service::activ_kingTrove_info(const Reply& reply, Int ifRefresh)
{
    send("activ_kingTrove_info", reply, {ifRefresh});
}

void Service::activ_kingTrove_buy(const Reply& reply)
{
    send("activ_kingTrove_buy", reply);
}

void Service::activ_darma_info(const Reply& reply)
{
    send("activ_darma_info", reply);
}

void Service::activ_darma_champInfo(const Reply& reply, Int champID)
{
    send("activ_darma_champInfo", reply, {champID});
}

void Service::activ_darma_skillUp(const Reply& reply, Int champID, Int skillID)
{
    send("activ_darma_skillUp", reply, {champID, skillID});
}

void Service::login_getRewardList(const Reply& reply)
{
    send("login_getRewardList", reply);
}

void Service::login_receive(const Reply& reply, Int day)
{
    send("login_receive", reply, {day});
}

void Service::cdkey_enter(const Reply& reply, const std::string& cdkey)
{
    // Encoded here, so that even "~" and "&" arrive as they were typed.
    send("cdkey_enter", reply, {percentEncode(cdkey)});
}

void Service::task_getInfo(const Reply& reply)
{
    send("task_getInfo", reply);
}

void Service::task_getInfo1(const Reply& reply)
{
    send("task_getInfo1", reply);
}

void Service::task_receive(const Reply& reply, Int taskId)
{
    send("task_receive", reply, {taskId});
}

void Service::task_fastComplete(const Reply& reply, Int taskId)
{
    send("task_fastComplete", reply, {taskId});
}

void Service::task_receiveProgress(const Reply& reply, Int taskId)
{
    send("task_receiveProgress", reply, {taskId});
}

void Service::task_commitProp(const Reply& reply, Int taskId)
{
    send("task_commitProp", reply, {taskId});
}

void Service::achievement_getAll(const Reply& reply)
{
    send("achievement_getAll", reply);
}

void Service::achievement_getPrize(const Reply& reply, Int achieveId)
{
    send("achievement_getPrize", reply, {achieveId});
}

void Service::achievement_getAllDaily(const Reply& reply)
{
    send("achievement_getAllDaily", reply);
}

} // namespace vaq

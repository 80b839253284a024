// The game server's methods. The number and order of a method's parameters bind client and server alike.
#include "base/Text.h"
#include "core/IOManager.h"

namespace vaq {
namespace {
constexpr bool kRetry = true;
constexpr bool kNoRetry = false;

// One method as written below, in plain C strings so that the whole table can be constexpr;
// buildTable turns each row into a MethodEntry. The last two members have defaults, so a row gives
// them only when it differs, and one with encoded parameters must spell out `kRetry` before them.
struct Row {
    const char* name;
    /// Separated by blanks. All but the account methods have `playerId` and `sessionId` before these.
    const char* params;
    // With `kRetry` a failed request stays the current one, and the queue waits until the player
    // sends it again or gives up. With `kNoRetry` the failure is announced and the next request
    // starts at once.
    bool canRetry = kRetry;
    // Matched by name against `params`, so a word that is not among them has no effect: the value
    // meant would have its "%" encoded a second time.
    const char* encodedParams = "";
};

// To the server the words of a row are positions, not names, so adding, removing or moving one
// changes the request even though everything still compiles; the call in the service folder must
// change with it. Two names do have a meaning on this side: maskQuery hides the values of
// `password` and `sessionId`, and another spelling would show them in traces. A method name should
// appear once, since of two rows with the same name WebService keeps the later.
constexpr Row kRows[] = {
    // Accounts
    {"account_register", "account password platform username"},
    {"account_login", "account password platformId nickName"},

    // Player, system and guide records
    {"player_changeNameAvatar", "name avatar sex"},
    {"player_getInfoById", "targetId"},
    {"player_getInfo", "lastEventGet"},
    {"player_status", ""},
    {"system_funcUnlock", "guideNum"},
    {"system_notice", ""},
    {"guide_rigidRecord", "guideId"},
    {"event_get", "time"},

    // Heroes
    {"champion_getActives", ""},
    {"champion_getAll", ""},
    {"champion_getBySkinId", "skinId"},
    {"champion_practice", "championId state isCost"},
    {"champion_practiceComplete", "championId"},
    {"champion_resetState", "championId"},
    {"champion_toggleActive", "championId positioin"},
    {"champion_buyRoom", ""},
    {"champion_fastPractice", "championId type"},
    {"champion_toggleSkin", "championId"},
    {"champion_fullExp", "championId"},
    {"champion_skillLvUp", "championId skillId isCost"},
    {"champion_levelUpStair", "championId"},
    {"champion_unlockKiHole", "championId"},
    {"champion_equipKi", "championId kiId idx"},
    {"champion_getTeamInfo", ""},

    // Props, equipment and ki
    {"prop_getCheats", ""},
    {"prop_protect", "propId"},
    {"prop_getEquip", ""},
    {"prop_getMaterial", ""},
    {"prop_getKis", ""},
    {"prop_getAll", ""},
    {"prop_sell", "propId num"},
    {"prop_use", "propId"},
    {"prop_getSupplyProp", ""},
    {"equip_getAll", ""},
    {"equip_toggleEquip", "equipIdx equipId"},
    {"equip_exchange", "equipId"},
    {"equip_levelUp", "equipTid isCost"},
    {"equip_compose", "targetId otherIds"},
    {"ki_compose", "kiId other"},
    {"ki_condense", ""},
    {"ki_strengthen", "masterKiId kiIds isCost idx championId"},
    {"ki_levelUp", "kiTid isCost"},

    // Campaign and lottery wheel
    {"adv_chapterList", ""},
    {"adv_roundListEx", "chapterId"},
    {"adv_startTask", "taskID"},
    {"adv_deployTask", "taskID heroID"},
    {"adv_giveupTask", "heroID"},
    {"adv_finishTask", "taskID"},
    {"adv_chooseChamp", "taskID heroID"},
    {"adv_storyConfig", "taskID"},
    {"adv_repairFightPosition", ""},
    {"adv_curRound", ""},
    {"adv_startRound", "roundId diffi"},
    {"adv_giveupRound", "roundId diffi"},
    {"adv_finishRound", ""},
    {"lottery_prizeList", "lotteryType"},
    {"lottery_getPrize", "lotteryType prizeID lotcount"},
    {"lottery_end", "lotteryType lotteryID"},

    // Fights, arena, rare books and tournament
    {"fight_snatch", "enemyId propId"},
    {"fight_arena", ""},
    {"fight_newArena", "otherId"},
    {"fight_supply", "propId idx"},
    {"arena_getInfo", ""},
    {"arena_getHistory", ""},
    {"arena_getHistoryDetail", "historyId"},
    {"arena_getTops", ""},
    {"arena_toggleActiveChampion", "index championId"},
    {"arena_getPrizes", ""},
    {"arena_receivePrize", "sortId"},
    {"newarena_getInfo", ""},
    {"newarena_toggleActiveChampion", "index championId"},
    {"newarena_getPrizes", ""},
    {"newarena_receivePrize", "sortId"},
    {"newarena_getScore", ""},
    {"snatch_getTarget", "propId"},
    {"snatch_exchangeStar", ""},
    {"snatch_getStar", ""},
    {"snatch_getRecords", ""},
    {"battle_getWinnerInfo", ""},
    {"battle_getBattleInfo", "group"},
    {"battle_betPlayer", "betPlayerId betMethod"},
    {"battle_getBetInfo", ""},
    {"battle_getFightLog", "fighterId1 fighterId2"},
    {"battle_getFighterInfo", "fighterId"},

    // Shop, quick-buy, recharge and VIP
    {"shop_buy", "itemId buyType num"},
    {"shop_getList", ""},
    {"shop_buySpecific", "shopID buyType buyCount"},
    {"shop_buyHeroSpecific", "shopID buyType buyCount"},
    {"shop_heroToken_buy", "shopID buyType"},
    {"quickbuy_buyOther", "buyId"},
    {"quickbuy_buy", "type value"},
    {"quickbuy_buyNumeric", "type"},
    {"recharge_getInfo", ""},
    {"recharge_ios_getInfo", "iOSPlatformID"},
    {"recharge_ios_payCheck", "receipt iOSPlatformID"},
    {"recharge_getNewestOrderID", "timestamp"},
    {"vip_getList", ""},
    {"vip_getPrize", "vipLev"},
    {"google_billin_pay", "receipt signature platformID", kRetry, "receipt signature"},
    {"korea_tstore_pay", "appid txid receipt platformID"},

    // Chat and mail
    {"chat_createRoom", "roomName sence maxRole password"},
    {"chat_getRooms", ""},
    {"chat_joinRoom", "roomId"},
    {"chat_exitRoom", "roomId"},
    {"chat_sendMsg", "roomId message", kRetry, "message"},
    {"chat_getMsg", "roomId message"},
    {"mail_getList", ""},
    {"mail_recordReaded", "mailId"},
    {"mail_delete", "mailIds"},
    {"mail_getPrize", "mailId"},

    // Dice board and jobs
    {"meet_enterMap", "mapId"},
    {"meet_getMapList", ""},
    {"meet_getPlayerMeet", ""},
    {"meet_startMove", "isRandom stepNum"},
    {"meet_exitMap", ""},
    {"meet_processEvent", "questionId choice"},
    {"meet_buyDice", "num redNum"},
    {"job_info", ""},
    {"job_finish", "jobID"},
    {"job_start", "jobID champID index"},
    {"job_stop", "champID"},
    {"job_unlock", "jobID"},
    {"job_finishBatch", ""},

    // Events, login prizes, codes, tasks and achievements
    {"activ_info", ""},
    {"activ_costCash_getInfo", ""},
    {"activ_rebate_getInfo", ""},
    {"activ_rebate_getPrize", "id"},
    {"activ_single_getInfo", ""},
    {"activ_single_getPrize", ""},
    {"activ_christmas_getInfo", ""},
    {"activ_christmas_getPrize", ""},
    {"activ_coinTree_plant", ""},
    {"activ_coinTree_info", ""},
    {"activ_coinTree_getIncome", "count totalCoins"},
    {"activ_cashTree_info", ""},
    {"activ_cashTree_getIncome", "count totalCashs"},
    {"activ_cashTreeCms_info", ""},
    {"activ_cashTreeCms_getIncome", "count totalCashs"},
    {"activ_cashTreeCms_buy", "", kNoRetry},
    {"activ_buy_getInfo", ""},
    {"activ_buy_use", "sortId"},
    {"activ_tigerMachine_getInfo", ""},
    {"activ_tigerMachine_use", "isCash"},
    {"activ_levelRank_list", "", kNoRetry},
    {"activ_levelRank_config", "", kNoRetry},
    {"activ_wish_getInfo", "", kNoRetry},
    {"activ_wish_getPrize", "", kNoRetry},
    {"activ_wish_toggleActiveChampion", "championId", kNoRetry},
    {"activ_goddess_getInfo", "", kNoRetry},
    {"activ_goddess_operate", "", kNoRetry},
    {"activ_recharge_getInfo", ""},
    {"activ_recharge_getPrize", "rechargeLevel"},
    {"activ_kingTrove_info", "ifRefresh"},
    {"activ_kingTrove_buy", ""},
    {"activ_darma_info", ""},
    {"activ_darma_champInfo", "champID"},
    {"activ_darma_skillUp", "champID skillID"},
    {"login_getRewardList", ""},
    {"login_receive", "day"},
    {"cdkey_enter", "cdkey", kRetry, "cdkey"},
    {"task_getInfo", ""},
    {"task_getInfo1", ""},
    {"task_receive", "taskId"},
    {"task_fastComplete", "taskId"},
    {"task_receiveProgress", "taskId"},
    {"task_commitProp", "taskId"},
    {"achievement_getAll", ""},
    {"achievement_getPrize", "achieveId"},
    {"achievement_getAllDaily", ""},
};

// Empty text gives an empty list, so a method with no parameters of its own does not gain a
// nameless one, which would add a field to its query. Expects the words to be one blank apart, as
// they are in the rows.
std::vector<std::string> words(const std::string& text)
{
    return text.empty() ? std::vector<std::string>() : split(text, " ");
}

// Expands the rows into the form that WebService and maskQuery use. For `event_get` with `time`
// the parameters become `playerId sessionId time`, so its query has three fields after the
// method's name.
std::vector<MethodEntry> buildTable()
{
    std::vector<MethodEntry> table;
    for (const Row& row : kRows) {
        // The values follow the order of MethodEntry's members. google_billin_pay gets three
        // parameters, may be retried and has the first two listed as encoded.
        MethodEntry entry{row.name, words(row.params), row.canRetry, words(row.encodedParams)};
        // The prefix alone decides this, so a new method named `account_...` must list every
        // parameter itself. The pair goes in front, which moves a method's own parameters up by
        // two: the first is at index 2. maskQuery counts on the same order, with the method at
        // field 0, so `sessionId` at index 1 hides field 2.
        if (!entry.name.starts_with("account_"))
            entry.params.insert(entry.params.begin(), {"playerId", "sessionId"});
        table.push_back(std::move(entry));
    }
    return table;
}
} // namespace

const std::vector<MethodEntry>& IOManager::methodArray()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference. maskQuery walks the table for each query it masks, and would otherwise have the
    // rows split again every time.
    static const std::vector<MethodEntry> table = buildTable();
    return table;
}

} // namespace vaq

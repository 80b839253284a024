// The requests of the events, login prizes, gift codes, tasks and achievements.
#include "core/Service.h"

#include "base/Text.h"
#include "core/service/Send.h"

namespace vaq {

// The call's name is activ_info, not the method's. Several methods in this group differ from their
// calls, so look at the string when matching a request to its call.
void Service::activity_getList(const Reply& reply)
{
    service::send("activ_info", reply);
}

// The call carries the prefix activ_, which the method's name lacks; the two rebate requests below
// do the same.
void Service::costCash_getInfo(const Reply& reply)
{
    service::send("activ_costCash_getInfo", reply);
}

void Service::rebate_getInfo(const Reply& reply)
{
    service::send("activ_rebate_getInfo", reply);
}

// The prize is picked by id here, while activ_single_getPrize and activ_christmas_getPrize send no
// argument at all.
void Service::rebate_getPrize(const Reply& reply, Int id)
{
    service::send("activ_rebate_getPrize", reply, {id});
}

void Service::activ_single_getInfo(const Reply& reply)
{
    service::send("activ_single_getInfo", reply);
}

void Service::activ_single_getPrize(const Reply& reply)
{
    service::send("activ_single_getPrize", reply);
}

void Service::activ_christmas_getInfo(const Reply& reply)
{
    service::send("activ_christmas_getInfo", reply);
}

void Service::activ_christmas_getPrize(const Reply& reply)
{
    service::send("activ_christmas_getPrize", reply);
}

// All moneyTree methods use calls named activ_coinTree. Keep them apart from the cashTree methods,
// which have calls of their own.
void Service::moneyTree_plant(const Reply& reply)
{
    service::send("activ_coinTree_plant", reply);
}

// Besides the change of prefix, status becomes info in the call's name, as it does for both cash
// trees.
void Service::moneyTree_status(const Reply& reply)
{
    service::send("activ_coinTree_info", reply);
}

// The caller supplies both the count and the total, in that order. Nothing here works one out from
// the other, so they have to be consistent before the call.
void Service::moneyTree_income(const Reply& reply, Int count, Int totalCoins)
{
    service::send("activ_coinTree_getIncome", reply, {count, totalCoins});
}

void Service::cashTree_status(const Reply& reply)
{
    service::send("activ_cashTree_info", reply);
}

void Service::cashTree_income(const Reply& reply, Int count, Int totalCashs)
{
    service::send("activ_cashTree_getIncome", reply, {count, totalCashs});
}

// The cashTreeCms requests mirror the cashTree ones under separate call names and add a purchase.
// A reply from one family shouldn't be taken as the state of the other.
void Service::cashTreeCms_status(const Reply& reply)
{
    service::send("activ_cashTreeCms_info", reply);
}

void Service::cashTreeCms_income(const Reply& reply, Int count, Int totalCashs)
{
    service::send("activ_cashTreeCms_getIncome", reply, {count, totalCashs});
}

void Service::cashTreeCms_buy(const Reply& reply)
{
    service::send("activ_cashTreeCms_buy", reply);
}

// Goes out as activ_buy_getInfo; the purchase below uses activ_buy_use, so neither call contains
// the method's name.
void Service::secondKill_getInfo(const Reply& reply)
{
    service::send("activ_buy_getInfo", reply);
}

// The item is named by its sortId, the only argument, so there is no count to send.
void Service::secondKill_buy(const Reply& reply, Int sortId)
{
    service::send("activ_buy_use", reply, {sortId});
}

void Service::activ_tigerMachine_getInfo(const Reply& reply)
{
    service::send("activ_tigerMachine_getInfo", reply);
}

// isCash is an Int and goes on unchanged, without the conversion from bool that equip_levelUp
// makes.
void Service::activ_tigerMachine_use(const Reply& reply, Int isCash)
{
    service::send("activ_tigerMachine_use", reply, {isCash});
}

void Service::activ_levelRank_list(const Reply& reply)
{
    service::send("activ_levelRank_list", reply);
}

void Service::activ_levelRank_config(const Reply& reply)
{
    service::send("activ_levelRank_config", reply);
}

void Service::activ_wish_getInfo(const Reply& reply)
{
    service::send("activ_wish_getInfo", reply);
}

// Sends no champion. The choice of one has its own request, activ_wish_toggleActiveChampion.
void Service::activ_wish_getPrize(const Reply& reply)
{
    service::send("activ_wish_getPrize", reply);
}

// One request serves both directions: it carries the champion but no wanted state, so sending it
// twice is not the same as sending it once.
void Service::activ_wish_toggleActiveChampion(const Reply& reply, Int championId)
{
    service::send("activ_wish_toggleActiveChampion", reply, {championId});
}

void Service::activ_goddess_getInfo(const Reply& reply)
{
    service::send("activ_goddess_getInfo", reply);
}

void Service::activ_goddess_operate(const Reply& reply)
{
    service::send("activ_goddess_operate", reply);
}

void Service::activ_recharge_getInfo(const Reply& reply)
{
    service::send("activ_recharge_getInfo", reply);
}

// The prize is named by its recharge level, not by an id as in rebate_getPrize.
void Service::activ_recharge_getPrize(const Reply& reply, Int rechargeLevel)
{
    service::send("activ_recharge_getPrize", reply, {rechargeLevel});
}

// ifRefresh is sent on every call, so a caller that just wants to look has to say so explicitly.
void Service::activ_kingTrove_info(const Reply& reply, Int ifRefresh)
{
    service::send("activ_kingTrove_info", reply, {ifRefresh});
}

void Service::activ_kingTrove_buy(const Reply& reply)
{
    service::send("activ_kingTrove_buy", reply);
}

void Service::activ_darma_info(const Reply& reply)
{
    service::send("activ_darma_info", reply);
}

void Service::activ_darma_champInfo(const Reply& reply, Int champID)
{
    service::send("activ_darma_champInfo", reply, {champID});
}

// The champion goes first, then the skill; both are Ints, so a swap would compile.
void Service::activ_darma_skillUp(const Reply& reply, Int champID, Int skillID)
{
    service::send("activ_darma_skillUp", reply, {champID, skillID});
}

void Service::login_getRewardList(const Reply& reply)
{
    service::send("login_getRewardList", reply);
}

// The day comes from the caller and is not worked out from the device's clock here.
void Service::login_receive(const Reply& reply, Int day)
{
    service::send("login_receive", reply, {day});
}

// Hand in the raw text: a code that was already encoded would be encoded twice, so that "%26"
// would become "%2526".
void Service::cdkey_enter(const Reply& reply, const std::string& cdkey)
{
    // Encoded here, so that even "~" and "&" arrive as they were typed.
    service::send("cdkey_enter", reply, {percentEncode(cdkey)});
}

void Service::task_getInfo(const Reply& reply)
{
    service::send("task_getInfo", reply);
}

// A call of its own beside task_getInfo, not a retry or an alias: the two names reach send as
// different strings.
void Service::task_getInfo1(const Reply& reply)
{
    service::send("task_getInfo1", reply);
}

void Service::task_receive(const Reply& reply, Int taskId)
{
    service::send("task_receive", reply, {taskId});
}

// Takes the same taskId as task_receive, so nothing but the call's name tells the two requests
// apart.
void Service::task_fastComplete(const Reply& reply, Int taskId)
{
    service::send("task_fastComplete", reply, {taskId});
}

void Service::task_receiveProgress(const Reply& reply, Int taskId)
{
    service::send("task_receiveProgress", reply, {taskId});
}

// Only the task is named. The prop to hand in isn't among the arguments, so a caller can't choose
// it here.
void Service::task_commitProp(const Reply& reply, Int taskId)
{
    service::send("task_commitProp", reply, {taskId});
}

void Service::achievement_getAll(const Reply& reply)
{
    service::send("achievement_getAll", reply);
}

// Takes an achieveId alone, with nothing to say whether it came from the full list or the daily
// one.
void Service::achievement_getPrize(const Reply& reply, Int achieveId)
{
    service::send("achievement_getPrize", reply, {achieveId});
}

// The daily achievements are fetched by a separate call, so refreshing one list leaves the other
// as it was.
void Service::achievement_getAllDaily(const Reply& reply)
{
    service::send("achievement_getAllDaily", reply);
}

} // namespace vaq

/*
 * Loads the event tables and lays the server's page states over them. A list reply writes its
 * numbers straight into the rows of `activityTable`, and the checks for open pages read them from
 * there, so they are only as fresh as the last reply. A dirty flag and a time stamp decide whether
 * a refresh goes to the server or is answered from what is already held.
 */
#include "data/manager/ManagerActivity.h"

#include "base/Text.h"
#include "core/Global.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/DataManager.h"
#include "data/Entries.h"
#include "platform/Clock.h"

#include <algorithm>
#include <fmt/format.h>

namespace vaq {
namespace {

constexpr int kActivityList = 2501;
constexpr int64_t kListLifeMs = 60'000;
constexpr int kExchangeCodePage = 4;
constexpr int kVipTreePage = 19;

// Sorts a copy of the row list, so the table keeps its own order. Rows with equal values stay in
// table order.
template <class Record, class Column>
std::vector<Ref<Record>> sortedBy(const RecordTable<Record>& table, Column column)
{
    auto rows = table.values();
    std::ranges::stable_sort(rows, {}, [column](const Ref<Record>& row) { return (*row).*column; });
    return rows;
}

// A state of "1,5" gives the page status 1 and tag value 5. Pages without a row are skipped, and
// rows that the reply does not name keep their old state.
void takeList(const Value& record)
{
    ManagerActivity::activCount = record["activCount"].toText();
    for (const auto& [page, state] : record["info"].fields()) {
        if (const auto activity = ManagerActivity::getActivityByIndex(page)) {
            const Entry numbers(state.toText());
            activity->status = numbers.number(0);
            activity->tagValue = numbers.number(1);
        }
    }
}

} // namespace

void ManagerActivity::init()
{
    DataManager::escapeTemplateData(activityTable, "activ_status_config");
    DataManager::escapeTemplateData(rebateTable, "activ_rebate");
    DataManager::escapeTemplateData(goodessTable, "activ_goddess");
    DataManager::escapeTemplateData(rechargeTable, "activ_recharge");
    DataManager::escapeTemplateData(wishTable, "activ_wish",
        [](const ActivityWishTemplate& wish) { return fmt::format("{}_{}", wish.quality, wish.fiveElem); });
    // This list is appended to, so without the clearing a second load would double its rows.
    singleTable.clear();
    for (const Value& row : DataManager::rows("activ_single_cp"))
        singleTable.push_back(fromRow<SingleTempalate>(row));
}

void ManagerActivity::refreshActivityList(Callback callback)
{
    if (!isActivityDirty && Clock::now() - lastRequest_ <= kListLifeMs) {
        call(callback);
        return;
    }
    // Both are set when the request leaves, not when the reply comes. A second call in between is
    // therefore called back at once, with the old states.
    lastRequest_ = Clock::now();
    isActivityDirty = false;
    Service::Instance().activity_getList([callback](const std::string& reply) {
        if (const MsgTable records = Parser::parseMsg(reply); records.containsKey(kActivityList))
            takeList(records.at(kActivityList));
        call(callback);
    });
}

void ManagerActivity::clearPlayerData()
{
    isActivityDirty = true;
    activCount.clear();
}

std::vector<Ref<ActivityTemplate>> ManagerActivity::getOpenActivityList()
{
    // Closing a page changes the shared row, so `isActivityOpen` sees it too. It is repeated on
    // every call because a list reply may have set the status again, and it must come before the
    // selection below.
    for (const int page : {kExchangeCodePage, kVipTreePage}) {
        if (Global::isAppStore && activityTable.containsKey(page))
            activityTable.at(page)->status = 0;
    }
    return sortedBy(selectRecords(activityTable, std::mem_fn(&ActivityTemplate::isOpen)), &ActivityTemplate::sortId);
}

bool ManagerActivity::isActivityOpen(int page)
{
    return activityTable.containsKey(page) && activityTable.at(page)->isOpen();
}

Ref<ActivityTemplate> ManagerActivity::getActivityByIndex(std::string_view page)
{
    return activityTable.at(toInt(page));
}

std::string ManagerActivity::getActivityBgImage(std::string_view page)
{
    const auto activity = getActivityByIndex(page);
    return activity ? activity->bg : std::string();
}

std::vector<Ref<ActivityRebateTemplate>> ManagerActivity::getRebateTemplates()
{
    return sortedBy(rebateTable, &BaseData::id);
}

std::vector<Ref<RchargeRebateTemplate>> ManagerActivity::getRechargeRebateTemplates()
{
    return sortedBy(rechargeTable, &BaseData::id);
}

} // namespace vaq

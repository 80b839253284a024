/*
 * Holds one hero's job data: level, experience and the job templates for each duration, kept by
 * job id. DictionaryInit fills the shared tables that turn a tab index into a job id or a text,
 * and it must run before any lookup by tab. initData reads the hero's record and job levels,
 * initJobinfo the job now running. The getters go through recordOf and fall back to plain defaults
 * for a job without a record.
 */
#include "features/job/HeroJobModel.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "data/manager/ManagerHero.h"

namespace vaq {
namespace {
constexpr int kHerbs = 1000002;
constexpr int kTypeTab = 3;
constexpr int kDurations = 5;
} // namespace

void HeroJobModel::DictionaryInit()
{
    // The tables are filled together, so one that has entries stands for all of them. The texts
    // are therefore fetched only on the first call.
    if (typeDic_1.size() > 0)
        return;
    const char* tabs[] = {
        "functions.job.HeroJobModel_10", "functions.job.HeroJobModel_9", "functions.job.HeroJobModel_8"};
    const char* working[] = {
        "functions.job.HeroJobModel_7", "functions.job.HeroJobModel_6", "functions.job.HeroJobModel_5"};
    // Tab 0 stands for the id kJobIdBase + 1, tab 1 for the next one and so on. typeDic_4 is keyed
    // by that id, the other two by the tab.
    for (int index = 0; index < std::ssize(tabs); ++index) {
        typeDic_1.put(index, Const::kJobIdBase + 1 + index);
        typeDic_3.put(index, getLang(tabs[index]));
        typeDic_4.put(Const::kJobIdBase + 1 + index, getLang(working[index]));
    }
    // The language keys run backwards: duration 0 uses number 4 and duration 4 uses number 0.
    for (int index = 0; index < kDurations; ++index)
        timeDic.put(index, getLang("functions.job.HeroJobModel_" + std::to_string(4 - index)));
}

std::string HeroJobModel::getMenuShowValue(int key, int index)
{
    return key == kTypeTab ? typeDic_3.at(index) : timeDic.at(index);
}

void HeroJobModel::initData(const Value& entry)
{
    skinId = entry["skinId"].toInt();
    // The shared hero record is refreshed first, so the lookup on the next line finds the new
    // data.
    ManagerHero::refreshOneHero(entry);
    heroData = ManagerHero::getHeroBySkinID(skinId);
    championTemplate = heroData ? ManagerHero::getChampion_one(heroData->championId) : nullptr;
    quality = championTemplate ? championTemplate->quality : 0;
    const Value& jobs = entry["jobinfo"];
    // Reads one job's record. A job without its own "jobId" takes the fallback, which is its key
    // when the jobs come as an object. If an id comes twice, the later record replaces the earlier
    // one.
    const auto read = [this](const Value& job, int fallbackId) {
        TypeRecord record;
        record.jobId = job.has("jobId") ? job["jobId"].toInt() : fallbackId;
        record.lev = job["lev"].toInt();
        record.exp = job["exp"].toInt();
        // The table's keys join job id and level: level 3 of job 1000002 is found under
        // "1000002_3".
        const Value& row = ManagerJob::jobTable.at(std::to_string(record.jobId) + "_" + std::to_string(record.lev));
        record.needExp = row["needExp"].toInt();
        // The position in modelList is the duration itself, so one entry is added for each
        // duration, in order.
        for (int duration = 0; duration < kDurations; ++duration)
            record.modelList.push_back(ManagerJob::getJobTypeModel(record.jobId, record.lev, duration));
        typeObjList[record.jobId] = record;
    };
    if (jobs.isArray()) {
        for (const Value& job : jobs.items())
            read(job, 0);
    } else {
        for (const auto& [key, job] : jobs.fields())
            read(job, toInt(key));
    }
}

void HeroJobModel::initJobinfo(const Value& entry)
{
    // A null entry clears the job and its remaining time, so nothing of a former job is left
    // running.
    if (entry.isNull()) {
        jobid = remsecs = 0;
        return;
    }
    jobid = entry["jobid"].toInt();
    remsecs = entry["remsecs"].toInt();
    income = entry["income"].toText();
}

// Gives null if the hero has no record of that job. The pointer leads into typeObjList, so callers
// use it at once and do not keep it.
const HeroJobModel::TypeRecord* HeroJobModel::recordOf(int typeIndex) const
{
    const auto found = typeObjList.find(typeDic_1.at(typeIndex));
    return found != typeObjList.end() ? &found->second : nullptr;
}

Ref<JobTypeTemplate> HeroJobModel::getJobTemplaeObj(int typeIndex, int duration) const
{
    // The duration is checked against the list, so a missing record and a duration out of range
    // both give null.
    const TypeRecord* record = recordOf(typeIndex);
    return record && duration >= 0 && duration < std::ssize(record->modelList) ? record->modelList[duration] : nullptr;
}

int HeroJobModel::getTypeLevel(int typeIndex) const
{
    const TypeRecord* record = recordOf(typeIndex);
    // Without a record the job counts as level 1, and getTypeExp gives 0 of 0.
    return record ? record->lev : 1;
}

std::pair<int, int> HeroJobModel::getTypeExp(int typeIndex) const
{
    const TypeRecord* record = recordOf(typeIndex);
    return record ? std::pair{record->exp, record->needExp} : std::pair{0, 0};
}

// Always of the herb job, whichever tab shows it.
std::string HeroJobModel::getDescribe(int duration) const
{
    // The level comes from the hero's herb record, or is 1 if there is none. If no template
    // matches, the text is empty.
    const auto found = typeObjList.find(kHerbs);
    const int level = found != typeObjList.end() ? found->second.lev : 1;
    const auto row = ManagerJob::getJobTypeModel(kHerbs, level, duration);
    return row ? row->describe : "";
}

} // namespace vaq

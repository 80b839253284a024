/*
 * Loads the job tables and answers income lookups by a composite text key, which loading and
 * lookup both build with the same helper, so the two cannot drift apart.
 */
#include "data/manager/ManagerJob.h"

#include "data/DataManager.h"

#include <fmt/format.h>

namespace vaq {
namespace {

std::string typeKey(int kind, int level, int duration)
{
    // Kind 1000001, level 2 and duration 4 give "1000001_2_4"; the separators keep 1, 12 apart
    // from 11, 2.
    return fmt::format("{}_{}_{}", kind, level, duration);
}

} // namespace

void ManagerJob::init()
{
    DataManager::escapeTemplateData(jobItemTable, "jobfield");
    DataManager::escapeTemplateData(jobTypeTable, "jobincome",
        [](const JobTypeTemplate& job) { return typeKey(job.id, job.level, job.gridNumber); });
    jobTable.clear();
    for (const Value& row : DataManager::rows("job"))
        jobTable.put(row["id"].toText() + "_" + row["level"].toText(), row);
}

Ref<JobTypeTemplate> ManagerJob::getJobTypeModel(int kind, int level, int duration)
{
    return getJobTypeModel(typeKey(kind, level, duration));
}

} // namespace vaq

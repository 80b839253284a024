// The tables of hero jobs.
#pragma once

#include "data/template/JobTemplates.h"

namespace vaq {

class ManagerJob {
public:
    static inline RecordTable<JobItemTemplate> jobItemTable;
    /// By "kind_level_duration".
    static inline RecordTable<JobTypeTemplate, std::string> jobTypeTable;
    /// Loose rows with `name` and `needExp`, by "kind_level".
    static inline Hashtable<std::string, Value> jobTable;

    static void init();
    static Ref<JobItemTemplate> getJobItemModel(int id) { return jobItemTable.at(id); }
    static Ref<JobTypeTemplate> getJobTypeModel(const std::string& key) { return jobTypeTable.at(key); }
    static Ref<JobTypeTemplate> getJobTypeModel(int kind, int level, int duration);
};

} // namespace vaq

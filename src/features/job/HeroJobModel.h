// One hero's standing in the three jobs and the job it runs; the names of the jobs and of the five durations.
#pragma once

#include "data/manager/ManagerJob.h"
#include "data/player/HeroData.h"
#include "data/template/ChampionTemplate.h"

namespace vaq {

class HeroJobModel : public Object {
public:
    /// Tab index to job type id.
    static inline Hashtable<int, int> typeDic_1;
    /// Tab index to its label.
    static inline Hashtable<int, std::string> typeDic_3;
    /// Job type id to the text of a hero at work.
    static inline Hashtable<int, std::string> typeDic_4;
    /// Duration index to its label.
    static inline Hashtable<int, std::string> timeDic;

    struct TypeRecord {
        int jobId = 0;
        int lev = 1;
        int exp = 0;
        int needExp = 0; ///< 0 at the top level
        std::vector<Ref<JobTypeTemplate>> modelList; ///< by duration; null where the table lacks a row
    };

    static void DictionaryInit();
    static int getTypeValue(int index) { return typeDic_1.at(index); }
    /// Key 3: the label of a job tab; else of a duration.
    static std::string getMenuShowValue(int key, int index);

    int skinId = 0;
    Ref<HeroData> heroData;
    Ref<ChampionTemplate> championTemplate;
    int quality = 0;
    int jobid = 0;
    int remsecs = 0;
    std::string income;
    std::map<int, TypeRecord> typeObjList;

    void initData(const Value& entry);
    /// An entry of "info", or nothing.
    void initJobinfo(const Value& entry);
    Ref<JobTypeTemplate> getJobTemplaeObj(int typeIndex, int duration) const;
    int getTypeLevel(int typeIndex) const;
    std::pair<int, int> getTypeExp(int typeIndex) const;
    std::string getTypeValue() const { return typeDic_4.at(jobid); }
    std::string getDescribe(int duration) const;

private:
    const TypeRecord* recordOf(int typeIndex) const;
};

/// What the job screen hands to the hero picker.
struct JobData : Object {
    std::vector<Ref<HeroJobModel>> jobHeroList;
    std::vector<int> fieldCount;
    bool isFast = false;
};

} // namespace vaq

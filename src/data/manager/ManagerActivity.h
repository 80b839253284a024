// The events hall's tables, and which of its pages the server has opened.
#pragma once

#include "data/template/ActivityTemplates.h"

namespace vaq {

class ManagerActivity {
public:
    static inline RecordTable<ActivityTemplate> activityTable;
    static inline RecordTable<ActivityRebateTemplate> rebateTable;
    static inline RecordTable<RchargeRebateTemplate> rechargeTable;
    /// By "quality_element".
    static inline RecordTable<ActivityWishTemplate, std::string> wishTable;
    static inline RecordTable<ActivityGoddessTemplate> goodessTable;
    static inline std::vector<Ref<SingleTempalate>> singleTable;

    static inline bool isActivityDirty = true;
    /// The menu's badge: "-1" an exclamation mark, "0" none, else the number.
    static inline std::string activCount;

    static void init();
    /// Asks the server when dirty or a minute old; always calls back.
    static void refreshActivityList(Callback callback = {});
    static void clearPlayerData();

    /// In the order of the icon strip. App Store mode closes two pages here.
    static std::vector<Ref<ActivityTemplate>> getOpenActivityList();
    static bool isActivityOpen(int page);
    static Ref<ActivityTemplate> getActivityByIndex(std::string_view page);
    /// Empty for an unknown page.
    static std::string getActivityBgImage(std::string_view page);
    // By ascending id.
    static std::vector<Ref<ActivityRebateTemplate>> getRebateTemplates();
    static std::vector<Ref<RchargeRebateTemplate>> getRechargeRebateTemplates();

private:
    static inline int64_t lastRequest_ = 0;
};

} // namespace vaq

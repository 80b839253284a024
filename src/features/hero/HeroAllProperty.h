// The breakdown of a hero's stats by their source, and its progress in the three jobs. Any touch closes it.
#pragma once

#include "features/hero/HeroTab.h"
#include "ui/widgets/Progress.h"

namespace vaq {

/// One job's level and experience bar.
class JobInfoControl : public Object {
public:
    explicit JobInfoControl(const Ref<UI>& group);

    const Ref<UI> view;

    void show(int jobId, int level, int exp);

private:
    Ref<Progress> bar_;
};

class HeroAllProperty : public HeroTab {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void showJobs(const Value& jobinfo);

    std::vector<Ref<JobInfoControl>> jobs_;
};

} // namespace vaq

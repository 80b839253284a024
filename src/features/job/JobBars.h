// The two bars of the hero picker: a hero's standing in a job, and the hero's own experience.
#pragma once

#include "features/job/HeroJobModel.h"
#include "ui/layout/UI.h"
#include "ui/widgets/Progress.h"

namespace vaq {

class JobExeBar : public Object {
public:
    explicit JobExeBar(Ref<UI> view);

    void clear();
    void showSLD(const HeroJobModel& model, int typeIndex);
    void isShow(bool shown) { view_->setVisible(shown); }

private:
    Ref<UI> view_;
    Ref<Progress> bar_;
};

class expBar : public Object {
public:
    explicit expBar(Ref<UI> view);

    void clear();
    void showValue(const HeroData& hero);
    void isShow(bool shown) { view_->setVisible(shown); }

private:
    Ref<UI> view_;
    Ref<Progress> bar_;
};

} // namespace vaq

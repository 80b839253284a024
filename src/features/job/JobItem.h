// One job slot: locked, empty, with a hero at work, or with a finished job to collect.
#pragma once

#include "data/template/JobTemplates.h"
#include "features/job/HeroJobModel.h"
#include "ui/cells/HeroItem.h"
#include "ui/widgets/CountDown.h"
#include "ui/widgets/ToggleTextButton.h"

namespace vaq {

class JobItem : public Sprite {
public:
    explicit JobItem(const Ref<UI>& view);

    /// Each wants the job screen to act for it.
    Signal<const Ref<JobItem>&> collectRequested;
    Signal<const Ref<JobItem>&> stopRequested;
    Signal<const Ref<JobItem>&> openRequested;
    /// A tap on an empty open slot.
    Signal<> tappedEmpty;

    int itemId = 0;
    Ref<JobItemTemplate> jobItemMod;
    bool isOpen = false;

    void show(const Ref<JobItemTemplate>& row);
    /// Null gives the empty or the locked look.
    void updateItem(const Ref<HeroJobModel>& model);
    void clearHeroIcon() { icon_->reset(); }
    bool haseJobHeroData() const { return static_cast<bool>(model_); }
    const Ref<HeroJobModel>& model() const { return model_; }
    void isShowOpenBtn();
    /// What the count-down shows.
    std::string timeText() const { return view_->group("time")->text("txt_time")->text(); }

private:
    void showLocked();
    void showEmpty();
    void showWorking();
    void showFinished();
    void setButtons(bool collect, bool open, bool stop);

    Ref<UI> view_;
    Ref<HeroItem> icon_;
    Ref<ToggleTextButton> collect_;
    Ref<ToggleTextButton> open_;
    Ref<ToggleTextButton> stop_;
    Ref<HeroJobModel> model_;
    CountDown countDown_;
};

} // namespace vaq

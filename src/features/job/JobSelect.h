// The hero picker of the jobs: a job, a duration and a hero (or, for quick assignment, several) sent to work.
#pragma once

#include "features/job/HeroJobModel.h"
#include "ui/SkinView.h"

namespace vaq {

class JobExeBar;
class JobSelectTop;
class JobSetlectItem;
class Scroller;
class ShowJobIncome;
class expBar;

class JobSelect : public SkinView {
public:
    static constexpr int kColumns = 4;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;
    HelpPoints getHelpPoints() override;

    /// The ids of a quick assignment as they are sent: each followed by ",".
    static std::string idsText(const std::vector<int>& championIds);

private:
    void onTab(const std::string& name);
    void tapHero(const Ref<JobSetlectItem>& cell);
    void refreshPreview();
    void hideBars();
    void start();
    void onStarted(const std::string& text);
    void refreshCount();
    int freeSlots() const { return open_ - used_; }

    Ref<JobData> data_;
    Ref<Scroller> grid_;
    std::vector<Ref<JobSetlectItem>> cells_;
    std::vector<Ref<JobSetlectItem>> pool_;
    /// In quick assignment, in the order the heroes were tapped; null otherwise.
    std::optional<std::vector<Ref<JobSetlectItem>>> quickList_;
    Ref<JobSetlectItem> selected_;
    Ref<HeroJobModel> current_;
    int jobType_ = 0;
    int duration_ = 0;
    int open_ = 0;
    int used_ = 0;
    Ref<JobSelectTop> top_;
    Ref<JobExeBar> jobBar_;
    Ref<expBar> heroBar_;
    Ref<ShowJobIncome> preview_;
    Ref<Node> startButton_;
};

} // namespace vaq

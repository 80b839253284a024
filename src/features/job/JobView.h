// The job screen: the slots with the heroes at work, and the ways to open, collect, stop and assign.
#pragma once

#include "features/job/HeroJobModel.h"
#include "ui/SkinView.h"

namespace vaq {

class JobItem;
class Scroller;

class JobView : public SkinView {
public:
    JobView();

    static inline Weak<JobView> Instance;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onResize(double width, double height) override;

    /// Shows the screen's content again from the server.
    static void RefShow();
    /// [open slots, open slots holding a job].
    static std::pair<int, int> getFieldCount();
    void enableSlide(bool enabled);

    /// In the picker's order: lowest quality first, busy heroes last.
    std::vector<Ref<HeroJobModel>> heroOrder() const;

private:
    void requestInfo();
    void onInfo(const std::string& text);
    void layOut();
    void openPicker(bool isFast);
    void collect(const Ref<JobItem>& slot);
    void stop(const Ref<JobItem>& slot);
    void unlock(const Ref<JobItem>& slot);
    void collectAll();

    /// In the order of the slot table.
    std::vector<Ref<JobItem>> slots_;
    std::vector<int> fieldCount_;
    std::map<int, Ref<HeroJobModel>> heroes_;
    std::vector<int> heroOrder_; ///< champion ids as the reply listed them
    Ref<Scroller> list_;
    double slotHeight_ = 0;
};

} // namespace vaq

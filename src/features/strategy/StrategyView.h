// The strategy guides: a list of topics, each of which opens a list of entries that fold out.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class Scroller;

class StrategyView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onResize(double, double) override;

    void gotoMainView() { showTopics(true); }
    void gotoSubView(int mainID);

private:
    void showTopics(bool areTopicsShown);
    void layoutList();

    Ref<UI> topicPage_;
    Ref<UI> entryPage_;
    Ref<UI> topicTemplate_;
    Ref<UI> entryTemplate_;
    Ref<Scroller> topics_;
    Ref<Scroller> entries_;
};

} // namespace vaq

// The round list of one chapter, shown with the chapter's id or, without, for the current chapter.
// Arrows and a swipe move between the chapters that the player has opened.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class AdvRoundList;
class BreathControl;
class ScrollControl;

class AdventureRound : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override;
    void onResize(double width, double height) override;

private:
    struct Arrow {
        Ref<Node> picture;
        Ref<BreathControl> pulse;

        void show(bool isShown) const;
    };

    Arrow makeArrow(const char* name, int step);
    void build();
    void moveChapter(int step);

    Ref<UI> frame_;
    Ref<AdvRoundList> list_;
    Ref<ScrollControl> swipe_;
    Arrow left_;
    Arrow right_;
    int chapterId_ = 0;
};

} // namespace vaq

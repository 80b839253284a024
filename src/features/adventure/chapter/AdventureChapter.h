// The list of all chapters with the progress at each difficulty. Its way in, on the round list, is hidden.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class AdvChapterList;

class AdventureChapter : public SkinView {
public:
    /// The group is the template of a row, and is not shown itself.
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double width, double height) override;

private:
    Ref<AdvChapterList> list_;
};

} // namespace vaq

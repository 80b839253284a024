// One round at one difficulty: its map with the tasks that are open, and the progress.
// Shown with a result text after a fight; anything else is an entry.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class AdvSceneBG;
class AdvSceneMap;
class TaskProgressBar;

class AdventureScene : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override;
    void onResize(double width, double height) override;
    HelpPoints getHelpPoints() override;

    const Ref<AdvSceneMap>& map() const { return map_; }

private:
    void afterWin();
    void afterEntry();
    void redraw();

    Ref<AdvSceneBG> frame_;
    Ref<AdvSceneMap> map_;
    Ref<TaskProgressBar> progressBar_;
};

} // namespace vaq

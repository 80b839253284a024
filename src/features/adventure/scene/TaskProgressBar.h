// The round's progress, with a marker where each boss waits.
#pragma once

#include "base/Text.h"
#include "features/adventure/HardProgress.h"
#include "ui/layout/UI.h"

namespace vaq {

// Takes over the place and texture of a template picture, which leaves the layer, and draws one
// copy for each boss.
class TaskBossBar : public Sprite {
public:
    static constexpr double barWidth = 540;

    /// Stands where the template picture stood.
    explicit TaskBossBar(const Ref<Image>& marker)
        : marker_(marker->texture())
    {
        setPosition(marker->position());
        marker->removeFromParent();
    }

    /// Fractions of the bar.
    void setBossList(const std::vector<double>& places)
    {
        constexpr double kShift = -8;
        removeChildren();
        // Centres the marker on its place and then shifts it: at 0.5 with a marker 40 wide, x is
        // 270 - 20 - 8 = 242.
        for (const double place : places)
            add<Image>(marker_)->setX(place * barWidth - marker_->width() / 2 + kShift);
    }

private:
    Ref<Texture> marker_;
};

// The markers are added inside the given view, so they move together with the bar.
class TaskProgressBar : public Sprite {
public:
    explicit TaskProgressBar(const Ref<UI>& view)
        : bar_(view->child("img_fill"), view->text("txt_progress"), TaskBossBar::barWidth)
        , bosses_(view->add<TaskBossBar>(view->image("img_marker")))
    {
        addChild(view);
    }

    // Rounds down, so 0.999 gives 99 and 100 appears only once the ratio reaches 1. AdvSceneMap
    // uses it too.
    static int percentOf(double ratio) { return toInt(std::floor(ratio * 100)); }

    void setProgress(double ratio) { bar_.setProgress(percentOf(ratio)); }
    void setBossList(const std::vector<double>& places) { bosses_->setBossList(places); }

private:
    HardProgress bar_;
    Ref<TaskBossBar> bosses_;
};

} // namespace vaq

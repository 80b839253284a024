// The main menu down the lobby's left side. Other screens switch with it: `MenuBar::doSelect(MenuBar::hero)`.
#pragma once

#include "features/lobby/CornerControl.h"
#include "ui/ViewBase.h"
#include "ui/widgets/ToggleButton.h"

namespace vaq {

class MovieClip;
class Scroller;

class MenuBar : public ViewBase {
public:
    /// Null until the lobby is built.
    static inline Ref<ToggleButton> home, hero, adventure, war, market, activity, strategy, practice, ki, contend,
        config;

    /// Marks the entry and opens its screen; a locked one only says what unlocks it.
    static void doSelect(const Ref<ToggleButton>& entry);
    /// A new highlight animation, 120 x 120, that stands still until it is played.
    static Ref<MovieClip> getCloneMc();

    void showUI(const Ref<UI>& view);
    void onResize(double width, double height) override;
    void showCorner();
    void slideScrollTo(bool isTop);

private:
    void buildEntries();
    void buildCorners();
    void buildList();
    void keepHighlightFrames();
    static void mark(const Ref<ToggleButton>& entry);

    static inline Ref<ToggleButton> marked_;
    static inline std::vector<Ref<Texture>> highlightFrames_;
    Ref<UI> view_;
    Ref<Scroller> list_;
    CornerControl activityCorner_;
};

} // namespace vaq

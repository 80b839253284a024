// The root of the display list. It runs the start-up chain up to the zone screen, owns the five layers, fits the
// design size to the screen, and has the two entry points that follow a login (lower layers use core/Shell.h).
#pragma once

#include "display/Sprite.h"

namespace vaq {

class Main : public Sprite {
public:
    Main();

    static Ref<Main> Instance();

    /// Builds the tables, the filters and the icon atlas.
    static void initResource();
    /// Starts the guides and the platform's services, and shows the first screen.
    static void initData();

    /// Screen pixels for each design unit.
    double ratio = 1;

private:
    // The start-up chain, in its order.
    void readPathList();
    void readTables();
    void initSkin();
    void initFonts();
    void initShow();
    void realShow();

    void onResize();
    void adaptResolution(double w, double h);
    void drawBg();
    static void startFirstFight();

    Ref<Sprite> background_;
};

} // namespace vaq

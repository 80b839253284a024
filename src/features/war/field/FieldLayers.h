// The plain layers of the battlefield: its background, the actors' layer, and the cloud that hides a change of wave.
#pragma once

#include "features/war/field/HeroIcon.h"
#include "features/war/resources/WarUIManager.h"

namespace vaq {

class WarFootWall : public Sprite {
public:
    WarFootWall();

    /// Shows the background loaded last; without one it stays as it is.
    void showFoot();
    /// Lets go of the picture.
    void clear();

private:
    Ref<ScreenCover> picture_;
};

/// Holds the actors, and between two waves the cards of the next enemies. It moves to whichever scene adds it.
class WarUnitSp : public Sprite {
public:
    static const Ref<WarUnitSp>& Instance();

    void showEnemyIcon(const std::vector<Ref<HeroModel>>& units);
    void clearEnemyIcon();

private:
    std::vector<Ref<HeroIcon>> cards_;
};

class WarCloudView : public Sprite {
public:
    WarCloudView();

    /// Crosses the scene from right to left, then leaves it.
    static void playCloud(Sprite& scene);
};

} // namespace vaq

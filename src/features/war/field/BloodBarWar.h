// A unit's upright HP bar with its element's badge, and the layer of the eight bars.
#pragma once

#include "display/Sprite.h"

namespace vaq {

class BloodBarWar : public Sprite {
public:
    BloodBarWar();

    /// Fills the bar; element 0 has no badge.
    void InitBloodBarWar(int maxHp, int element);
    void SetBloodBar(int hp);

private:
    Ref<Node> fill_;
    Ref<Node> badge_;
    double fullHeight_ = 0;
    int maxHp_ = 0;
};

/// The bars stay in their places and outlive the actors, which show and set them.
class WarbloodBarSp : public Sprite {
public:
    WarbloodBarSp();

    /// Moves the one layer to the top of `scene`.
    static void showWarBlood(Sprite& scene);
    static Ref<BloodBarWar> getBloodBar(int slot) { return instance_->childAt(slot).as<BloodBarWar>(); }
    /// The next showWarBlood builds a new layer.
    static void Dispose();

private:
    static inline Ref<WarbloodBarSp> instance_;
};

} // namespace vaq

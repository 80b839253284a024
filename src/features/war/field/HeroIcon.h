// A unit's card, which slides in from its side of the screen: on the loading screen, and between two waves.
#pragma once

#include "features/war/model/HeroModel.h"
#include "ui/layout/UI.h"

namespace vaq {

class HeroIcon : public Sprite {
public:
    static constexpr double kSlideTime = 0.5;

    /// Starts off the screen.
    explicit HeroIcon(int slot);

    const int spaceIndex;

    /// Without a unit the bare frame slides in.
    void PlayInMap(const Ref<HeroModel>& unit);
    void PlayHiddenIcon();
    void clear();

private:
    Ref<Image> portrait_;
    Ref<Image> levelBadge_;
    Ref<TextField> nameText_;
    Ref<TextField> levelText_;
};

} // namespace vaq

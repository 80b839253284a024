// The pieces with which several screens draw a hero into their layouts.
#pragma once

#include "data/manager/ManagerHero.h"
#include "display/Picture.h"
#include "ui/layout/UI.h"

namespace vaq {

/// In the order of ManagerHero::showProperty.
using StatFields = std::array<Ref<TextField>, ManagerHero::kStatCount>;

/// The eight texts named `prefix` and a number that counts from `first`.
StatFields statFields(const Ref<UI>& group, const std::string& prefix, int first = 1);

/// What its ki, passive skills and stair add together.
BaseProperty totalBonus(const HeroData& hero);

/// A picture in the place, and at the depth, of the layout's mark "portrait".
Ref<Picture> addPortrait(const Ref<UI>& group, double scale);
/// The location of the large picture; empty without a row.
std::string portraitOf(const Ref<ChampionTemplate>& hero);

/// Of the pictures "metal" to "earth" that the group has, shows only that element's.
void showElementMark(const Ref<UI>& group, int fiveElem);
/// Of the pictures "c_1" to "c_5", shows only that quality's. The last serves for better ones too.
void showQualityMark(const Ref<UI>& group, int quality);

} // namespace vaq

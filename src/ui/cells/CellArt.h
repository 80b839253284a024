// The frames, marks and badges that the cells and the hero icon share.
#pragma once

#include "display/Image.h"
#include "display/TextField.h"

namespace vaq {

struct ChampionTemplate;

/// A texture of the embedded skin, or of the library; a missing one is reported and shows nothing.
Ref<Texture> embedTexture(const std::string& name);
Ref<Texture> libraryTexture(const std::string& name);

// A quality outside 1 to 6 counts as the nearest.
Ref<Texture> itemFrame(int quality);
Ref<Texture> heroFrame(int quality);
/// Null for a value that is none of the five elements.
Ref<Texture> elementMark(int fiveElem);
/// How a hero that the player lacks is to be had.
Ref<Texture> howToGetBadge(const ChampionTemplate& hero);

/// Shows the texture at its natural size.
void showAtNaturalSize(Image& image, const Ref<Texture>& texture);
/// Shows a picture of the icon atlas as a square of that side; an unknown name shows nothing.
void showIcon(Image& image, const std::string& name, double side);
/// Bold, on one line that shrinks to fit, with a dark halo.
void styleCellName(TextField& name);

} // namespace vaq

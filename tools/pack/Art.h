// What the art sources make beside templates: loose pictures (<png>), atlases (<atlas>) and bitmap fonts (<font>).
#pragma once

#include "tools/pack/Output.h"
#include "tools/pack/Templates.h"

namespace vaq::pack {

void addArt(Elements products, const Templates& templates, Output& output);

} // namespace vaq::pack

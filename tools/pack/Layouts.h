// Layout sources to .ui files with their pages.
#pragma once

#include "tools/pack/Output.h"
#include "tools/pack/Templates.h"

namespace vaq::pack {

// Each folder below `folder` that holds XML files becomes one layout file.
void addLayouts(const fs::path& folder, const Templates& kit, Output& output);

} // namespace vaq::pack

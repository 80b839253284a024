// Note lists to MP3 files.
#pragma once

#include "tools/pack/Instruments.h"
#include "tools/pack/Output.h"

namespace vaq::pack {

Samples performNotes(const fs::path& notes);
void addSounds(const fs::path& folder, Output& output);

} // namespace vaq::pack
